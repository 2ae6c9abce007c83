#pragma once
// The printed crossword: page 1 the blank numbered grid with both clue
// blocks below it, further pages only for clues that do not fit there, and
// the solution grid on the last page. One drawing serves the PDF file and
// the printer (any QPagedPaintDevice), each grid scaled to its page.
#include <QPagedPaintDevice>
#include <string>
#include <vector>

#include "core/Grid.h"
#include "core/SlotClues.h"

namespace verdan {

inline constexpr char kAcrossHeading[] = "ПО ГОРИЗОНТАЛИ";
inline constexpr char kDownHeading[] = "ПО ВЕРТИКАЛИ";

struct PrintedCrossword {
    Grid grid;
    std::string title;  // UTF-8
    SlotClues clues;
};

// The crossword in `grid` with the questions of its clue list; a list
// without a slot's line is refused with a UserError.
PrintedCrossword MakePrintedCrossword(const Grid& grid, const std::vector<std::string>& clueLines,
                                      const std::string& title);

// Paints every page on `device`, starting a new page on it for each after
// the first; a device that cannot be painted on is refused with a UserError.
void PaintCrosswordPages(QPagedPaintDevice& device, const PrintedCrossword& crossword);

// The pages as a PDF file, A4, with the fonts embedded.
std::string EncodePdf(const PrintedCrossword& crossword);

}  // namespace verdan
