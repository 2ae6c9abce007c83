#pragma once
// The pages of a printed document one after another on any paged device
// (PDF writer, printer, print preview): each page in its own orientation,
// numbered in its footer beside the copyright line, with the sizes of the
// printed crossword in millimetres and points of that device.
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

namespace verdan {

// The printed sizes, fixed whatever the grid or the device.
inline constexpr double kSmallestCellMm = 5;
inline constexpr double kLargestCellMm = 10;
inline constexpr double kPageMarginMm = 5;  // the device's margin: the grid may reach it
inline constexpr double kTextInsetMm = 10;  // further in: text, headers and footers
inline constexpr double kTitlePoints = 14;
inline constexpr double kAuthorPoints = 10;
inline constexpr double kFooterPoints = 8;

// Told the number of each page as it starts, so that a window can show
// the progress of a long document.
using PageProgress = std::function<void(int page)>;

class PrintedPages {
public:
    // Sets the device's margins; nothing is painted before StartPage.
    PrintedPages(QPagedPaintDevice& device, QString copyright, PageProgress progress = {});
    ~PrintedPages();
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;

    // Ends the page being painted (if any) and starts the next one. Throws
    // UserError when the device cannot be painted on.
    void StartPage(QPageLayout::Orientation orientation);

    QPainter& Painter() { return painter_; }
    // Whether a page may have another orientation than the one before it: a
    // PDF and a printer may, a print preview may not (its pages are then
    // all portrait).
    bool TurnsPages() const;
    QPageLayout::Orientation Orientation() const { return orientation_; }
    int PageNumber() const { return pageNumber_; }

    // In device units of a page in `orientation`: everything the device can
    // paint, and the share of it for text above the footer.
    QRectF PaintArea(QPageLayout::Orientation orientation) const;
    QRectF TextArea(QPageLayout::Orientation orientation) const;

    double Mm() const { return dpi_ / 25.4; }
    double Pt() const { return dpi_ / 72.0; }
    QPaintDevice* Device() const { return &device_; }

    // The title and author centred at the top of the text area of the
    // current page; returns the height they take, gap included.
    double DrawHeader(const QString& title, const QString& author);
    // The height DrawHeader takes for these lines.
    double HeaderHeight(const QString& author) const;

private:
    void DrawFooter();

    QPagedPaintDevice& device_;
    QString copyright_;
    PageProgress progress_;
    double dpi_;
    QPainter painter_;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    int pageNumber_ = 0;
};

}  // namespace verdan
