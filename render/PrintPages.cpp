#include "render/PrintPages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "render/VectorGrid.h"

namespace verdan {
namespace {

constexpr int kClueColumns = 2;
constexpr double kTitlePoints = 14;
constexpr double kLargestCluePoints = 10;
constexpr double kSmallestCluePoints = 7;
// When the clues need further pages anyway: the largest grid, readable clues.
constexpr double kContinuedCluePoints = 8;
// The largest share of the page height the grid of page 1 may take, tried
// from the largest down until the clues fit beside it on the page.
constexpr double kGridShares[] = {0.6, 0.5, 0.4};

struct ClueItem {
    QString text;
    bool heading;
};

std::vector<ClueItem> ClueItems(const SlotClues& clues) {
    std::vector<ClueItem> items;
    const auto add = [&](const char* heading, const std::vector<SlotClue>& block) {
        items.push_back({QString::fromUtf8(heading), true});
        for (const SlotClue& c : block)
            items.push_back({QString::number(c.number) + ". " + QString::fromStdString(Cp1251ToUtf8(c.question)), false});
    };
    add(kAcrossHeading, clues.across);
    add(kDownHeading, clues.down);
    return items;
}

struct PlacedItem {
    int page;
    QRectF rect;
    const ClueItem* item;
};

// The layout of all pages for one clue font size and grid share.
struct Layout {
    double points = 0;
    QRectF title;
    QRectF grid;  // of page 1
    double cell = 0;
    std::vector<PlacedItem> placed;
    int cluePages = 1;  // pages holding the grid and the clues
};

class PageLayouter {
public:
    PageLayouter(QPagedPaintDevice& device, const PrintedCrossword& crossword)
        : device_(device), crossword_(crossword), items_(ClueItems(crossword.clues)),
          pt_(device.logicalDpiY() / 72.0), page_(0, 0, device.width(), device.height()) {}

    // Page 1 holds everything when it can: each block in columns of its own
    // if possible, then the largest clue font, then the largest grid.
    Layout Best() const {
        for (const bool blockPerColumn : {true, false})
            for (double points = kLargestCluePoints; points >= kSmallestCluePoints; points -= 1)
                for (const double share : kGridShares)
                    if (Layout l = Make(points, share, blockPerColumn); l.cluePages == 1) return l;
        return Make(kContinuedCluePoints, kGridShares[0], false);
    }

    QRectF TitleRect() const {
        const QFontMetricsF metrics(TitleFont(), &device_);
        return QRectF(page_.left(), page_.top(), page_.width(), metrics.height());
    }
    QFont TitleFont() const { return PrintFont(true, kTitlePoints, true); }
    QFont ClueFont(double points, bool heading) const { return PrintFont(true, points, heading); }
    QRectF Page() const { return page_; }
    double Gap() const { return 12 * pt_; }

private:
    // With `blockPerColumn` the vertical block starts a column of its own.
    Layout Make(double points, double share, bool blockPerColumn) const {
        Layout l;
        l.points = points;
        l.title = TitleRect();
        const Grid& g = crossword_.grid;
        const double top = l.title.bottom() + Gap();
        l.cell = std::min(page_.width() / g.GridWidth, share * page_.height() / g.GridHeight);
        const QSizeF size(l.cell * g.GridWidth, l.cell * g.GridHeight);
        l.grid = QRectF(QPointF(page_.center().x() - size.width() / 2, top), size);
        Flow(l, QRectF(page_.left(), l.grid.bottom() + Gap(), page_.width(), page_.bottom() - l.grid.bottom() - Gap()),
             blockPerColumn);
        return l;
    }

    double ItemHeight(const ClueItem& item, double points, double width) const {
        const QFontMetricsF metrics(ClueFont(points, item.heading), &device_);
        const double spacing = metrics.height() * (item.heading ? 0.5 : 0.15);
        return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, item.text).height() + spacing;
    }

    // Fills the columns of page 1's clue area, then of whole pages.
    void Flow(Layout& l, QRectF area, bool blockPerColumn) const {
        const double gap = Gap();
        const double width = (page_.width() - (kClueColumns - 1) * gap) / kClueColumns;
        int page = 0, column = 0;
        double y = area.top();
        for (size_t i = 0; i < items_.size(); ++i) {
            const ClueItem& item = items_[i];
            double needed = ItemHeight(item, l.points, width);
            // A heading stays with the first clue of its block.
            if (item.heading && i + 1 < items_.size()) needed += ItemHeight(items_[i + 1], l.points, width);
            const bool opensColumn = blockPerColumn && item.heading && i > 0;
            if ((y + needed > area.bottom() || opensColumn) && y > area.top()) {
                if (++column == kClueColumns) {
                    column = 0;
                    ++page;
                    area = page_;
                }
                y = area.top();
            }
            const double height = ItemHeight(item, l.points, width);
            l.placed.push_back({page, QRectF(page_.left() + column * (width + gap), y, width, height), &item});
            y += height;
        }
        l.cluePages = page + 1;
    }

    QPagedPaintDevice& device_;
    const PrintedCrossword& crossword_;
    std::vector<ClueItem> items_;
    double pt_;
    QRectF page_;

};

void DrawTitle(QPainter& painter, const PageLayouter& pages, const QString& title) {
    painter.setFont(pages.TitleFont());
    painter.drawText(pages.TitleRect(), Qt::AlignHCenter | Qt::AlignTop, title);
}

// The solution grid, as large as the page below the title allows.
void DrawSolutionPage(QPainter& painter, const PageLayouter& pages, const PrintedCrossword& crossword) {
    const Grid& g = crossword.grid;
    DrawTitle(painter, pages, QString::fromStdString(crossword.title) + QStringLiteral(" — ответы"));
    const QRectF page = pages.Page();
    const double top = pages.TitleRect().bottom() + pages.Gap();
    const double cell = std::min(page.width() / g.GridWidth, (page.bottom() - top) / g.GridHeight);
    DrawGrid(painter, g, QPointF(page.center().x() - cell * g.GridWidth / 2, top), cell, true);
}

}  // namespace

PrintedCrossword MakePrintedCrossword(const Grid& grid, const std::vector<std::string>& clueLines,
                                      const std::string& title) {
    return {grid, title, CluesOfSlots(grid, clueLines)};
}

void PaintCrosswordPages(QPagedPaintDevice& device, const PrintedCrossword& crossword) {
    const PageLayouter pages(device, crossword);
    const Layout layout = pages.Best();
    QPainter painter;
    if (!painter.begin(&device)) throw UserError("Не удалось начать печать: принтер или файл недоступен.");
    painter.setPen(Qt::black);
    DrawTitle(painter, pages, QString::fromStdString(crossword.title));
    DrawGrid(painter, crossword.grid, layout.grid.topLeft(), layout.cell, false);
    int page = 0;
    for (const PlacedItem& p : layout.placed) {
        for (; page < p.page; ++page) device.newPage();
        painter.setFont(pages.ClueFont(layout.points, p.item->heading));
        painter.drawText(p.rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, p.item->text);
    }
    device.newPage();
    DrawSolutionPage(painter, pages, crossword);
}

std::string EncodePdf(const PrintedCrossword& crossword) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QString::fromStdString(crossword.title));
        writer.setCreator(QStringLiteral("Вердан"));
        PaintCrosswordPages(writer, crossword);
    }
    return bytes.toStdString();
}

}  // namespace verdan
