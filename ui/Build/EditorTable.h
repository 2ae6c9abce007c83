#pragma once
// The template editor's grid: 41 × 41 cells of one size, column 0 and row 0
// fixed header cells that stay in place while the body scrolls cell by cell.
// The body cells are painted by the window through `drawCell`; the grid
// itself paints the headers, the lines and the cream background.
#include <QAbstractScrollArea>
#include <QList>
#include <QMouseEvent>
#include <QRect>
#include <functional>
#include <optional>

class EditorTable : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kCells = 41;  // header and 40 body cells

    explicit EditorTable(QWidget* parent);

    // The default column width, equal to the default row height.
    void SetCellSize(int pixels);
    int CellSize() const { return cellSize_; }

    // The grid cell (column, row) under a point of the viewport; (-1, -1) when none.
    QPoint CellAt(QPoint point) const;
    // The cell's rectangle in the viewport; empty when it is scrolled out of sight.
    QRect CellRect(int column, int row) const;

    // The selected cells (grid coordinates), and further selected cells
    // apart from them (a slot's images), drawn with the selected state.
    void SetSelection(QRect cells, const QList<QRect>& images = {});
    QRect Selection() const { return selection_; }
    const QList<QRect>& SelectedImages() const { return images_; }

    // Draws one body cell over the cream background.
    std::function<void(QPainter&, int column, int row, const QRect&, bool selected)> drawCell;

signals:
    // The pointer moved, or the cells moved under it by a scroll.
    void MouseMoved(QPoint point);
    void MousePressed(const QMouseEvent& event, bool secondPressOfDoubleClick);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void scrollContentsBy(int, int) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int Pitch() const { return cellSize_ + 1; }  // a cell and its line
    int VisibleBodyCells(int pixels) const;
    int FirstColumn() const;
    int FirstRow() const;
    bool IsSelected(int column, int row) const;
    void UpdateScrollBars();
    QString HeaderText(int column, int row) const;

    int cellSize_ = 25;
    QRect selection_;
    QList<QRect> images_;
    std::optional<QPoint> pointer_;  // where the pointer rests over the body, if it does
};
