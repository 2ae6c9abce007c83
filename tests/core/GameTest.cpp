/*
 * Checks the rules that decide what happens while a crossword is being solved: how a typed byte is
 * sorted, which way the cursor goes on, how a click turns the direction, how a checked cell is
 * coloured and how a cell's name is built and parsed. The functions take plain values and return
 * plain values, so the tests are mostly tables of inputs and expected results. Directions travel
 * between them as 'H', 'V' or a blank for none chosen yet.
 */
#include <gtest/gtest.h>

#include "core/Game.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;

// Ё and ё lie outside the run А to я in Windows-1251 and are swallowed with the Latin letters and
// digits. Backspace is swallowed too; the dot is the key that erases.
TEST(ClassifyGameKey, CyrillicLettersBecomeCapitalsAndEverythingElseButEnterAndDotIsSwallowed) {
    const struct {
        std::string typed;
        GameKeyKind kind;
        std::string letter;
    } cases[] = {
        {Cp("а"), GameKeyKind::Letter, Cp("А")}, {Cp("я"), GameKeyKind::Letter, Cp("Я")},
        {Cp("ж"), GameKeyKind::Letter, Cp("Ж")}, {Cp("Б"), GameKeyKind::Letter, Cp("Б")},
        {Cp("Я"), GameKeyKind::Letter, Cp("Я")}, {"\r", GameKeyKind::Enter, ""},
        {".", GameKeyKind::Erase, ""},           {"7", GameKeyKind::Swallow, ""},
        {"q", GameKeyKind::Swallow, ""},         {"Q", GameKeyKind::Swallow, ""},
        {Cp("ё"), GameKeyKind::Swallow, ""},     {Cp("Ё"), GameKeyKind::Swallow, ""},
        {"\b", GameKeyKind::Swallow, ""},        {" ", GameKeyKind::Swallow, ""},
        {",", GameKeyKind::Swallow, ""},         {"@", GameKeyKind::Swallow, ""},
    };
    for (const auto& c : cases) {
        // The cast through unsigned char shows a Cyrillic byte as a number from 128 up instead of
        // a negative one.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.typed[0])));
        const GameKey key = ClassifyGameKey(c.typed[0]);
        EXPECT_EQ(key.kind, c.kind);
        // The letter is compared just for this kind; the tables leave open what the field holds
        // for the others.
        if (c.kind == GameKeyKind::Letter) {
            EXPECT_EQ(key.letter, c.letter[0]);
        }
    }
}

TEST(ChooseAdvance, FollowsTheNeighboursTheDoubleStartAndTheLastDirection) {
    const struct {
        // Whether there is a cell to go on to on that side. With one of the two, the direction is
        // ignored; with neither, the result is None.
        bool right, below;
        int code;
        char direction;
        Advance expected;
    } cases[] = {
        {true, true, 4, 'H', Advance::Right},     {true, true, 4, 'V', Advance::Down},
        {true, true, 1, ' ', Advance::Down},      {true, true, 23, 'H', Advance::Right},
        {true, true, 2334, 'H', Advance::Ask},    {true, true, 2334, ' ', Advance::Ask},
        {true, false, 2334, 'V', Advance::Right}, {false, true, 1, 'H', Advance::Down},
        {false, false, 1, 'H', Advance::None},    {false, false, 2334, ' ', Advance::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << c.below << " " << c.code << " '" << c.direction << "'");
        EXPECT_EQ(ChooseAdvance(c.right, c.below, c.code, c.direction), c.expected);
    }
    // A direction chosen by a click on the double start decides there.
    EXPECT_EQ(ChooseAdvance(true, true, 2334, 'H', true), Advance::Right);
    EXPECT_EQ(ChooseAdvance(true, true, 2334, 'V', true), Advance::Down);
    // The neighbours outrank even a clicked direction: 'V' with nothing below still goes right.
    EXPECT_EQ(ChooseAdvance(true, false, 2334, 'V', true), Advance::Right);
    EXPECT_EQ(AdvanceForAnswer('H'), Advance::Right);
    EXPECT_EQ(AdvanceForAnswer('V'), Advance::Down);
    // An answer of 0 counts as down, just as a blank direction does for Enter below.
    EXPECT_EQ(AdvanceForAnswer(0), Advance::Down);
    EXPECT_EQ(EnterAdvance('H'), Advance::Right);
    EXPECT_EQ(EnterAdvance(' '), Advance::Down);
    EXPECT_EQ(DirectionOf(Advance::Right), 'H');
    EXPECT_EQ(DirectionOf(Advance::Down), 'V');
}

// A first click turns a blank into 'H' and keeps the rest. A second click flips the direction,
// with a blank treated as 'H', so it becomes 'V'.
TEST(ClickedDirection, AFirstClickKeepsTheDirectionAcrossAfterALoadAndAClickAgainTurnsIt) {
    const struct {
        char direction;
        bool again;
        char expected;
    } cases[] = {{' ', false, 'H'}, {'H', false, 'H'}, {'V', false, 'V'},
                 {' ', true, 'V'},  {'H', true, 'V'},  {'V', true, 'H'}};
    for (const auto& c : cases) EXPECT_EQ(ClickedDirection(c.direction, c.again), c.expected) << c.direction << c.again;
    // Both neighbours and the double start are needed together; losing either one gives false.
    EXPECT_TRUE(EitherWay(true, true, 2334));
    EXPECT_FALSE(EitherWay(true, true, 23));
    EXPECT_FALSE(EitherWay(true, false, 2334));
}

TEST(TestCellColour, RightGreenWrongRedEmptyOrWithoutSolutionYellow) {
    const char a = Cp("А")[0];
    EXPECT_EQ(TestCellColour(Cp("А"), a), TestColour::Green);
    EXPECT_EQ(TestCellColour(Cp("Б"), a), TestColour::Red);
    EXPECT_EQ(TestCellColour("", a), TestColour::Yellow);
    EXPECT_EQ(TestCellColour("", '@'), TestColour::Yellow);
    // '@' marks a cell without a solution and is tested before the letter: Б against '@' is
    // yellow, not red.
    EXPECT_EQ(TestCellColour(Cp("Б"), '@'), TestColour::Yellow);
}

TEST(GameCellName, NamesTheCellAndIsReadBack) {
    EXPECT_EQ(GameCellName(3, 12), "ED3_12");
    EXPECT_EQ(GameCellName(40, 1), "ED40_1");
    // The values sit on both sides of the step from one digit to two, since the numbers are not
    // padded.
    for (int x : {1, 9, 10, 40})
        for (int y : {1, 7, 11, 40}) {
            const auto cell = ParseGameCellName(GameCellName(x, y));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->x, x);
            EXPECT_EQ(cell->y, y);
        }
    // Both numbers and the underscore are required, and nothing may follow: the trailing x spoils
    // "ED3_4x".
    for (const char* bad : {"", "ED", "ED3", "ED_4", "ED3_", "PN0312", "Panel62", "ED3_4x"})
        EXPECT_FALSE(ParseGameCellName(bad)) << bad;
}

}  // namespace
}  // namespace verdan
