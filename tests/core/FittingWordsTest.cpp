#include <gtest/gtest.h>

#include "core/Fill.h"
#include "core/FittingWords.h"
#include "tests/support/FillInputs.h"

namespace verdan {
namespace {

using test::Cp;
using test::Loaded;
using test::Section;

TEST(FittingWords, TypedLettersGoOverTheMaskFromTheFront) {
    const struct {
        const char* mask;
        const char* typed;
        std::optional<const char*> pattern;
    } cases[] = {
        {"К**Ы", "", "К**Ы"},           {"К**Ы", "К", "К**Ы"},           {"К**Ы", "КО", "КО*Ы"},
        {"К**Ы", "КОТЫ", "КОТЫ"},       {"К**Ы", "Т", std::nullopt},      // against a fixed letter
        {"К**Ы", "КОТА", std::nullopt}, {"К**Ы", "КОТЫЫ", std::nullopt},  // longer than the record
        {"***", "АБВ", "АБВ"},
    };
    for (const auto& c : cases) {
        const auto pattern = TypedPattern(Cp(c.mask), Cp(c.typed));
        ASSERT_EQ(pattern.has_value(), c.pattern.has_value()) << c.mask << " " << c.typed;
        if (pattern) {
            EXPECT_EQ(*pattern, Cp(*c.pattern)) << c.mask << " " << c.typed;
        }
    }
}

// Across from (1, 1): a start cell (code 23), an inner cell (1) and a
// crossing (4) with the vertical slot from (3, 1).
TEST(FittingWords, RecordsOfTheLengthThatAgreeWithThePatternAndTheLetterRule) {
    const ProgramState state = Loaded({{23, 1, 33}, {0, 0, 1}, {0, 0, 1}});
    const SectionFile section = Section({
        {"КОТ", "зверь"},  // fits
        {"КЯТ", "a"},      // Я on the inner cell: allowed
        {"ЯКТ", "b"},      // Я on the start cell: refused
        {"КОЖ", "c"},      // Ж on the crossing: refused
        {"ДОМ", "d"},      // against the fixed К
        {"КОТЫ", "e"},     // another length
        {"КИТ", "f"},      // fits
    });
    const CandidateIndex index(section.records);
    const TSlot slot = RecordSlot(1, 1, RecordDirection::Horizontal, 3);
    TSlot extracted = state.slotList.Slots[1];
    extracted.Crossings = 0;  // not part of a record's slot
    EXPECT_EQ(slot, extracted);
    std::vector<std::string> words;
    for (int j : index.FindAll(state.grid, slot, Cp("К**"), section.records))
        words.emplace_back(RecordWord(section.records[j]));
    EXPECT_EQ(words, (std::vector<std::string>{Cp("КОТ"), Cp("КЯТ"), Cp("КИТ")}));
    EXPECT_EQ(index.FindAll(state.grid, slot, Cp("**Т"), section.records).size(), 3u);  // КОТ КЯТ КИТ
    EXPECT_TRUE(index.FindAll(state.grid, slot, Cp("Ж**"), section.records).empty());
}

TEST(FittingWords, TheGridWordsAreTheSlotsWithoutAnEmptyCell) {
    ProgramState state = Loaded({{23, 1, 33}, {0, 0, 1}, {0, 0, 1}});
    PlaceWord(state.grid, kHorizontal, 1, 1, Cp("КОТ"), 3);
    EXPECT_EQ(GridWords(state.grid, state.slotList), (std::unordered_set<std::string>{Cp("КОТ")}));
    PlaceWord(state.grid, kVertical, 3, 1, Cp("ТОК"), 3);
    EXPECT_EQ(GridWords(state.grid, state.slotList), (std::unordered_set<std::string>{Cp("КОТ"), Cp("ТОК")}));
}

}  // namespace
}  // namespace verdan
