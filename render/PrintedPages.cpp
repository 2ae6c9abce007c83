/*
 * Paints a paged document page by page through one QPainter that stays open until the destructor.
 * StartPage closes the previous page with its footer, opens the next and records its orientation
 * and number, which DrawHeader and DrawFooter then read. The measuring methods need no started
 * page, so a caller can plan its layout first and paint afterwards.
 */
#include "render/PrintedPages.h"

#include <QFontMetricsF>
#include <QPaintEngine>

#include "core/Errors.h"
#include "render/VectorGrid.h"

namespace verdan {
namespace {

QPageLayout WithOrientation(QPageLayout layout, QPageLayout::Orientation orientation) {
    layout.setOrientation(orientation);
    return layout;
}

}  // namespace

PrintedPages::PrintedPages(QPagedPaintDevice& device, QString copyright, PageProgress progress)
    : device_(device), copyright_(std::move(copyright)), progress_(std::move(progress)), dpi_(device.logicalDpiY()) {
    device_.setPageMargins(QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                           QPageLayout::Millimeter);
}

// The last page has no StartPage after it, so its footer is drawn here. The painter is inactive
// when no page was started or the device refused painting.
PrintedPages::~PrintedPages() {
    if (!painter_.isActive()) return;
    DrawFooter();
    painter_.end();
}

void PrintedPages::StartPage(QPageLayout::Orientation orientation) {
    // Must come before orientation_ and pageNumber_ change, as the footer belongs to the page
    // being left.
    if (pageNumber_ > 0) DrawFooter();
    const bool first = pageNumber_ == 0;
    if (!TurnsPages()) orientation = QPageLayout::Portrait;
    // A new layout takes effect with the page that starts after it.
    if (first || orientation != orientation_) device_.setPageLayout(WithOrientation(device_.pageLayout(), orientation));
    if (first) {
        // begin() opens the first page itself, so newPage() is called only for later ones. On
        // failure pageNumber_ stays 0.
        if (!painter_.begin(&device_)) throw UserError("Не удалось начать печать: принтер или файл недоступен.");
    } else {
        device_.newPage();
    }
    orientation_ = orientation;
    ++pageNumber_;
    painter_.setPen(Qt::black);
    if (progress_) progress_(pageNumber_);
}

bool PrintedPages::TurnsPages() const {
    // The rule of Qt's printer, which changes the layout of a started
    // document only for its PDF engines; a PDF writer always can.
    const QPaintEngine* engine = device_.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

QRectF PrintedPages::PaintArea(QPageLayout::Orientation orientation) const {
    // Only a copy of the layout is turned. The rectangle moves to (0, 0) because the painter's
    // origin is the corner inside the margins. A4 portrait gives 200 by 287 mm, and TextArea 180
    // by 267 mm.
    const QRect paint = WithOrientation(device_.pageLayout(), orientation).paintRectPixels(qRound(dpi_));
    return QRectF(QPointF(0, 0), QSizeF(paint.size()));
}

QRectF PrintedPages::TextArea(QPageLayout::Orientation orientation) const {
    const double inset = kTextInsetMm * Mm();
    return PaintArea(orientation).adjusted(inset, inset, -inset, -inset);
}

double PrintedPages::HeaderHeight(const QString& author) const {
    double height = QFontMetricsF(PrintFont(true, kTitlePoints, true), &device_).height();
    if (!author.isEmpty()) height += QFontMetricsF(PrintFont(true, kAuthorPoints, false), &device_).height();
    return height + 4 * Mm();
}

double PrintedPages::DrawHeader(const QString& title, const QString& author) {
    QRectF area = TextArea(orientation_);
    const QFont titleFont = PrintFont(true, kTitlePoints, true);
    painter_.setFont(titleFont);
    painter_.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title);
    if (!author.isEmpty()) {
        area.setTop(area.top() + QFontMetricsF(titleFont, &device_).height());
        QFont authorFont = PrintFont(true, kAuthorPoints, false);
        authorFont.setItalic(true);
        painter_.setFont(authorFont);
        painter_.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, author);
    }
    return HeaderHeight(author);
}

// The page number centred under the text area, the copyright line at its left.
void PrintedPages::DrawFooter() {
    const QRectF paint = PaintArea(orientation_);
    const QRectF text = TextArea(orientation_);
    // The text inset leaves 10 mm below the text area; the footer skips 2 mm and takes the other
    // 8.
    const QRectF footer(text.left(), text.bottom() + 2 * Mm(), text.width(), paint.bottom() - text.bottom() - 2 * Mm());
    const QFont font = PrintFont(true, kFooterPoints, false);
    painter_.setFont(font);
    painter_.drawText(footer, Qt::AlignHCenter | Qt::AlignTop, QString::number(pageNumber_));
    // A long copyright line is cut short before it reaches the number.
    const QString copyright =
        QFontMetricsF(font, &device_).elidedText(copyright_, Qt::ElideRight, footer.width() * 0.45);
    // On A4 portrait the line gets at most 81 mm of 180, while the number is centred at 90 mm.
    painter_.drawText(footer, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, copyright);
}

}  // namespace verdan
