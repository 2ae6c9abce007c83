#include "render/PrintPages.h"

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>
#include <optional>

#include "render/VectorGrid.h"

namespace verdan {
namespace {

using Orientation = QPageLayout::Orientation;

constexpr int kClueColumns = 2;
constexpr double kLargestCluePoints = 10;
constexpr double kSmallestCluePoints = 7;
// When the clues need further pages anyway.
constexpr double kContinuedCluePoints = 9;
// Below this a grid beside its clues is too small; it gets a page of its own
// unless that would not give it larger cells.
constexpr double kBookCellMm = 7;
// The largest share of page 1's height below the header the grid may take,
// tried from the largest down until the clues fit beside it.
constexpr double kGridShares[] = {0.6, 0.5, 0.4};
constexpr double kGapMm = 5;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The grid's size at `cell`.
QSizeF GridSize(const Grid& grid, double cell) { return {cell * grid.GridWidth, cell * grid.GridHeight}; }

// Where the grid goes on a page of its own: the whole paint width below the
// header, above the footer.
QRectF GridArea(const PrintedPages& pages, Orientation orientation, double header) {
    const QRectF paint = pages.PaintArea(orientation), text = pages.TextArea(orientation);
    return QRectF(paint.left(), text.top() + header, paint.width(), text.bottom() - text.top() - header);
}

// The orientation that gives the grid alone on a page its larger cells.
Orientation GridPageOrientation(const PrintedPages& pages, const Grid& grid, double header) {
    if (!pages.TurnsPages()) return QPageLayout::Portrait;
    const double portrait = FittingCellSize(grid, GridArea(pages, QPageLayout::Portrait, header).size(), pages.Mm());
    const double landscape = FittingCellSize(grid, GridArea(pages, QPageLayout::Landscape, header).size(), pages.Mm());
    return landscape > portrait * 1.001 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The grid centred across `area`, at its top.
QPointF GridOrigin(const QRectF& area, const Grid& grid, double cell) {
    return {area.center().x() - GridSize(grid, cell).width() / 2, area.top()};
}

// How page 1 and the pages after it are shared between the grid and the clues.
struct PuzzlePlan {
    bool gridAlone = false;
    Orientation gridOrientation = QPageLayout::Portrait;
    QRectF gridArea;
    double cell = 0;
    double points = kContinuedCluePoints;
    ColumnPlan columns;
};

class PuzzlePlanner {
public:
    PuzzlePlanner(const PrintedPages& pages, const PrintedCrossword& crossword)
        : pages_(pages),
          grid_(crossword.grid),
          blocks_(ClueBlocksOf(crossword.clues)),
          header_(pages.HeaderHeight(Utf8(crossword.properties.author))),
          text_(pages.TextArea(QPageLayout::Portrait)),
          further_(SplitIntoColumns(text_, kClueColumns, kGapMm * pages.Mm())) {}

    PuzzlePlan Best() const {
        const Orientation alone = GridPageOrientation(pages_, grid_, header_);
        const double aloneCell = FittingCellSize(grid_, GridArea(pages_, alone, header_).size(), pages_.Mm());
        const double besideCell = CellBesideClues(kGridShares[0]);
        if (besideCell < std::min(kBookCellMm * pages_.Mm(), aloneCell) * 0.999) return Alone(alone, aloneCell);
        // Everything on page 1 when it can be: each block in a column of its
        // own if possible, then the largest clue font, then the largest grid.
        for (const bool blockPerColumn : {true, false})
            for (double points = kLargestCluePoints; points >= kSmallestCluePoints; points -= 1)
                for (const double share : kGridShares) {
                    if (share != kGridShares[0] && CellBesideClues(share) < kBookCellMm * pages_.Mm()) break;
                    PuzzlePlan plan = BesideClues(share, points, blockPerColumn);
                    if (ClueColumns(blocks_, points, pages_.Device(), further_.front().width())
                            .FlowInto(plan.columns)
                            .pages <= 1)
                        return plan;
                }
        return BesideClues(kGridShares[0], kContinuedCluePoints, false);
    }

    const std::vector<ClueBlock>& Blocks() const { return blocks_; }

private:
    double CellBesideClues(double share) const {
        const double height = text_.height() - header_;
        return std::min(
            {kLargestCellMm * pages_.Mm(), text_.width() / grid_.GridWidth, share * height / grid_.GridHeight});
    }

    PuzzlePlan BesideClues(double share, double points, bool blockPerColumn) const {
        PuzzlePlan plan;
        plan.cell = CellBesideClues(share);
        plan.gridArea = QRectF(text_.left(), text_.top() + header_, text_.width(), text_.height() - header_);
        plan.points = points;
        const double gap = kGapMm * pages_.Mm();
        const double below = plan.gridArea.top() + GridSize(grid_, plan.cell).height() + gap;
        plan.columns.first =
            SplitIntoColumns(QRectF(text_.left(), below, text_.width(), text_.bottom() - below), kClueColumns, gap);
        plan.columns.further = further_;
        plan.columns.blockPerColumn = blockPerColumn;
        return plan;
    }

    PuzzlePlan Alone(Orientation orientation, double cell) const {
        PuzzlePlan plan;
        plan.gridAlone = true;
        plan.gridOrientation = orientation;
        plan.gridArea = GridArea(pages_, orientation, header_);
        plan.cell = cell;
        plan.columns.first = plan.columns.further = further_;
        return plan;
    }

    const PrintedPages& pages_;
    const Grid& grid_;
    std::vector<ClueBlock> blocks_;
    double header_;
    QRectF text_;
    std::vector<QRectF> further_;
};

}  // namespace

PrintedCrossword MakePrintedCrossword(const Grid& grid, const std::vector<std::string>& clueLines,
                                      CrosswordProperties properties) {
    return {grid, std::move(properties), CluesOfSlots(grid, clueLines)};
}

double FittingCellSize(const Grid& grid, const QSizeF& area, double mm) {
    return std::min({kLargestCellMm * mm, area.width() / grid.GridWidth, area.height() / grid.GridHeight});
}

double PaintPuzzlePages(PrintedPages& pages, const PrintedCrossword& crossword) {
    const PuzzlePlanner planner(pages, crossword);
    const PuzzlePlan plan = planner.Best();
    pages.StartPage(plan.gridOrientation);
    pages.DrawHeader(Utf8(crossword.properties.title), Utf8(crossword.properties.author));
    DrawGrid(pages.Painter(), crossword.grid, GridOrigin(plan.gridArea, crossword.grid, plan.cell), plan.cell, false);

    const ClueColumns clues(planner.Blocks(), plan.points, pages.Device(), plan.columns.further.front().width());
    int page = plan.gridAlone ? -1 : 0;  // the clue page being painted
    for (const ClueColumns::PlacedLine& line : clues.FlowInto(plan.columns).lines) {
        for (; page < line.page; ++page) pages.StartPage(QPageLayout::Portrait);
        clues.Draw(pages.Painter(), line);
    }
    return plan.cell;
}

void PaintSolutionPage(PrintedPages& pages, const PrintedCrossword& crossword, double largestCell) {
    const Grid& grid = crossword.grid;
    const QString author = Utf8(crossword.properties.author);
    const double header = pages.HeaderHeight(author);
    const Orientation orientation = GridPageOrientation(pages, grid, header);
    const QRectF area = GridArea(pages, orientation, header);
    const double cell = std::min(largestCell, FittingCellSize(grid, area.size(), pages.Mm()));
    pages.StartPage(orientation);
    pages.DrawHeader(Utf8(crossword.properties.title) + QStringLiteral(" — ответы"), author);
    DrawGrid(pages.Painter(), grid, GridOrigin(area, grid, cell), cell, true);
}

void PaintCrosswordPages(QPagedPaintDevice& device, const PrintedCrossword& crossword, const PageProgress& progress) {
    PrintedPages pages(device, Utf8(crossword.properties.copyright), progress);
    const double cell = PaintPuzzlePages(pages, crossword);
    PaintSolutionPage(pages, crossword, cell);
}

std::string EncodePdf(const PrintedCrossword& crossword, const PageProgress& progress) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(Utf8(crossword.properties.title));
        writer.setCreator(QStringLiteral("Вердан"));
        PaintCrosswordPages(writer, crossword, progress);
    }
    return bytes.toStdString();
}

}  // namespace verdan
