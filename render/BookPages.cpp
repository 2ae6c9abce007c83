#include "render/BookPages.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <algorithm>

#include "core/RussianPlural.h"
#include "render/VectorGrid.h"

namespace verdan {
namespace {

constexpr double kCoverTitlePoints = 28;
constexpr double kCoverAuthorPoints = 16;
constexpr double kCoverCountPoints = 12;
constexpr double kLabelPoints = 9;
constexpr double kAnswerGapMm = 6;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// One line of text centred across `area` with its top at `top`; returns the line's height.
double DrawCentredLine(PrintedPages& pages, const QRectF& area, double top, const QFont& font, const QString& text) {
    QPainter& painter = pages.Painter();
    painter.setFont(font);
    const double height = QFontMetricsF(font, pages.Device()).height();
    painter.drawText(QRectF(area.left(), top, area.width(), height),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    return height;
}

void PaintCover(PrintedPages& pages, const BookCover& cover) {
    pages.StartPage(QPageLayout::Portrait);
    const QRectF area = pages.TextArea(QPageLayout::Portrait);
    double top = area.top() + area.height() / 3;
    const QString title = cover.title.empty() ? QStringLiteral("Кроссворды") : Utf8(cover.title);
    top += DrawCentredLine(pages, area, top, PrintFont(true, kCoverTitlePoints, true), title);
    if (!cover.author.empty()) {
        QFont authorFont = PrintFont(true, kCoverAuthorPoints, false);
        authorFont.setItalic(true);
        top += DrawCentredLine(pages, area, top + 4 * pages.Mm(), authorFont, Utf8(cover.author)) + 4 * pages.Mm();
    }
    DrawCentredLine(pages, area, top + 12 * pages.Mm(), PrintFont(true, kCoverCountPoints, false),
                    QString::number(cover.count) + ' ' +
                        Utf8(std::string(NounAfterNumber(cover.count, "кроссворд", "кроссворда", "кроссвордов"))));
}

}  // namespace

BookPages::BookPages(QPagedPaintDevice& device, const BookCover& cover) : pages_(device, QString()) {
    PaintCover(pages_, cover);
}

void BookPages::AddPuzzle(const PrintedCrossword& crossword) { PaintPuzzlePages(pages_, crossword); }

void BookPages::StartAnswerPage() {
    pages_.StartPage(QPageLayout::Portrait);
    area_ = pages_.TextArea(QPageLayout::Portrait);
    if (!answersStarted_) area_.setTop(area_.top() + pages_.DrawHeader(QStringLiteral("Ответы"), QString()));
    answersStarted_ = true;
    next_ = area_.topLeft();
    rowHeight_ = 0;
}

void BookPages::AddAnswer(const std::string& label, const Grid& grid) {
    if (!answersStarted_) StartAnswerPage();
    const QFont labelFont = PrintFont(true, kLabelPoints, true);
    const double labelHeight = QFontMetricsF(labelFont, pages_.Device()).height();
    const QRectF page = pages_.TextArea(QPageLayout::Portrait);
    const double cell = std::min(
        {kAnswerCellMm * pages_.Mm(), page.width() / grid.GridWidth, (page.height() - labelHeight) / grid.GridHeight});
    const QSizeF size(cell * grid.GridWidth, labelHeight + cell * grid.GridHeight);
    const double gap = kAnswerGapMm * pages_.Mm();
    if (next_.x() > area_.left() && next_.x() + size.width() > area_.right())
        next_ = QPointF(area_.left(), next_.y() + rowHeight_ + gap), rowHeight_ = 0;
    if (next_.y() > area_.top() && next_.y() + size.height() > area_.bottom()) StartAnswerPage();
    QPainter& painter = pages_.Painter();
    painter.setFont(labelFont);
    painter.drawText(QRectF(next_, QSizeF(size.width(), labelHeight)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Utf8(label));
    DrawGrid(painter, grid, QPointF(next_.x(), next_.y() + labelHeight), cell, true);
    next_.setX(next_.x() + size.width() + gap);
    rowHeight_ = std::max(rowHeight_, size.height());
}

void EncodeBookPdf(QIODevice& out, const BookCover& cover,
                   const std::function<PrintedCrossword(int number)>& crosswordOf) {
    QPdfWriter writer(&out);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(Utf8(cover.title));
    writer.setCreator(QStringLiteral("Вердан"));
    BookPages book(writer, cover);
    for (int number = 1; number <= cover.count; ++number) book.AddPuzzle(crosswordOf(number));
    for (int number = 1; number <= cover.count; ++number)
        book.AddAnswer("№ " + std::to_string(number), crosswordOf(number).grid);
}

}  // namespace verdan
