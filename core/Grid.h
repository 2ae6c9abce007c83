#pragma once
// The grid model of the loaded template: cell codes and characters indexed
// [column][row], 1-based, with row 0 and column 0 as a border that reads as
// "no letter cell".
#include <cstdint>

namespace verdan {

constexpr int kMaxGrid = 40;

// Characters of GridChars.
constexpr char kNoCell = '0';      // not a letter cell
constexpr char kEmptyCell = ' ';   // letter cell without a letter
constexpr char kNoSolution = '@';  // game: letter cell without a solution letter

struct Grid {
    std::int32_t GridCodes[kMaxGrid + 1][kMaxGrid + 1];
    char GridChars[kMaxGrid + 1][kMaxGrid + 1];
    std::uint8_t GridWidth = 1;
    std::uint8_t GridHeight = 1;

    Grid() { Clear(); }
    // The model part of ClearGrid: every cell code 0 and character '0'.
    // GridWidth and GridHeight keep their values until the next read.
    void Clear();
    // Every letter cell of the template empty again, as before a fill.
    void EmptyLetters();

    bool InTemplate(int x, int y) const { return x >= 1 && y >= 1 && x <= GridWidth && y <= GridHeight; }
};

// Cell code classification, for any value a file holds.
inline bool IsLetterCode(std::int32_t code) { return code != 0; }
inline bool IsSingleStart(std::int32_t code) { return code >= 22 && code <= 39; }
inline bool IsDoubleStart(std::int32_t code) { return code > 2231; }
inline bool IsFirstCell(std::int32_t code) { return code > 4; }
// How many slots start in a cell of this code: 0, 1, or 2 for a double start.
inline int SlotsStartingAt(std::int32_t code) { return IsSingleStart(code) ? 1 : IsDoubleStart(code) ? 2 : 0; }
// True for the codes of the cell code table: 0, 1, 4, 22..29, 32..39 and
// 2L3M with L, M in 2..9.
bool IsKnownCellCode(std::int32_t code);

}  // namespace verdan
