#include "render/Pictures.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>

#include "core/Errors.h"
#include "core/Slots.h"
#include "core/TextFile.h"
#include "render/Letters.h"

namespace verdan {
namespace {

// 96 dots per inch, so point sizes give the same pixels on every machine.
constexpr int kDotsPerMeter = 3780;

// The classic names first, then what stands in for them on Linux.
QFont PictureFont(const QStringList& families, int points) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

QFont LetterFont() { return PictureFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 13); }
QFont NumberFont() { return PictureFont({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, 9); }

// Text with its top left corner at (x, y), on a clear background.
void WriteText(QPainter& painter, const QFont& font, int x, int y, const QString& text) {
    painter.setFont(font);
    painter.drawText(QRect(x, y, kPictureCell * 4, kPictureCell * 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     text);
}

}  // namespace

QImage LoadCellPicture(const std::filesystem::path& file) {
    const std::string bytes = ReadFileBytes(file);
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())) ||
        image.isNull())
        throw UserError("Файл " + DisplayPath(file) + " не является рисунком или повреждён.");
    return image;
}

QImage NewPictureSurface(const Grid& grid) {
    QImage image((grid.GridWidth + 2) * kPictureCell, (grid.GridHeight + 2) * kPictureCell, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(Qt::white);
    return image;
}

void DrawPicture(QImage& image, const QImage& cellPicture, bool withLetters, const Grid& grid, AtomicFileSet& files,
                 const std::filesystem::path& file) {
    const CellNumbers numbers = NumberFirstCells(grid);
    const QFont letterFont = LetterFont();
    const QFont numberFont = NumberFont();
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        for (int y = 1; y <= grid.GridHeight; ++y)
            for (int x = 1; x <= grid.GridWidth; ++x) {
                if (!IsLetterCode(grid.GridCodes[x][y])) continue;
                const int left = kPictureCell * x;
                const int top = kPictureCell * y;
                painter.drawImage(left, top, cellPicture);
                const char letter = grid.GridChars[x][y];
                if (withLetters && ShowsLetter(letter)) WriteText(painter, letterFont, left + 9, top + 6, LetterText(letter));
                if (numbers[x][y] != 0) WriteText(painter, numberFont, left + 3, top, QString::number(numbers[x][y]));
            }
    }
    files.Add(file, EncodeBmp(image));
}

std::string EncodeBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes.toStdString();
}

void AddCrosswordFiles(AtomicFileSet& files, const std::filesystem::path& folder, const Grid& grid,
                       const QImage& cellPicture, const std::vector<std::string>& questionLines) {
    QImage image = NewPictureSurface(grid);
    DrawPicture(image, cellPicture, false, grid, files, folder / kFreePictureName);
    DrawPicture(image, cellPicture, true, grid, files, folder / kFillPictureName);
    files.Add(folder / kClueFileName, JoinLines(questionLines, true));
}

}  // namespace verdan
