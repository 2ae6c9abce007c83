/*
 * Draws a scrollable grid whose column 0 and row 0 are headers that stay in place, and reports the
 * mouse through signals. Scrolling is counted in whole cells: the scroll bars give the first
 * visible column and row, from which CellAt and CellRect convert between pixels and cells. The
 * content of body cells is left to the drawCell callback, which is also told whether the cell is
 * selected.
 */
#include "ui/Build/EditorTable.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
const QColor kCream(255, 251, 240);
const QColor kHeader(108, 108, 108);
const QColor kLine(128, 128, 128);
}  // namespace

EditorTable::EditorTable(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("Table");
    // Without tracking, moves would arrive only while a button is held, and the owner could not
    // follow a hovering pointer.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    UpdateScrollBars();
}

void EditorTable::SetCellSize(int pixels) {
    cellSize_ = pixels;
    UpdateScrollBars();
    viewport()->update();
}

int EditorTable::FirstColumn() const { return horizontalScrollBar()->value() + 1; }
int EditorTable::FirstRow() const { return verticalScrollBar()->value() + 1; }

// One pitch goes to the header. With a pitch of 26, 200 pixels hold (200 - 26) / 26 = 6 whole body
// cells.
int EditorTable::VisibleBodyCells(int pixels) const { return std::max(0, (pixels - Pitch()) / Pitch()); }

void EditorTable::UpdateScrollBars() {
    const int columns = VisibleBodyCells(viewport()->width()), rows = VisibleBodyCells(viewport()->height());
    // kCells includes the header, so kCells - 1 cells scroll; the range ends where the last of
    // them is fully visible.
    horizontalScrollBar()->setRange(0, std::max(0, kCells - 1 - columns));
    horizontalScrollBar()->setPageStep(std::max(1, columns));
    verticalScrollBar()->setRange(0, std::max(0, kCells - 1 - rows));
    verticalScrollBar()->setPageStep(std::max(1, rows));
}

QPoint EditorTable::CellAt(QPoint point) const {
    if (point.x() < 0 || point.y() < 0) return {-1, -1};
    auto index = [this](int pixel, int first) {
        const int slot = pixel / Pitch();
        // With a pitch of 26 and first column 4, pixel 60 lies in slot 2, which is cell 4 + 2 - 1
        // = 5. Slot 0 is the header at any scroll position.
        const int cell = slot == 0 ? 0 : first + slot - 1;
        return cell < kCells ? cell : -1;
    };
    const int column = index(point.x(), FirstColumn()), row = index(point.y(), FirstRow());
    if (column < 0 || row < 0) return {-1, -1};
    return {column, row};
}

QRect EditorTable::CellRect(int column, int row) const {
    auto offset = [this](int cell, int first) {
        // The reverse of CellAt: cell 5 with first column 4 starts at 2 * 26 = 52. Cells scrolled
        // out before the first give an empty rectangle, which paintEvent skips.
        return cell == 0 ? 0 : cell < first ? -1 : (cell - first + 1) * Pitch();
    };
    const int x = offset(column, FirstColumn()), y = offset(row, FirstRow());
    if (x < 0 || y < 0) return {};
    return {x, y, cellSize_, cellSize_};
}

void EditorTable::SetSelection(QRect cells, const QList<QRect>& images) {
    selection_ = cells;
    images_ = images;
    viewport()->update();
}

bool EditorTable::IsSelected(int column, int row) const {
    return selection_.contains(column, row) ||
           std::any_of(images_.begin(), images_.end(), [&](const QRect& r) { return r.contains(column, row); });
}

QString EditorTable::HeaderText(int column, int row) const {
    if (column == 0 && row == 0) return QStringLiteral("y\\x");
    return QString::number(column == 0 ? row : column);
}

void EditorTable::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The line colour is laid down first and shows wherever no cell is painted over it, which
    // makes the grid lines.
    painter.fillRect(viewport()->rect(), kLine);
    painter.setFont(font());
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column) {
            const QRect rect = CellRect(column, row);
            if (rect.isEmpty() || !rect.intersects(viewport()->rect())) continue;
            if (column == 0 || row == 0) {
                painter.fillRect(rect, kHeader);
                painter.setPen(Qt::black);
                painter.drawText(rect, Qt::AlignCenter, HeaderText(column, row));
                continue;
            }
            painter.fillRect(rect, kCream);
            if (drawCell) drawCell(painter, column, row, rect, IsSelected(column, row));
        }
}

void EditorTable::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void EditorTable::scrollContentsBy(int, int) {
    viewport()->update();
    // The cells have moved under a resting pointer, so its position is reported again as if it had
    // moved.
    if (pointer_) emit MouseMoved(*pointer_);
}

void EditorTable::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->position().toPoint();
    emit MouseMoved(*pointer_);
}

void EditorTable::wheelEvent(QWheelEvent* event) {
    // Stored before the base class scrolls, because that leads to scrollContentsBy, which reports
    // this position.
    pointer_ = event->position().toPoint();
    QAbstractScrollArea::wheelEvent(event);
}

bool EditorTable::viewportEvent(QEvent* event) {
    // Once the pointer has left, scrolling must not report its old place.
    if (event->type() == QEvent::Leave) pointer_.reset();
    return QAbstractScrollArea::viewportEvent(event);
}

void EditorTable::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    emit MousePressed(*event, false);
}

// Qt delivers the second press of a double-click here instead of to mousePressEvent, so it is
// passed on with the flag set.
void EditorTable::mouseDoubleClickEvent(QMouseEvent* event) { emit MousePressed(*event, true); }
