#include <gtest/gtest.h>

#include "core/ClueLines.h"
#include "core/RecordMasks.h"

namespace verdan {
namespace {

// Rows of codes and of letters ('.' = no letter cell, '_' = empty letter cell).
Grid MakeGrid(const std::vector<std::vector<int>>& codes, const std::vector<std::string>& letters) {
    Grid g;
    g.GridHeight = static_cast<std::uint8_t>(codes.size());
    g.GridWidth = static_cast<std::uint8_t>(codes[0].size());
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x) {
            g.GridCodes[x][y] = codes[y - 1][x - 1];
            const char c = letters[y - 1][x - 1];
            g.GridChars[x][y] = c == '.' ? kNoCell : c == '_' ? kEmptyCell : c;
        }
    return g;
}

std::string Row(const Grid& g, int y) {
    std::string s;
    for (int x = 1; x <= g.GridWidth; ++x) s += g.GridChars[x][y];
    return s;
}

// Numbers: (1,1) = 1 starts H1 (length 4) and V1 (length 4); (4,1) = 2 starts
// V2 (length 3) inside H1; (1,3) = 3 starts H3 (length 4) inside V1.
//   A B C D
//   E . . H
//   F J K I
//   G . . .
class Crossword : public ::testing::Test {
protected:
    Grid grid =
        MakeGrid({{2434, 1, 1, 33}, {1, 0, 0, 1}, {24, 1, 1, 4}, {1, 0, 0, 0}}, {"ABCD", "E..H", "FJKI", "G..."});
    std::vector<std::string> lines{"head", "1. *h1*", "3. *h3*", "d2", "d3", "d4", "1. *v1*", "2. *v2*"};
    static constexpr int kHoriz = 2;
    ClueBook Book() const { return {lines, kHoriz}; }
    void MarkNoWord(int line) { lines[line] = NoWordClueLine(*ClueLineNumber(lines[line])); }
};

TEST_F(Crossword, MasksShowTheLettersOfFilledCrossingRecords) {
    EXPECT_EQ(BuildHorizontalMask(grid, Book(), 1, 1, 4), "A**D");
    EXPECT_EQ(BuildHorizontalMask(grid, Book(), 1, 3, 4), "F**I");
    EXPECT_EQ(BuildVerticalMask(grid, Book(), 1, 1, 4), "A*F*");
    EXPECT_EQ(BuildVerticalMask(grid, Book(), 4, 1, 3), "D*I");
}

TEST_F(Crossword, ACrossingRecordWithoutWordIsFreeEvenWithALetterInItsCell) {
    MarkNoWord(7);  // V2
    EXPECT_EQ(BuildHorizontalMask(grid, Book(), 1, 1, 4), "A***");
    EXPECT_EQ(BuildHorizontalMask(grid, Book(), 1, 3, 4), "F***");
    MarkNoWord(6);  // V1
    EXPECT_EQ(BuildHorizontalMask(grid, Book(), 1, 1, 4), "****");
}

TEST_F(Crossword, EmptyingKeepsOnlyTheLettersOfFilledCrossingRecords) {
    auto emptied = EmptyRecord(grid, lines, kHoriz, 1, 1, RecordDirection::Horizontal, 4);
    EXPECT_EQ(Row(grid, 1), "A  D");
    EXPECT_EQ(emptied.cells, (std::vector<GridCell>{{2, 1}, {3, 1}}));
    EXPECT_EQ(emptied.clueLine, 1);
    EXPECT_EQ(lines[1], "1. *???*");

    emptied = EmptyRecord(grid, lines, kHoriz, 1, 1, RecordDirection::Vertical, 4);
    EXPECT_EQ(grid.GridChars[1][1], ' ');  // H1 has no word any more
    EXPECT_EQ(grid.GridChars[1][2], ' ');
    EXPECT_EQ(grid.GridChars[1][3], 'F');  // held by H3
    EXPECT_EQ(grid.GridChars[1][4], ' ');
    EXPECT_EQ(emptied.clueLine, 6);
    EXPECT_EQ(lines[6], "1. *???*");
    EXPECT_EQ(lines[7], "2. *v2*");
}

TEST_F(Crossword, EmptyingARecordWithoutClueLineTouchesNoOtherLine) {
    lines = {"head", "1. *h1*", "d2", "d3", "d4", "1. *v1*", "2. *v2*"};  // H3's line is missing
    const auto before = lines;
    EXPECT_EQ(EmptyRecord(grid, lines, 1, 1, 3, RecordDirection::Horizontal, 4).clueLine, 0);
    EXPECT_EQ(lines, before);
    EXPECT_EQ(Row(grid, 3), "F  I");
}

TEST_F(Crossword, CountsTheNumberedCellsPlusOne) { EXPECT_EQ(CountNumberedCells(grid), 4); }

TEST_F(Crossword, WritesTheAnswerAlongTheRecord) {
    const auto written = WriteRecordLetters(grid, 4, 1, RecordDirection::Vertical, "XYZ");
    EXPECT_EQ(written, (std::vector<GridCell>{{4, 1}, {4, 2}, {4, 3}}));
    EXPECT_EQ(Row(grid, 1), "ABCX");
    EXPECT_EQ(Row(grid, 3), "FJKZ");
    EXPECT_TRUE(WriteRecordLetters(grid, 1, 1, RecordDirection::Horizontal, "").empty());
}

TEST(RecordMasks, WithoutAnyCrossingTheMaskIsStarsOnly) {
    const Grid g = MakeGrid({{23, 1, 1}}, {"ABC"});
    const std::vector<std::string> lines{"head", "1. *x*", "d2", "d3", "d4"};
    EXPECT_EQ(BuildHorizontalMask(g, {lines, 1}, 1, 1, 3), "***");
}

TEST(RecordMasks, ParallelSlotsSideBySideDoNotCrossEachOther) {
    // Two horizontal slots on top of each other, and a vertical slot of two
    // cells ending right above a horizontal one.
    const Grid g =
        MakeGrid({{23, 1, 1, 0}, {23, 1, 1, 32}, {0, 0, 0, 1}, {0, 23, 1, 1}}, {"ABC.", "DEFG", "...H", ".IJK"});
    const std::vector<std::string> lines{"head", "1. *a*", "2. *b*", "4. *c*", "d2", "d3", "d4", "3. *d*"};
    const ClueBook book{lines, 3};
    EXPECT_EQ(BuildHorizontalMask(g, book, 1, 2, 3), "***");
    EXPECT_EQ(BuildHorizontalMask(g, book, 2, 4, 3), "***");
    EXPECT_EQ(BuildVerticalMask(g, book, 4, 2, 2), "**");
}

TEST(MaskMatches, ComparesLengthAndFixedLetters) {
    struct Case {
        const char* answer;
        const char* mask;
        bool matches;
    } cases[] = {
        {"", "A**D", true},     {"ABCD", "A**D", true},   {"AXYD", "A**D", true}, {"BBCD", "A**D", false},
        {"ABC", "A**D", false}, {"ABCDE", "A**D", false}, {"ABCD", "****", true}, {"ABCDEFGHIJK", "ABCDEFGHIJ", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskMatches(c.answer, c.mask), c.matches) << c.answer << " / " << c.mask;
}

}  // namespace
}  // namespace verdan
