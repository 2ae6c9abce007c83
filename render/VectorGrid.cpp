/*
 * Draws a crossword grid as vector shapes and text at whatever cell size and on whatever paint
 * device it is given. DrawGrid takes the slot numbers from the grid, has the boxes and fonts of
 * one cell worked out once, reuses them for every letter cell, and lays the thick frame over the
 * result. EncodeSvg runs the same drawing into an SVG held in memory.
 */
#include "render/VectorGrid.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QSvgGenerator>
#include <algorithm>

#include "core/Slots.h"
#include "render/Letters.h"

namespace verdan {
namespace {

constexpr double kSvgCell = 30;
constexpr double kSmallestNumberPoints = 5;
// The pens, in points whatever the cell size: thin between cells, a thicker
// frame around the letter cells.
constexpr double kCellLinePoints = 0.5;
constexpr double kFramePoints = 1.5;
const QString kWidestNumber = QStringLiteral("888");
const QString kWidestLetters = QStringLiteral("ЖМШЩЮФЫ");

// The largest size at which `font` keeps its line height within `box`'s
// height and every one of `samples` (or the whole text when `eachAlone` is
// false) within its width.
QFont FitFont(QFont font, const QString& samples, bool eachAlone, const QSizeF& box, QPaintDevice* device) {
    // Starts with a point size equal to the box's height and shrinks it until the samples fit. If
    // a line is 1.25 times as tall as its point size, the first scale is 0.8, and the next pass
    // fits if the width does too.
    const double dpi = device->logicalDpiY();
    font.setPointSizeF(box.height() * 72.0 / dpi);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QFontMetricsF metrics(font, device);
        double width = 0;
        if (eachAlone)
            for (const QChar c : samples) width = std::max(width, metrics.horizontalAdvance(c));
        else
            width = metrics.horizontalAdvance(samples);
        const double scale = std::min(box.height() / metrics.height(), box.width() / width);
        if (scale >= 1) break;
        // Each step takes off at least 3 %, so a scale just under 1 cannot stall the loop. After
        // 40 steps the size reached is returned, fitting or not.
        font.setPointSizeF(font.pointSizeF() * std::min(scale, 0.97));
    }
    return font;
}

}  // namespace

QFont PrintFont(bool serif, double points, bool bold) {
    QFont font;
    font.setFamilies(serif ? QStringList{"Liberation Serif", "DejaVu Serif", "Times New Roman"}
                           : QStringList{"Liberation Sans", "DejaVu Sans", "Arial"});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setKerning(false);
    return font;
}

// The number's box lies above the letter's, both inside a padding of 7 %. With s = 30 the padding
// is 2.1 and the number's box is 8.4 to 13.5 high, which leaves the letter 16.5 down to 11.4.
// Where the 45 % limit applies, the number may fall below the smallest readable size.
CellTextLayout LayOutCellText(double s, QPaintDevice* device) {
    const double pad = s * 0.07;
    CellTextLayout layout;
    // As tall as a quarter of the cell, and never below the smallest
    // readable number while the cell leaves room for its letter (5 % over
    // it, so that the fitting's steps of 3 % stay above it).
    const double readable = QFontMetricsF(PrintFont(false, kSmallestNumberPoints * 1.05, false), device).height();
    layout.numberBox = QRectF(pad, pad, s - 2 * pad, std::clamp(readable, s * 0.28, s * 0.45));
    const double letterTop = layout.numberBox.bottom() + s * 0.03;
    layout.letterBox = QRectF(pad, letterTop, s - 2 * pad, s - pad - letterTop);
    // The size of 1 point is only a placeholder, as FitFont sets its own. Numbers are fitted as a
    // whole string of three digits, letters one at a time, since a cell shows a single letter.
    layout.numberFont = FitFont(PrintFont(false, 1, false), kWidestNumber, false, layout.numberBox.size(), device);
    layout.letterFont = FitFont(PrintFont(false, 1, true), kWidestLetters, true, layout.letterBox.size(), device);
    return layout;
}

namespace {

// The edges of the letter cells that border no other letter cell.
void DrawFrame(QPainter& painter, const Grid& grid, QPointF origin, double s) {
    const double pt = painter.device()->logicalDpiY() / 72.0;
    QPen pen(Qt::black, kFramePoints * pt);
    // Square caps run half the pen's width past each end, so lines meeting at a corner leave no
    // notch.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const auto letter = [&](int x, int y) {
        // The range is tested before GridCodes is read. Neighbours outside the grid count as no
        // letter, so cells on its border get their outer edges: two letter cells side by side,
        // with no others around, get six lines and none between them.
        return x >= 1 && y >= 1 && x <= grid.GridWidth && y <= grid.GridHeight && IsLetterCode(grid.GridCodes[x][y]);
    };
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) {
            if (!letter(x, y)) continue;
            const QPointF a = origin + QPointF((x - 1) * s, (y - 1) * s), b = a + QPointF(s, 0), c = a + QPointF(0, s),
                          d = a + QPointF(s, s);
            if (!letter(x, y - 1)) painter.drawLine(a, b);
            if (!letter(x, y + 1)) painter.drawLine(c, d);
            if (!letter(x - 1, y)) painter.drawLine(a, c);
            if (!letter(x + 1, y)) painter.drawLine(b, d);
        }
}

}  // namespace

void DrawGrid(QPainter& painter, const Grid& grid, QPointF origin, double s, bool withLetters) {
    const CellNumbers numbers = NumberFirstCells(grid);
    const CellTextLayout text = LayOutCellText(s, painter.device());
    // The caller's pen, brush and font come back at restore(), including the pen DrawFrame
    // changes.
    painter.save();
    painter.setPen(QPen(Qt::black, kCellLinePoints * painter.device()->logicalDpiY() / 72.0));
    painter.setBrush(Qt::white);
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) {
            if (!IsLetterCode(grid.GridCodes[x][y])) continue;
            // Grid indices start at 1, so cell (1, 1) lies at `origin` and cell (3, 2) at two
            // cells right and one down.
            const QPointF corner = origin + QPointF((x - 1) * s, (y - 1) * s);
            painter.drawRect(QRectF(corner, QSizeF(s, s)));
            if (numbers[x][y] != 0) {
                painter.setFont(text.numberFont);
                painter.drawText(text.numberBox.translated(corner), Qt::AlignLeft | Qt::AlignTop,
                                 QString::number(numbers[x][y]));
            }
            const char letter = grid.GridChars[x][y];
            if (withLetters && ShowsLetter(letter)) {
                painter.setFont(text.letterFont);
                painter.drawText(text.letterBox.translated(corner), Qt::AlignCenter, LetterText(letter));
            }
        }
    // The frame comes last because half its width lies inside the cells, where their white fill
    // would cover it.
    DrawFrame(painter, grid, origin, s);
    painter.restore();
}

std::string EncodeSvg(const Grid& grid, bool withLetters, const std::string& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // One empty cell is left on each side: a grid of 15 by 10 gives 510 by 360. The view box
    // equals the size, so the drawing is not scaled.
    const QSize size((grid.GridWidth + 2) * kSvgCell, (grid.GridHeight + 2) * kSvgCell);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString::fromStdString(title));
    svg.setDescription(withLetters ? QStringLiteral("Кроссворд с ответами") : QStringLiteral("Кроссворд"));
    {
        // The painter must end before `bytes` is read, as the generator completes the document
        // only then.
        QPainter painter(&svg);
        DrawGrid(painter, grid, QPointF(kSvgCell, kSvgCell), kSvgCell, withLetters);
    }
    return bytes.toStdString();
}

}  // namespace verdan
