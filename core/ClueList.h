#pragma once
// The clue list of a fill: clue lines, their layout between the four lines
// of "Def.txt", their order, and the share of filled slots.
//
// Layout (H horizontal, V vertical clue lines):
//   0            Def.txt line 1
//   1 .. H       horizontal clue lines, ascending by number
//   H+1 .. H+3   Def.txt lines 2 to 4
//   H+4 .. H+3+V vertical clue lines, ascending by number
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Slots.h"
#include "core/TextFile.h"

namespace verdan {

constexpr int kDefLineCount = 4;

// The lines of "Def.txt". A file without exactly four lines would put its
// lines into the sort ranges, so it is refused with a UserError naming it,
// as is a file that InputFile refuses. Only the four lines are kept.
std::vector<std::string> ReadDefLines(const std::filesystem::path& file, const FileLimits& limits = {});

// The question a record line gives its clue line: the text after its last
// tab (the whole line when it has none).
std::string_view RecordQuestion(std::string_view recordLine);

// "n. *question*" with the record line's question, or NoWordClueLine for a
// slot without a word.
std::string ClueLine(int number, const std::string_view* takenRecord);

// Adds the clue line of the slot whose first cell is (x, y): a horizontal
// one (direction 2) at index 1, counted in HorizClueCount; any other at the end.
void AddClueLine(std::vector<std::string>& clueList, int& HorizClueCount, const CellNumbers& numbers, int direction,
                 int x, int y, const std::string_view* takenRecord);

// Orders lines a .. b - 1 by their numbers; lines with equal numbers keep
// their order.
void SortClues(std::vector<std::string>& clueList, int a, int b);

// Both blocks of a finished list: SortClues(1, H + 1) and SortClues(H + 4, end).
void SortClueBlocks(std::vector<std::string>& clueList, int HorizClueCount);

// FilledCount / slots × 100, an exact half rounded to the even neighbour;
// 0 for a template without slots.
int ProgressPercent(int filledCount, int slots);

// The closing message of a fill, UTF-8.
std::string ProgressMessage(int percent);

}  // namespace verdan
