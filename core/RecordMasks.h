#pragma once
// The rules of the record editor: which letters of a record are fixed by
// filled crossing records (its mask), whether an answer fits the mask, and
// which cells emptying a record may clear. A crossing record "has a word"
// unless its clue line is its number followed by ". *???*".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Grid.h"

namespace verdan {

enum class RecordDirection { Horizontal, Vertical };

struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

// The clue list as the record rules read it: lines 1..HorizClueCount are the
// horizontal lines, HorizClueCount + 4 .. last the vertical ones.
struct ClueBook {
    const std::vector<std::string>& lines;
    int HorizClueCount = 0;
};

// The direction of a single start code (22..29, 32..39); none for others.
std::optional<RecordDirection> SingleStartDirection(std::int32_t code);

// The length of the record of `direction` that starts in a cell of `startCode`.
int RecordLength(std::int32_t startCode, RecordDirection direction);

// One more than the number of cells (columns and rows 1..40) whose code is
// 22 or more: the up-down of the editor runs to NumberCount - 1.
int CountNumberedCells(const Grid& grid);

// The clue line of the record numbered `number` in `direction`'s block; 0 when none.
int FindRecordClueLine(const ClueBook& book, RecordDirection direction, int number);

// Position i: the letter of the record's i-th cell when a filled record of
// the other direction passes through it, else "*".
std::string BuildHorizontalMask(const Grid& grid, const ClueBook& book, int x0, int y, int length);
std::string BuildVerticalMask(const Grid& grid, const ClueBook& book, int x, int y0, int length);

// An empty answer matches (only the question changes); otherwise the first
// ten characters of both are equally long and agree wherever the mask has
// no "*".
bool MaskMatches(std::string_view answer, std::string_view mask);

struct EmptiedRecord {
    std::vector<GridCell> cells;  // the cells that became ' '
    int clueLine = 0;             // the line marked "n. *???*"; 0 when the list has none
};

// Empties the record from (x, y): every cell not held by a filled crossing
// record becomes ' ', and the record's own clue line (when the list has it)
// becomes "n. *???*".
EmptiedRecord EmptyRecord(Grid& grid, std::vector<std::string>& lines, int horizClueCount, int x, int y,
                          RecordDirection direction, int length);

// Writes the answer's letters (at most ten) from (x, y) along `direction`;
// returns the cells written.
std::vector<GridCell> WriteRecordLetters(Grid& grid, int x, int y, RecordDirection direction, std::string_view answer);

}  // namespace verdan
