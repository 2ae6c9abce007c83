#pragma once
// A book of crosswords on paper: a title page, every crossword blank with
// its clues (a page, or more for a large grid), then the answers, several
// solution grids to a page, each under its crossword's number. Every page
// is numbered (PrintedPages). Pages are painted as the crosswords come, so
// a book of thousands holds one crossword at a time.
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QRectF>
#include <functional>
#include <string>

#include "core/Grid.h"
#include "render/PrintPages.h"
#include "render/PrintedPages.h"

namespace verdan {

// The answers' cells: small, as in a book's key, unless the page is too small for them.
inline constexpr double kAnswerCellMm = 3.5;

struct BookCover {
    std::string title;  // UTF-8
    std::string author;
    int count = 0;  // crosswords in the book
};

class BookPages {
public:
    // Paints the title page on `device`.
    BookPages(QPagedPaintDevice& device, const BookCover& cover);

    // The crossword's puzzle pages; every puzzle comes before the first answer.
    void AddPuzzle(const PrintedCrossword& crossword);
    // The solution grid under `label` (UTF-8) beside the answer before it,
    // or below, or on the next page.
    void AddAnswer(const std::string& label, const Grid& grid);

private:
    void StartAnswerPage();

    PrintedPages pages_;
    bool answersStarted_ = false;
    QRectF area_;   // where answers go on the current page
    QPointF next_;  // the top left corner of the next answer
    double rowHeight_ = 0;
};

// A whole book as a PDF file written to `out` as its pages are painted, A4,
// fonts embedded: for each crossword number 1..count, `crosswordOf` gives
// it (read twice: for its puzzle, then for its answer).
void EncodeBookPdf(QIODevice& out, const BookCover& cover,
                   const std::function<PrintedCrossword(int number)>& crosswordOf);

}  // namespace verdan
