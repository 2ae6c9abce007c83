#pragma once
// The printed crossword: the blank numbered grid under its title and
// author with both clue blocks in columns below it, or for a large grid on a
// page of its own with the clues on the pages after it; then the solution
// grid on a page of its own. Cells are 5 to 10 mm whatever the grid, so a
// small grid is printed at a puzzle book's size, centred, and a large one on
// the orientation that gives it larger cells. One drawing serves the PDF
// file, the printer and the print preview (any QPagedPaintDevice); its
// pieces serve other documents (a book of crosswords) as well.
#include <QPagedPaintDevice>
#include <string>
#include <vector>

#include "core/CrosswordProperties.h"
#include "core/Grid.h"
#include "core/SlotClues.h"
#include "render/ClueColumns.h"
#include "render/PrintedPages.h"

namespace verdan {

struct PrintedCrossword {
    Grid grid;
    CrosswordProperties properties;
    SlotClues clues;
};

// The crossword in `grid` with the questions of its clue list; a list
// without a slot's line is refused with a UserError.
PrintedCrossword MakePrintedCrossword(const Grid& grid, const std::vector<std::string>& clueLines,
                                      CrosswordProperties properties);

// The cell size, in device units, at which `grid` fits into `area`, at most
// 10 mm; `mm` is a millimetre in device units.
double FittingCellSize(const Grid& grid, const QSizeF& area, double mm);

// The grid with its clues, starting a new page. Returns the grid's cell size.
double PaintPuzzlePages(PrintedPages& pages, const PrintedCrossword& crossword);

// The solution grid on a new page, its cells at most `largestCell` device units.
void PaintSolutionPage(PrintedPages& pages, const PrintedCrossword& crossword, double largestCell);

// The puzzle pages, then the solution page. A device that cannot be
// painted on is refused with a UserError.
void PaintCrosswordPages(QPagedPaintDevice& device, const PrintedCrossword& crossword,
                         const PageProgress& progress = {});

// The pages as a PDF file, A4, with the fonts embedded.
std::string EncodePdf(const PrintedCrossword& crossword, const PageProgress& progress = {});

}  // namespace verdan
