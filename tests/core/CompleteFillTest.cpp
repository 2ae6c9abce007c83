#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/CompleteFill.h"
#include "core/Fill.h"
#include "core/TemplateFile.h"
#include "tests/support/FillInputs.h"
#include "tests/support/LatticeTemplate.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;
using test::Loaded;
using test::Section;
using test::TempDir;
using test::WovenTemplateText;

const std::vector<std::string> kDef = {"H", "a", "b", "V"};

// A 2 × 2 square: two horizontal and two vertical slots of two letters,
// every cell crossed, so the letter rule bars Ж З Ш Щ Ь Ю Я everywhere.
const std::vector<std::vector<int>> kSquare = {{2232, 32}, {22, 4}};

// The only square of these words is АБ/ВГ across, АВ/БГ down; every other
// word has letters that no word begins or ends with, so a first word taken
// from them ends the greedy fill.
const std::vector<std::pair<std::string_view, std::string_view>> kSquareWords = {
    {"АБ", "q1"}, {"ВГ", "q2"}, {"АВ", "q3"}, {"БГ", "q4"}, {"ИЙ", "d1"}, {"КЛ", "d2"},
    {"МН", "d3"}, {"ОП", "d4"}, {"РС", "d5"}, {"ТУ", "d6"}, {"ФХ", "d7"}, {"ЦЧ", "d8"}};

std::vector<std::string> FillComplete(ProgramState& state, const SectionFile& section, std::uint64_t seed,
                                      std::function<bool()> stop = {}) {
    CompleteFillOptions options;
    options.seed = seed;
    options.stopRequested = std::move(stop);
    return FillTemplateComplete(state, section, kDef, options).clues;
}

int GreedyFilled(ProgramState state, const SectionFile& section, std::uint64_t seed) {
    FillOptions options;
    options.seed = seed;
    FillTemplate(state, section, kDef, options);
    return state.FilledCount;
}

std::string SlotLetters(const Grid& g, const TSlot& s) {
    std::string word;
    for (int i = 0; i < s.Length; ++i)
        word +=
            g.GridChars[s.Direction == kHorizontal ? s.Col + i : s.Col][s.Direction == kHorizontal ? s.Row : s.Row + i];
    return word;
}

// The clue line of a slot: found by its number in the block of its direction.
std::string ClueOf(const std::vector<std::string>& clues, int horizontalCount, int number, bool horizontal) {
    const std::string prefix = std::to_string(number) + ". ";
    const size_t begin = horizontal ? 1 : horizontalCount + 4, end = horizontal ? horizontalCount + 1 : clues.size();
    for (size_t i = begin; i < end; ++i)
        if (clues[i].starts_with(prefix)) return clues[i].substr(prefix.size());
    return {};
}

// Checks a finished fill against the rules: the clue line of each filled
// slot is the question of a record of the word in its cells, no record
// serves twice, and the letter rule holds. Returns the filled slots.
int CheckFill(const ProgramState& state, const SectionFile& section, const std::vector<std::string>& clues) {
    std::multimap<std::string, std::string> records;  // questions by word
    for (std::string_view line : section.records) {
        const SectionRecord r = SplitRecordLine(line);
        records.emplace(r.word, "*" + r.question + "*");
    }
    const CellNumbers numbers = NumberFirstCells(state.grid);
    int filled = 0;
    for (int i = 1; i < state.slotList.SlotCount; ++i) {
        const TSlot& s = state.slotList.Slots[i];
        const std::string clue = ClueOf(clues, state.HorizClueCount, numbers[s.Col][s.Row], s.Direction == kHorizontal);
        if (clue == "*???*") continue;
        ++filled;
        const std::string word = SlotLetters(state.grid, s);
        EXPECT_TRUE(CheckStartCellLetters(state.grid, s.Direction, s.Col, s.Row, word, s.Length)) << word;
        auto [it, end] = records.equal_range(word);
        while (it != end && it->second != clue) ++it;
        EXPECT_TRUE(it != end) << "no unused record " << word << " " << clue;
        if (it != end) records.erase(it);
    }
    EXPECT_EQ(filled, state.FilledCount);
    return filled;
}

TEST(CompleteFill, FindsTheSquareWhereTheGreedyFillStops) {
    const SectionFile section = Section(kSquareWords);
    int greedyStopped = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        ProgramState state = Loaded(kSquare);
        if (GreedyFilled(state, section, seed) < 4) ++greedyStopped;
        const auto clues = FillComplete(state, section, seed);
        EXPECT_EQ(state.FilledCount, 4) << seed;
        EXPECT_EQ(CheckFill(state, section, clues), 4) << seed;
        // The square and its mirror image.
        const std::vector<std::string> across = {"H", "1. *q1*", "3. *q2*", "a", "b", "V", "1. *q3*", "2. *q4*"};
        const std::vector<std::string> down = {"H", "1. *q3*", "3. *q4*", "a", "b", "V", "1. *q1*", "2. *q2*"};
        EXPECT_TRUE(clues == across || clues == down) << seed;
    }
    EXPECT_GT(greedyStopped, 5);  // the square is out of the greedy fill's reach for most seeds
}

TEST(CompleteFill, WithoutAnyCompleteFillFillsTheMostSlotsAndSaysItIsProved) {
    // No square exists: АБ across needs a word from Б down, and there is
    // none. Three slots can be filled (АБ, ВГ across, АВ down); the greedy
    // fill often stops at two.
    const SectionFile section = Section({{"АБ", "q1"}, {"ВГ", "q2"}, {"АВ", "q3"}});
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        ProgramState state = Loaded(kSquare);
        const int greedy = GreedyFilled(state, section, seed);
        CompleteFillOptions options;
        options.seed = seed;
        const CompleteFillResult result = FillTemplateComplete(state, section, kDef, options);
        EXPECT_GE(state.FilledCount, greedy);
        EXPECT_EQ(state.FilledCount, 3);
        EXPECT_TRUE(result.impossible);
        CheckFill(state, section, result.clues);
    }
    ProgramState solvable = Loaded(kSquare);
    CompleteFillOptions options;
    EXPECT_FALSE(FillTemplateComplete(solvable, Section(kSquareWords), kDef, options).impossible);
}

// A 3 × 3 square crossed everywhere (the letter rule is off: every cell has
// code 1 but the first ones) and words that fill no square whole: the fill
// of the most words, which runs until it stops gaining, gives the same
// crossword again for a seed.
TEST(CompleteFill, TheFillOfTheMostWordsRepeatsForASeed) {
    const SectionFile section = Section({{"АБВ", "1"},
                                         {"ВГД", "2"},
                                         {"ДЕА", "3"},
                                         {"АГЕ", "4"},
                                         {"БДА", "5"},
                                         {"ВЕБ", "6"},
                                         {"ГАД", "7"},
                                         {"ЕВГ", "8"},
                                         {"БАГ", "9"},
                                         {"ДВЕ", "10"},
                                         {"ГЕБ", "11"},
                                         {"ЕДВ", "12"}});
    const std::vector<std::vector<int>> square = {{2333, 33, 33}, {23, 4, 4}, {23, 4, 4}};
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        ProgramState first = Loaded(square), second = Loaded(square);
        CompleteFillOptions options;
        options.seed = seed;
        const CompleteFillResult result = FillTemplateComplete(first, section, kDef, options);
        EXPECT_EQ(FillTemplateComplete(second, section, kDef, options).clues, result.clues) << seed;
        EXPECT_TRUE(result.impossible) << first.FilledCount;
        EXPECT_GE(first.FilledCount, GreedyFilled(Loaded(square), section, seed));
        CheckFill(first, section, result.clues);
    }
}

TEST(CompleteFill, TwoRecordsOfOneWordBothServe) {
    // Two slots of three that do not cross; one word, in two records.
    const SectionFile section = Section({{"КОТ", "first"}, {"КОТ", "second"}});
    ProgramState state = Loaded({{23, 1, 1}, {0, 0, 0}, {23, 1, 1}});
    const auto clues = FillComplete(state, section, 1);
    EXPECT_EQ(state.FilledCount, 2);
    EXPECT_EQ(clues, (std::vector<std::string>{"H", "1. *first*", "2. *second*", "a", "b", "V"}));
}

TEST(CompleteFill, TheLetterRuleAndASingleRecordHold) {
    // Two slots of three from one first cell. ЖУК has "Ж" on that shared
    // cell; ДОМ has one record: one slot takes it, the other keeps its
    // first letter and no word.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        ProgramState state = Loaded({{2333, 1, 1}, {1, 0, 0}, {1, 0, 0}});
        const auto clues = FillComplete(state, Section({{"ЖУК", "q"}, {"ДОМ", "h"}}), seed);
        std::vector<std::string> letters = {SlotLetters(state.grid, state.slotList.Slots[1]),
                                            SlotLetters(state.grid, state.slotList.Slots[2])};
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(letters, (std::vector<std::string>{Cp("Д  "), Cp("ДОМ")}));
        EXPECT_EQ(state.FilledCount, 1);
        EXPECT_EQ(std::count(clues.begin(), clues.end(), "1. *???*"), 1);
        EXPECT_EQ(std::count(clues.begin(), clues.end(), "1. *h*"), 1);
    }
}

TEST(CompleteFill, ASearchStoppedAtOnceKeepsAtLeastTheGreedyFill) {
    const SectionFile section = Section(kSquareWords);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        ProgramState stopped = Loaded(kSquare);
        const auto clues = FillComplete(stopped, section, seed, [] { return true; });
        EXPECT_GE(stopped.FilledCount, GreedyFilled(Loaded(kSquare), section, seed));
        CheckFill(stopped, section, clues);
    }
}

// One slot of three letters whose first cell bars Ж З Ш Щ Ь Ю Я: of the
// eleven words only ДОМ, КОТ and ЛЕС fit, and КОТ follows five that do not.
// Each of the three must come about as often as the others.
TEST(CompleteFill, EveryFittingWordIsEquallyLikely) {
    std::vector<std::pair<std::string_view, std::string_view>> words = {{"ДОМ", "d"}, {"КОТ", "k"}, {"ЛЕС", "l"}};
    for (std::string_view barred : {"ЖАБ", "ЖАР", "ЖУК", "ЗОВ", "ЗУБ", "ШАР", "ШУМ", "ЯМА"})
        words.emplace_back(barred, "x");
    const SectionFile section = Section(words);
    std::map<std::string, int> taken;
    constexpr int kSeeds = 300;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        ProgramState state = Loaded({{23, 1, 1}});
        ++taken[FillComplete(state, section, seed)[1]];
    }
    // About 100 each; the scan from a random point would give КОТ about 164.
    for (const char* clue : {"1. *d*", "1. *k*", "1. *l*"}) {
        EXPECT_GT(taken[clue], 60) << clue;
        EXPECT_LT(taken[clue], 140) << clue;
    }
    EXPECT_EQ(taken.size(), 3u);
}

// Two slots of three that do not cross, under different avoid lists: an
// avoided word goes in only where no other word is left.
TEST(CompleteFill, AvoidedWordsServeOnlyWhenNothingElseFills) {
    const SectionFile section = Section({{"КОТ", "k"}, {"ДОМ", "d"}, {"ЛЕС", "l"}});
    struct Case {
        std::vector<std::string_view> avoid;
        int avoidedUsed;
        std::string_view neverTaken;  // a clue that must not stand
    };
    const Case cases[] = {
        {{}, 0, ""},
        {{"КОТ"}, 0, "*k*"},
        {{"КОТ", "ДОМ"}, 1, ""},
        {{"КОТ", "ДОМ", "ЛЕС", "ЁЖ"}, 2, ""},
    };
    for (const Case& c : cases)
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            ProgramState state = Loaded({{23, 1, 1}, {0, 0, 0}, {23, 1, 1}});
            CompleteFillOptions options;
            options.seed = seed;
            for (std::string_view word : c.avoid) options.avoid.insert(Cp(word));
            const CompleteFillResult result = FillTemplateComplete(state, section, kDef, options);
            EXPECT_EQ(state.FilledCount, 2);
            EXPECT_EQ(result.avoidedUsed, c.avoidedUsed) << c.avoid.size() << " " << seed;
            for (const std::string& line : result.clues) {
                if (!c.neverTaken.empty()) {
                    EXPECT_FALSE(line.ends_with(c.neverTaken)) << line;
                }
            }
            if (c.avoidedUsed == 1) {
                EXPECT_TRUE(result.clues[1] == "1. *l*" || result.clues[2] == "2. *l*");
            }
        }
}

// The only square of the words needs АБ: avoided, it still serves.
TEST(CompleteFill, AnAvoidedWordThatEveryCompleteFillNeedsIsUsed) {
    CompleteFillOptions options;
    options.seed = 1;
    options.avoid = {Cp("АБ")};
    ProgramState state = Loaded(kSquare);
    const CompleteFillResult result = FillTemplateComplete(state, Section(kSquareWords), kDef, options);
    EXPECT_EQ(state.FilledCount, 4);
    EXPECT_EQ(result.avoidedUsed, 1);
}

// The shipped templates and woven lattices (slots crossing at every other
// cell) with the shipped general section: complete, valid, and the same for
// the same seed.
TEST(CompleteFill, ShippedTemplatesAndLatticesWithTheGeneralSectionAreCompleteAndRepeatable) {
    const SectionFile section = ReadSectionFile("Base/General.bs");
    TempDir dir;
    std::vector<std::filesystem::path> templates = {dir.Write("Woven 21.shab", WovenTemplateText(21, {3, 5, 7, 9})),
                                                    dir.Write("Woven 17.shab", WovenTemplateText(17, {5, 7}))};
    for (const auto& entry : std::filesystem::directory_iterator("Templates")) templates.push_back(entry.path());
    for (const auto& file : templates) {
        SCOPED_TRACE(file.string());
        ProgramState state;
        ReadTemplate(file, state.grid);
        ExtractSlots(state.grid, state.slotList);
        OrderSlots(state.slotList);
        for (std::uint64_t seed : {1u, 2u}) {
            ProgramState first = state, second = state;
            const auto clues = FillComplete(first, section, seed);
            EXPECT_EQ(first.FilledCount, state.slotList.SlotCount - 1);
            EXPECT_EQ(CheckFill(first, section, clues), state.slotList.SlotCount - 1);
            EXPECT_EQ(FillComplete(second, section, seed), clues);
        }
    }
}

}  // namespace
}  // namespace verdan
