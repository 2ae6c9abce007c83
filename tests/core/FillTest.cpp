/*
 * Tests how a template grid is filled with words from a section's records, and how the resulting
 * clue lines, grid letters and counters agree with each other. The small cases build a state with
 * Loaded and a base with Section, run them through the Fill helper and then read the grid back
 * with Letters. The larger ones take their grid from Lattice and their base from RandomSection,
 * and use the plain record scan as the reference that CandidateIndex must match. Random generators
 * get explicit seeds, so a failing round can be repeated. Cells count from 1, and the first real
 * slot is Slots[1].
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/ClueList.h"
#include "core/Fill.h"
#include "tests/support/FillInputs.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;
using test::Loaded;
using test::Section;

// The fill puts horizontal clues right after the first line and vertical ones after the last, so
// "a" and "b" show that the lines between are kept in place.
const std::vector<std::string> kDef = {"H", "a", "b", "V"};

// Runs FillTemplate with the shared definition lines. The state is changed in place, so a test
// that compares two fills needs a fresh state for each.
std::vector<std::string> Fill(ProgramState& state, const SectionFile& section, std::uint64_t seed = 1,
                              CandidateSearch search = CandidateSearch::Indexed) {
    FillOptions options;
    options.seed = seed;
    options.search = search;
    return FillTemplate(state, section, kDef, options);
}

std::string Letters(const Grid& g, int x, int y, int length, bool horizontal) {
    std::string s;
    // GridChars is indexed by column first, then row; the index that grows is x for a horizontal
    // slot and y for a vertical one.
    for (int i = 0; i < length; ++i) s += g.GridChars[horizontal ? x + i : x][horizontal ? y : y + i];
    return s;
}

std::vector<std::string> Lines(std::initializer_list<std::string_view> utf8) {
    std::vector<std::string> lines;
    for (auto line : utf8) lines.push_back(Cp(line));
    return lines;
}

TEST(Fill, SlotOfAnEmptyLengthGroupGetsNoWordAndTheOthersAreFilled) {
    ProgramState state = Loaded({{22, 1, 0}, {0, 0, 0}, {23, 1, 1}});
    const auto clues = Fill(state, Section({{"КОТ", "зверь"}, {"ДОМ", "жильё"}}));
    EXPECT_EQ(clues[1], Cp("1. *???*"));
    EXPECT_TRUE(clues[2] == Cp("2. *зверь*") || clues[2] == Cp("2. *жильё*")) << clues[2];
    EXPECT_EQ(Letters(state.grid, 1, 1, 2, true), "  ");
    EXPECT_EQ(state.FilledCount, 1);
    EXPECT_EQ(state.HorizClueCount, 2);
    EXPECT_TRUE(state.BaseWords.empty());
}

// A record is used up once it is placed, so the second slot of the same length stays blank.
// Several seeds show that this does not hang on the random draw.
TEST(Fill, TheOnlyRecordOfTheBaseFillsOneSlotOnly) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        ProgramState state = Loaded({{23, 1, 1}, {0, 0, 0}, {23, 1, 1}});
        const auto clues = Fill(state, Section({{"КОТ", "зверь"}}), seed);
        EXPECT_EQ(clues, Lines({"H", "1. *зверь*", "2. *???*", "a", "b", "V"}));
        EXPECT_EQ(Letters(state.grid, 1, 1, 3, true), Cp("КОТ"));
        EXPECT_EQ(Letters(state.grid, 1, 3, 3, true), "   ");
        EXPECT_EQ(state.FilledCount, 1);
    }
}

// Code 2333 starts a horizontal and a vertical slot of three in the same cell. The vertical one is
// Slots[1] and takes the only word.
TEST(Fill, DoubleStartWithOneWordFillsTheSlotThatComesFirst) {
    ProgramState state = Loaded({{2333, 1, 1}, {1, 0, 0}, {1, 0, 0}});
    ASSERT_EQ(state.slotList.Slots[1].Direction, kVertical);
    const auto clues = Fill(state, Section({{"КОТ", "зверь"}}));
    EXPECT_EQ(clues, Lines({"H", "1. *???*", "a", "b", "V", "1. *зверь*"}));
    EXPECT_EQ(Letters(state.grid, 1, 1, 3, false), Cp("КОТ"));
    // Reading starts at column 2 because the corner cell, shared by both slots, already holds the
    // first letter of the vertical word.
    EXPECT_EQ(Letters(state.grid, 2, 1, 2, true), "  ");
    EXPECT_EQ(state.FilledCount, 1);
    // SlotCount is one more than the number of slots, so here 1 filled of 2 gives 50.
    EXPECT_EQ(ProgressPercent(state.FilledCount, state.slotList.SlotCount - 1), 50);
}

TEST(CheckStartCellLetters, RestrictsSevenLettersOnCellsWhoseCodeIsNotOne) {
    // Codes along the slot: a first cell, a crossing, a plain cell.
    Grid g;
    g.GridCodes[1][1] = 23;
    g.GridCodes[2][1] = 4;
    g.GridCodes[3][1] = 1;
    for (std::string_view letter : {"Ж", "З", "Ш", "Щ", "Ь", "Ю", "Я"}) {
        const std::string c = Cp(letter);
        SCOPED_TRACE(std::string(letter));
        // The restricted letter is moved along the slot: refused on code 23, refused on code 4,
        // accepted on code 1.
        EXPECT_FALSE(CheckStartCellLetters(g, kHorizontal, 1, 1, c + "АА", 3));
        EXPECT_FALSE(CheckStartCellLetters(g, kHorizontal, 1, 1, Cp("А") + c + Cp("А"), 3));
        EXPECT_TRUE(CheckStartCellLetters(g, kHorizontal, 1, 1, Cp("АА") + c, 3));
    }
    // Neighbours of the restricted letters pass on every cell, and so does the lowercase я: the
    // rule applies to the capital only.
    for (std::string_view letter : {"А", "Й", "Ъ", "Ы", "Э", "Ё", "я"}) {
        const std::string c = Cp(letter);
        EXPECT_TRUE(CheckStartCellLetters(g, kHorizontal, 1, 1, c + c + c, 3)) << letter;
    }
    // The vertical direction reads the column below the first cell.
    EXPECT_TRUE(CheckStartCellLetters(g, kVertical, 3, 1, Cp("Я"), 1));
    // With length 1 only the first cell is looked at: code 1 at (3, 1) accepts Я, code 23 at (1,
    // 1) refuses it.
    EXPECT_FALSE(CheckStartCellLetters(g, kVertical, 1, 1, Cp("Я"), 1));
}

TEST(Fill, YaIsRefusedOnAFirstCellAndAcceptedOnAPlainCell) {
    ProgramState refused = Loaded({{23, 1, 1}});
    Fill(refused, Section({{"ЯМА", "углубление"}}));
    EXPECT_EQ(refused.FilledCount, 0);
    ProgramState accepted = Loaded({{23, 1, 1}});
    Fill(accepted, Section({{"ДЯК", "писарь"}}));
    EXPECT_EQ(accepted.FilledCount, 1);
    EXPECT_EQ(Letters(accepted.grid, 1, 1, 3, true), Cp("ДЯК"));
}

// A vertical slot of 4 crossing a horizontal slot of 3 at the second cell of
// both; the vertical slot comes first.
const std::vector<std::vector<int>> kCross = {{0, 34, 0}, {23, 4, 1}, {0, 1, 0}, {0, 1, 0}};

// ПОЛЕ is the only word of four and goes in first, leaving О in the shared cell (2, 2). Of the
// three-letter words only КОТ has О in second place, so every seed must end with the same grid.
TEST(Fill, CrossingSlotTakesOnlyWordsWithTheCrossingLetter) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        ProgramState state = Loaded(kCross);
        ASSERT_EQ(state.slotList.Slots[1].Length, 4);
        Fill(state, Section({{"ПОЛЕ", "луг"}, {"ВАЛ", "насыпь"}, {"КОТ", "зверь"}, {"ЛЕС", "деревья"}}), seed);
        EXPECT_EQ(Letters(state.grid, 2, 1, 4, false), Cp("ПОЛЕ"));
        EXPECT_EQ(Letters(state.grid, 1, 2, 3, true), Cp("КОТ"));
        EXPECT_EQ(state.FilledCount, 2);
    }
}

// The base has no word of four, so the vertical slot leaves the shared cell empty and either
// three-letter word may go across it. The vertical clue is the last line, hence clues.back().
TEST(Fill, CrossingSlotWithoutAWordImposesNothing) {
    ProgramState state = Loaded(kCross);
    const auto clues = Fill(state, Section({{"ВАЛ", "насыпь"}, {"КОТ", "зверь"}}));
    EXPECT_EQ(state.FilledCount, 1);
    EXPECT_EQ(clues.back(), Cp("1. *???*"));
    const std::string word = Letters(state.grid, 1, 2, 3, true);
    EXPECT_TRUE(word == Cp("ВАЛ") || word == Cp("КОТ"));
}

TEST(Fill, LastRecordOfTheBaseIsTakenWithItsQuestionAndMarked) {
    ProgramState state = Loaded({{29, 1, 1, 1, 1, 1, 1, 1, 1}});
    const SectionFile section = Section({{"КОТ", "зверь"}, {"ЛЕС", "деревья"}, {"КРОКОДИЛЫ", "жители Нила"}});
    std::vector<std::string_view> during;
    FillOptions options;
    // BaseWords is filled only while the fill runs and is empty again afterwards, so its contents
    // have to be copied from inside the callback. A used record shows there as "#", the others
    // unchanged.
    options.afterSlot = [&] { during.assign(state.BaseWords.begin(), state.BaseWords.end()); };
    const auto clues = FillTemplate(state, section, kDef, options);
    EXPECT_EQ(clues[1], Cp("1. *жители Нила*"));
    ASSERT_EQ(during.size(), 3u);
    EXPECT_EQ(during[0], section.records[0]);
    EXPECT_EQ(during[1], section.records[1]);
    EXPECT_EQ(during[2], "#");
    EXPECT_TRUE(state.BaseWords.empty());
}

TEST(Fill, TemplateWithoutSlotsEndsWithTheDefLines) {
    ProgramState state = Loaded({{0, 0}, {0, 0}});
    EXPECT_EQ(Fill(state, Section({{"КОТ", "зверь"}})), kDef);
    EXPECT_EQ(state.FilledCount, 0);
    // With no slots the total passed is 0, and the percentage must come out as 0 instead of
    // dividing by it.
    EXPECT_EQ(ProgressPercent(state.FilledCount, state.slotList.SlotCount - 1), 0);
}

TEST(FillRandom, SameSeedSameSequenceAndRangesHold) {
    FillRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        // n runs from 0 to 6. Random(0) is included on purpose: it must return 0, which is why the
        // upper bound below is max(n, 1).
        const int n = i % 7;
        const int r = a.Random(n);
        EXPECT_EQ(r, b.Random(n));
        EXPECT_GE(r, 0);
        EXPECT_LT(r, std::max(n, 1));
    }
}

// Records 0 and 1 have two letters, so the draw must give 0. Record 2 is alone in its group and is
// therefore its own start. Records 3 and 4 have nine letters, and there the last one may be drawn
// too.
TEST(DrawStartRecord, NeverStartsAtTheLastRecordOfAGroupShorterThanNine) {
    SectionFile section = Section({{"АБ", ""}, {"ВГ", ""}, {"ДЕЁ", ""}, {"КРОКОДИЛЫ", ""}, {"БЕГЕМОТЫЙ", ""}});
    FillRandom random(3);
    bool sawLastNine = false;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(DrawStartRecord(section.BaseIndex, 2, random), 0);
        EXPECT_EQ(DrawStartRecord(section.BaseIndex, 3, random), 2);
        const int nine = DrawStartRecord(section.BaseIndex, 9, random);
        EXPECT_TRUE(nine == 3 || nine == 4);
        sawLastNine |= nine == 4;
    }
    // The check inside the loop would also pass if record 4 never came up, so its appearance is
    // required separately.
    EXPECT_TRUE(sawLastNine);
}

// A lattice: horizontal slots on the odd rows, vertical ones on the odd
// columns, crossing at every odd cell.
ProgramState Lattice(int w, int h) {
    std::vector<std::vector<int>> rows(h, std::vector<int>(w, 0));
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            // For a 7 × 5 lattice the corner is 2000 + 700 + 30 + 5 = 2735, the other starts are
            // 35 along the top and 27 down the left side, inner crossings are 4, and cells between
            // crossings are 1. Each length takes one decimal digit, so w and h must stay below 10.
            int& c = rows[y - 1][x - 1];
            if (x % 2 == 1 && y % 2 == 1)
                c = x == 1 && y == 1 ? 2000 + 100 * w + 30 + h : y == 1 ? 30 + h : x == 1 ? 20 + w : 4;
            else if (x % 2 == 1 || y % 2 == 1)
                c = 1;
        }
    return Loaded(rows);
}

// Words over a small alphabet (with a restricted letter) so that fits and
// misses both occur; lengths may disagree with their group.
SectionFile RandomSection(std::mt19937& rng, bool consistentLengths) {
    const std::string alphabet = Cp("АОЯБ");
    std::uniform_int_distribution<int> count(0, 120), letter(0, 3), length(0, 10);
    TBaseIndex index{};
    std::vector<std::string> lines;
    int start = 0;
    for (int L = kMinWord; L <= kMaxWord; ++L) {
        BaseIndexEntry& e = BaseIndexAt(index, L);
        // Groups lie one after another in order of length. A count of 0 is possible and gives an
        // empty group whose start equals that of the next one.
        e = {start, count(rng)};
        start += e.count;
        for (int k = 0; k < e.count; ++k) {
            // The condition reads as (consistentLengths || k % 5) ? L : random. In an inconsistent
            // section every fifth record, from k = 0, gets 0 to 10 letters, so it may even be an
            // empty word.
            const int n = consistentLengths || k % 5 ? L : length(rng);
            std::string word;
            for (int i = 0; i < n; ++i) word += alphabet[letter(rng)];
            // Some records carry no question at all, only the word. The others get a question
            // numbered by their position, which keeps them distinct even when words repeat.
            lines.push_back(k % 7 == 3 ? word : word + "\t\tq" + std::to_string(lines.size()));
        }
    }
    return SectionFile(index, lines);
}

// Each index is built before records are taken and letters are placed, so Find has to respect the
// later state of both, just as the scan does.
TEST(CandidateIndex, FindsWhatTheScanFindsOnRandomInputs) {
    std::mt19937 rng(2024);
    int found = 0, missed = 0, pastTheGroup = 0;
    for (int round = 0; round < 300; ++round) {
        SectionFile section = RandomSection(rng, round % 2 == 0);
        if (section.records.empty()) continue;
        ProgramState state = Lattice(3 + 2 * (rng() % 4), 3 + 2 * (rng() % 4));
        const CandidateIndex full(section.records);
        // What a fill builds: the lattice's lengths, its crossing positions.
        const CandidateIndex ofSlots(section.records, LettersOfSlots(state.grid, state.slotList));
        // The same built by up to eight threads, a few records each.
        const CandidateIndex inParts(section.records, LettersOfSlots(state.grid, state.slotList), 5 + rng() % 100);
        // Some records taken, some letters placed.
        for (size_t j = 0; j < section.records.size(); ++j)
            if (rng() % 4 == 0) section.records.Take(j);
        const std::string alphabet = Cp("АОЯБ");
        for (int y = 1; y <= state.grid.GridHeight; ++y)
            for (int x = 1; x <= state.grid.GridWidth; ++x)
                if (state.grid.GridChars[x][y] == kEmptyCell && rng() % 3 == 0)
                    state.grid.GridChars[x][y] = alphabet[rng() % 4];
        for (size_t i = 1; i < state.slotList.Slots.size(); ++i) {
            const TSlot& slot = state.slotList.Slots[i];
            const auto& group = BaseIndexAt(section.BaseIndex, slot.Length);
            // An empty group has no valid start record, and the remainder by its count below would
            // divide by zero.
            if (group.count == 0) continue;
            const int s = group.start + static_cast<int>(rng() % group.count);
            const int expected = FindRecordByScan(state.grid, slot, section.BaseIndex, section.records, s);
            for (const auto& [index, name] : {std::pair{&full, "full"}, {&ofSlots, "of slots"}, {&inParts, "in parts"}})
                EXPECT_EQ(index->Find(state.grid, slot, section.BaseIndex, section.records, s), expected)
                    << "round " << round << " slot " << i << " s " << s << " " << name;
            ++(expected >= 0 ? found : missed);
            // An index at or beyond start + count means the search ran on into later groups and
            // found a fitting word there.
            pastTheGroup += expected >= group.start + group.count;
        }
    }
    // Both outcomes must be common for the comparison to mean anything, and
    // the scan must also take words that stand past their slot's group.
    EXPECT_GT(found, 100);
    EXPECT_GT(missed, 100);
    EXPECT_GT(pastTheGroup, 10);
}

// FindAll with a given pattern: every record the fit test takes, whatever
// letters the grid itself holds along the slot.
TEST(CandidateIndex, FindAllIsEveryRecordThatFitsThePattern) {
    std::mt19937 rng(99);
    const std::string letters = Cp("АОЯБ") + "*";
    size_t total = 0;
    for (int round = 0; round < 100; ++round) {
        const SectionFile section = RandomSection(rng, round % 2 == 0);
        const ProgramState state = Lattice(3 + 2 * (rng() % 4), 3 + 2 * (rng() % 4));
        const CandidateIndex index(section.records);
        for (size_t i = 1; i < state.slotList.Slots.size(); ++i) {
            const TSlot& slot = state.slotList.Slots[i];
            std::string pattern;
            // "*" stands for an open cell. The pattern is drawn independently of the grid, so
            // letters in the grid must not influence the result.
            for (int k = 0; k < slot.Length; ++k) pattern += letters[rng() % letters.size()];
            std::vector<int> expected;
            for (int j = 0; j < static_cast<int>(section.records.size()); ++j)
                if (WordFits(state.grid, slot, pattern, RecordWord(section.records[j]))) expected.push_back(j);
            // The vectors are compared element by element, so FindAll must also return the records
            // in ascending order.
            EXPECT_EQ(index.FindAll(state.grid, slot, pattern, section.records), expected) << round << " " << i;
            total += expected.size();
        }
        const TSlot& first = state.slotList.Slots[1];
        // A pattern one character longer than the slot must match nothing, even when it consists
        // of open cells only.
        EXPECT_TRUE(index.FindAll(state.grid, first, std::string(first.Length + 1, '*'), section.records).empty());
    }
    EXPECT_GT(total, 200u);
}

TEST(CandidateIndex, IndexesTheSlotsLengthsAndTheirCrossingOrFilledPositions) {
    // 7 × 5 lattice: horizontal slots of 7 on rows 1, 3, 5, vertical ones of
    // 5 on columns 1, 3, 5, 7, crossing on the odd cells.
    ProgramState state = Lattice(7, 5);
    IndexedLetters expected;
    expected.lengths[7 - kMinWord] = expected.lengths[5 - kMinWord] = true;
    // Bit k stands for the cell at offset k from the slot's start: bits 0, 2, 4 and 6 are columns
    // 1, 3, 5 and 7.
    expected.positions[7 - kMinWord] = 0b1010101;
    expected.positions[5 - kMinWord] = 0b10101;
    IndexedLetters letters = LettersOfSlots(state.grid, state.slotList);
    EXPECT_EQ(letters.lengths, expected.lengths);
    EXPECT_EQ(letters.positions, expected.positions);
    // A letter already in a cell of one slot only counts too.
    state.grid.GridChars[2][1] = Cp("К")[0];
    letters = LettersOfSlots(state.grid, state.slotList);
    // Cell (2, 1) is at offset 1 in the top row, so bit 1 is added. Positions are kept per length,
    // not per slot, and no vertical slot runs through column 2, so the mask for length 5 stays the
    // same.
    EXPECT_EQ(letters.positions[7 - kMinWord], 0b1010111);
    EXPECT_EQ(letters.positions[5 - kMinWord], 0b10101);
}

// Both searches must choose the same record at each step, because one different word would change
// the crossings that follow. The third fill shows that a seed alone determines the outcome.
TEST(CandidateIndex, WholeFillsEqualTheScanningFillAndRepeatWithTheSeed) {
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        const SectionFile section = RandomSection(rng, round % 3 != 0);
        const int w = 3 + 2 * (rng() % 4), h = 3 + 2 * (rng() % 4);
        ProgramState indexed = Lattice(w, h), scanned = Lattice(w, h), again = Lattice(w, h);
        const auto clues = Fill(indexed, section, round, CandidateSearch::Indexed);
        EXPECT_EQ(clues, Fill(scanned, section, round, CandidateSearch::Scan)) << round;
        EXPECT_EQ(clues, Fill(again, section, round, CandidateSearch::Indexed)) << round;
        EXPECT_EQ(indexed.FilledCount, scanned.FilledCount);
        // Comparing whole rows covers the vertical words as well, since each of their letters lies
        // in some row.
        for (int y = 1; y <= h; ++y)
            EXPECT_EQ(Letters(indexed.grid, 1, y, w, true), Letters(scanned.grid, 1, y, w, true)) << round;
    }
}

TEST(Fill, EveryFilledSlotShowsItsWordAndEveryClueLineMatchesASlot) {
    std::mt19937 rng(11);
    const SectionFile section = RandomSection(rng, true);
    ProgramState state = Lattice(7, 5);
    const auto clues = Fill(state, section, 5);
    const int slots = state.slotList.SlotCount - 1;
    // Three horizontal and four vertical slots give 7 clue lines, plus the 4 definition lines: 11
    // in all.
    EXPECT_EQ(static_cast<int>(clues.size()), slots + 4);
    EXPECT_EQ(state.HorizClueCount, 3);
    int withoutWord = 0;
    for (const auto& line : clues) withoutWord += line.ends_with(". *???*");
    EXPECT_EQ(slots - withoutWord, state.FilledCount);
    // Both outcomes must occur, or the sum above would hold without testing the filled or the
    // wordless case.
    EXPECT_GT(state.FilledCount, 0);
    EXPECT_GT(withoutWord, 0);
}

}  // namespace
}  // namespace verdan
