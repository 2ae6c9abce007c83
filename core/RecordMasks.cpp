/*
 * Decides which letters of a crossword record are fixed by filled records crossing it, then tests,
 * writes or clears letters by that rule. From a cell the code walks back to the first cell of the
 * crossing record, takes that cell's number and looks up its clue line to see whether it has a
 * word. The mask builders and EmptyRecord share this test, so a letter shown in a mask is one that
 * emptying keeps.
 */
#include "core/RecordMasks.h"

#include <algorithm>
#include <optional>

#include "core/ClueLines.h"
#include "core/Slots.h"

namespace verdan {
namespace {

constexpr int kMaxAnswer = 10;

RecordDirection Other(RecordDirection d) {
    return d == RecordDirection::Horizontal ? RecordDirection::Vertical : RecordDirection::Horizontal;
}

GridCell Step(GridCell c, RecordDirection d, int by) {
    return d == RecordDirection::Horizontal ? GridCell{c.x + by, c.y} : GridCell{c.x, c.y + by};
}

bool StartsRecord(std::int32_t code, RecordDirection d) {
    return IsDoubleStart(code) || SingleStartDirection(code) == d;
}

// Outside the arrays the code reads as 0, like a cell without a letter, which ends the backward
// walk of FindRecordStart at the grid's edge.
std::int32_t CodeAt(const Grid& g, GridCell c) {
    const bool inside = c.x >= 0 && c.y >= 0 && c.x <= kMaxGrid && c.y <= kMaxGrid;
    return inside ? g.GridCodes[c.x][c.y] : 0;
}

// The first cell of the record of direction `d` through `cell`, walking back
// from the cell itself. None when a cell without a letter comes first, or
// when the record found ends before `cell` (two parallel slots side by side).
std::optional<GridCell> FindRecordStart(const Grid& g, GridCell cell, RecordDirection d) {
    for (GridCell c = cell; CodeAt(g, c) != 0; c = Step(c, d, -1)) {
        if (!StartsRecord(CodeAt(g, c), d)) continue;
        // A start of code 24 at column 3 covers columns 3 to 6. For a cell at column 7 the reach
        // is 4, not below the length 4, so the cell lies past that record.
        const int reach = d == RecordDirection::Horizontal ? cell.x - c.x : cell.y - c.y;
        if (reach >= RecordLength(CodeAt(g, c), d)) return std::nullopt;
        return c;
    }
    return std::nullopt;
}

// True when a record of direction `d` with a word passes through `cell`. A
// record whose clue line is missing counts as having one.
bool HeldByRecord(const Grid& g, const ClueBook& book, const CellNumbers& numbers, GridCell cell, RecordDirection d) {
    const auto start = FindRecordStart(g, cell, d);
    if (!start) return false;
    const int number = numbers[start->x][start->y];
    const int line = FindRecordClueLine(book, d, number);
    // The whole line is compared, so the line that EmptyRecord writes is read here as a record
    // without a word.
    return line == 0 || book.lines[line] != NoWordClueLine(number);
}

std::string BuildMask(const Grid& g, const ClueBook& book, GridCell first, RecordDirection d, int length) {
    const CellNumbers numbers = NumberFirstCells(g);
    std::string mask;
    for (int i = 0; i < length; ++i) {
        const GridCell c = Step(first, d, i);
        // A held cell has a code other than 0 and so lies inside the arrays; for a cell outside
        // them GridChars is not read and the mask gets '*'.
        mask += HeldByRecord(g, book, numbers, c, Other(d)) ? g.GridChars[c.x][c.y] : '*';
    }
    return mask;
}

}  // namespace

std::optional<RecordDirection> SingleStartDirection(std::int32_t code) {
    if (code >= 22 && code <= 29) return RecordDirection::Horizontal;
    if (code >= 32 && code <= 39) return RecordDirection::Vertical;
    return std::nullopt;
}

int RecordLength(std::int32_t startCode, RecordDirection direction) {
    // A double start ending in 537 is 5 cells long across and 7 down; the single start 24 has
    // length 4.
    if (direction == RecordDirection::Horizontal && IsDoubleStart(startCode)) return (startCode / 100) % 10;
    return startCode % 10;
}

int CountNumberedCells(const Grid& grid) {
    int count = 1;
    for (int y = 1; y <= kMaxGrid; ++y)
        for (int x = 1; x <= kMaxGrid; ++x) count += grid.GridCodes[x][y] >= 22;
    return count;
}

int FindRecordClueLine(const ClueBook& book, RecordDirection direction, int number) {
    if (direction == RecordDirection::Horizontal) return FindClueLine(book.lines, 1, book.HorizClueCount, number);
    return FindClueLine(book.lines, book.HorizClueCount + 4, static_cast<int>(book.lines.size()) - 1, number);
}

std::string BuildHorizontalMask(const Grid& grid, const ClueBook& book, int x0, int y, int length) {
    return BuildMask(grid, book, {x0, y}, RecordDirection::Horizontal, length);
}

std::string BuildVerticalMask(const Grid& grid, const ClueBook& book, int x, int y0, int length) {
    return BuildMask(grid, book, {x, y0}, RecordDirection::Vertical, length);
}

bool MaskMatches(std::string_view answer, std::string_view mask) {
    if (answer.empty()) return true;
    // Both are cut before their lengths are compared, so a 12-letter answer fits a mask of 10 when
    // its first 10 letters agree.
    answer = answer.substr(0, kMaxAnswer);
    mask = mask.substr(0, kMaxAnswer);
    if (answer.size() != mask.size()) return false;
    for (size_t i = 0; i < mask.size(); ++i)
        if (mask[i] != '*' && answer[i] != mask[i]) return false;
    return true;
}

EmptiedRecord EmptyRecord(Grid& grid, std::vector<std::string>& lines, int horizClueCount, int x, int y,
                          RecordDirection direction, int length) {
    // The book refers to `lines` itself, so a change there shows through it. The loop asks only
    // about records of the other direction, and this record's own line is replaced after it.
    const ClueBook book{lines, horizClueCount};
    const CellNumbers numbers = NumberFirstCells(grid);
    EmptiedRecord emptied;
    for (int i = 0; i < length; ++i) {
        const GridCell c = Step({x, y}, direction, i);
        if (!grid.InTemplate(c.x, c.y) || HeldByRecord(grid, book, numbers, c, Other(direction))) continue;
        grid.GridChars[c.x][c.y] = kEmptyCell;
        emptied.cells.push_back(c);
    }
    const int number = numbers[x][y];
    emptied.clueLine = FindRecordClueLine(book, direction, number);
    if (emptied.clueLine != 0) lines[emptied.clueLine] = NoWordClueLine(number);
    return emptied;
}

// The mask is not consulted: letters of crossing records are overwritten, so MaskMatches has to
// come first where they must stay.
std::vector<GridCell> WriteRecordLetters(Grid& grid, int x, int y, RecordDirection direction, std::string_view answer) {
    std::vector<GridCell> written;
    answer = answer.substr(0, kMaxAnswer);
    for (size_t i = 0; i < answer.size(); ++i) {
        const GridCell c = Step({x, y}, direction, static_cast<int>(i));
        if (!grid.InTemplate(c.x, c.y)) break;
        grid.GridChars[c.x][c.y] = answer[i];
        written.push_back(c);
    }
    return written;
}

}  // namespace verdan
