/*
 * Checks how the clue list is built from the four definition lines: clues are added slot by slot,
 * then each block is sorted by number. ListOf runs that sequence for a test, sharing one list and
 * one horizontal count between the adding and the sorting. The other tests cover the text of a
 * single line, the sort itself, the progress figure and its message, and the strict reading of the
 * definition file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/ClueList.h"
#include "core/Errors.h"
#include "core/TextFile.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;
using test::TempDir;

const std::vector<std::string> kDef = {"H", "a", "b", "V"};

struct Clue {
    int direction, x, y;
    const char* record;  // nullptr: no word
};

// The clue list of clues added in the given order and then sorted; the
// numbers are the cells' x coordinates.
std::vector<std::string> ListOf(const std::vector<Clue>& clues) {
    CellNumbers numbers{};
    // Since the number equals x, a horizontal and a vertical clue with the same x share a number,
    // as two slots from one first cell do.
    for (const Clue& c : clues) numbers[c.x][c.y] = c.x;
    std::vector<std::string> list = kDef;
    int horizontal = 0;
    for (const Clue& c : clues) {
        // The view must live until AddClueLine returns, because its address is passed; a null
        // address, not an empty record, marks a slot without a word.
        const std::string_view record = c.record ? c.record : "";
        AddClueLine(list, horizontal, numbers, c.direction, c.x, c.y, c.record ? &record : nullptr);
    }
    // The horizontal count has to come from the same AddClueLine calls, as it tells the sort where
    // the first block ends and the second begins.
    SortClueBlocks(list, horizontal);
    return list;
}

TEST(ClueList, LayoutHoldsWhateverTheOrderOfTheSlots) {
    std::vector<Clue> clues = {{kHorizontal, 1, 1, "W\t\th1"}, {kHorizontal, 3, 1, nullptr},
                               {kHorizontal, 4, 1, "W\t\th4"}, {kVertical, 1, 1, "W\t\tv1"},
                               {kVertical, 2, 1, "W\t\tv2"},   {kVertical, 5, 1, "W\t\tv5"}};
    const std::vector<std::string> expected = {"H", "1. *h1*", "3. *???*", "4. *h4*", "a",
                                               "b", "V",       "1. *v1*",  "2. *v2*", "5. *v5*"};
    const auto before = [](const Clue& a, const Clue& b) { return a.x != b.x ? a.x < b.x : a.direction < b.direction; };
    // next_permutation reaches every order only when it starts from the smallest one. The six
    // clues differ in x or direction, so there are 6! = 720 orders, and the count below proves
    // that none was left out.
    std::sort(clues.begin(), clues.end(), before);
    int orders = 0;
    do {
        EXPECT_EQ(ListOf(clues), expected);
        ++orders;
    } while (std::next_permutation(clues.begin(), clues.end(), before));
    EXPECT_EQ(orders, 720);
}

TEST(ClueList, NumbersCompareAsIntegers) {
    // Compared as text, "10" would come before "9".
    EXPECT_EQ(ListOf({{kVertical, 10, 1, "W\t\tten"}, {kVertical, 9, 1, "W\t\tnine"}}),
              (std::vector<std::string>{"H", "a", "b", "V", "9. *nine*", "10. *ten*"}));
}

TEST(ClueList, TemplatesWithOneDirectionOnly) {
    EXPECT_EQ(ListOf({{kHorizontal, 2, 1, "W\t\tx"}}), (std::vector<std::string>{"H", "2. *x*", "a", "b", "V"}));
    EXPECT_EQ(ListOf({{kVertical, 2, 1, nullptr}}), (std::vector<std::string>{"H", "a", "b", "V", "2. *???*"}));
}

TEST(ClueLine, QuestionIsTheTextAfterTheLastTab) {
    const std::string cat = Cp("КОТ\t\tдомашний зверь");
    const std::string_view twoTabs = cat;
    EXPECT_EQ(ClueLine(7, &twoTabs), Cp("7. *домашний зверь*"));
    const std::string_view noTab = "WORD";
    EXPECT_EQ(ClueLine(1, &noTab), "1. *WORD*");
    // Tabs inside the record don't matter: only what follows the last one, here "b", becomes the
    // question.
    const std::string_view manyTabs = "W\ta\t\tb";
    EXPECT_EQ(ClueLine(2, &manyTabs), "2. *b*");
    EXPECT_EQ(ClueLine(12, nullptr), "12. *???*");
}

TEST(SortClues, KeepsTheOrderOfEqualNumbersAndTouchesOnlyItsRange) {
    std::vector<std::string> lines = {"H", "2. *b*", "1. *x*", "2. *a*", "1. *y*", "V"};
    SortClues(lines, 1, 5);
    EXPECT_EQ(lines, (std::vector<std::string>{"H", "1. *x*", "1. *y*", "2. *b*", "2. *a*", "V"}));
    // An empty range and a range of one line are left as they are, even though that one line, "V",
    // has no number.
    SortClues(lines, 5, 5);
    SortClues(lines, 5, 6);
    EXPECT_EQ(lines.back(), "V");
}

TEST(ProgressPercent, RoundsAnExactHalfToTheEvenNeighbour) {
    struct Case {
        int filled, slots, percent;
    };
    // Exact halves go to the even neighbour: 7 of 8 is 87.5 and gives 88, 1 of 8 is 12.5 and gives
    // 12, 1 of 200 is 0.5 and gives 0. 0 of 0 gives 0 instead of dividing by zero, and 253 of 254
    // (99.6) already shows as 100.
    for (const Case& c : {Case{7, 8, 88}, Case{1, 8, 12}, Case{3, 8, 38}, Case{3, 5, 60}, Case{1, 2, 50},
                          Case{8, 8, 100}, Case{0, 8, 0}, Case{1, 3, 33}, Case{2, 3, 67}, Case{1, 200, 0},
                          Case{3, 200, 2}, Case{0, 0, 0}, Case{253, 254, 100}}) {
        EXPECT_EQ(ProgressPercent(c.filled, c.slots), c.percent) << c.filled << " of " << c.slots;
    }
}

TEST(ProgressMessage, HasTheBreakAndTwentyEightBlanks) {
    EXPECT_EQ(ProgressMessage(88),
              "Используя имеющуюся БД вопросов удалось заполнить \r" + std::string(28, ' ') + "88% полей шаблона!");
}

TEST(ReadDefLines, TakesExactlyFourLines) {
    TempDir dir;
    EXPECT_EQ(ReadDefLines(dir.Write("Def.txt", "H\r\na\r\nb\r\nV")), kDef);
    // A line end after the fourth line doesn't start a fifth, and empty lines in the middle count
    // as lines.
    EXPECT_EQ(ReadDefLines(dir.Write("Def.txt", "H\r\n\r\n\r\nV\r\n")), (std::vector<std::string>{"H", "", "", "V"}));
    // Blank lines after the fourth do count: "V\r\n\r\n" ends in one extra empty line, which makes
    // 5. Lone line feeds separate lines too, so the last text has 4 + 3 = 7.
    const struct {
        std::string_view text;
        int lines;  // as the message counts them, also beyond the four kept
    } cases[] = {{"", 0},
                 {"H\r\na\r\nV", 3},
                 {"H\r\na\r\nb\r\nc\r\nV", 5},
                 {"H\r\na\r\nb\r\nV\r\n\r\n", 5},
                 {"H\na\nb\nV\n\n\n\n", 7}};
    for (const auto& c : cases) {
        const auto file = dir.Write("Def.txt", c.text);
        try {
            ReadDefLines(file);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(DisplayPath(file)), std::string::npos);
            // The dot after the number makes the match exact, so a count of 5 can't pass as the
            // start of 50.
            EXPECT_NE(std::string(e.what()).find("строк: " + std::to_string(c.lines) + "."), std::string::npos)
                << e.what();
        }
    }
    EXPECT_THROW(ReadDefLines(dir / "missing.txt"), UserError);
}

// Read as Windows-1251, it would head the clue list with «РџРћ Р“РћР…».
TEST(ReadDefLines, RefusesAFileSavedInUtf8) {
    TempDir dir;
    const auto file = dir.Write("Def.txt", "ПО ГОРИЗОНТАЛИ\r\n\r\n\r\nПО ВЕРТИКАЛИ");
    EXPECT_EQ(test::RefusalOf([&] { ReadDefLines(file); }),
              "Файл " + DisplayPath(file) +
                  " повреждён:\rон сохранён в кодировке UTF-8, а строки списка вопросов "
                  "хранятся в кодировке Windows-1251.\rСписок вопросов не может быть составлен.");
}

}  // namespace
}  // namespace verdan
