#include "render/Pictures.h"

#include <QPainter>
#include <cstdint>

#include "core/Errors.h"
#include "core/Slots.h"
#include "core/TextFile.h"
#include "render/Letters.h"

namespace verdan {
namespace {

// 96 dots per inch, so point sizes give the same pixels on every machine.
constexpr int kDotsPerMeter = 3780;
static_assert(kDotsPerMeter * 254 / 10000 == kPictureDotsPerInch);

void PutLittleEndian(char*& at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i, value >>= 8) *at++ = static_cast<char>(value & 0xFF);
}

}  // namespace

// The classic names first, then what stands in for them on Linux.
PictureFonts::PictureFonts()
    : letters({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 13),
      numbers({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, 9) {}

QImage LoadCellPicture(const std::filesystem::path& file) {
    const std::string bytes = ReadFileBytes(file);
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    // As a bitmap first: the image plugins are looked at only for another kind of picture.
    QImage image;
    if (!image.loadFromData(data, size, "BMP") && !image.loadFromData(data, size))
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

void DrawPicture(QImage& image, const QImage& cellPicture, const PictureFonts& fonts, bool withLetters,
                 const Grid& grid) {
    const CellNumbers numbers = NumberFirstCells(grid);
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
            if (withLetters && ShowsLetter(letter)) fonts.letters.Write(painter, left + 9, top + 6, LetterText(letter));
            if (numbers[x][y] != 0) fonts.numbers.Write(painter, left + 3, top, QString::number(numbers[x][y]));
        }
}

void EncodeBmp(const QImage& image, std::string& bmp) {
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    constexpr std::uint32_t kHeaders = 14 + 40;  // the file header, then the info header
    const int width = rgb.width();
    const int height = rgb.height();
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;  // padded to whole 32-bit words
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * static_cast<size_t>(height));
    bmp.assign(kHeaders + pixelBytes, '\0');  // the padding stays 0
    char* at = bmp.data();
    *at++ = 'B';
    *at++ = 'M';
    PutLittleEndian(at, kHeaders + pixelBytes, 4);
    PutLittleEndian(at, 0, 4);  // two reserved words
    PutLittleEndian(at, kHeaders, 4);
    PutLittleEndian(at, 40, 4);
    PutLittleEndian(at, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(at, static_cast<std::uint32_t>(height), 4);  // positive: the rows bottom-up
    PutLittleEndian(at, 1, 2);                                     // one plane
    PutLittleEndian(at, 24, 2);                                    // bits per pixel
    PutLittleEndian(at, 0, 4);                                     // not compressed
    PutLittleEndian(at, pixelBytes, 4);
    PutLittleEndian(at, static_cast<std::uint32_t>(rgb.dotsPerMeterX()), 4);
    PutLittleEndian(at, static_cast<std::uint32_t>(rgb.dotsPerMeterY()), 4);
    PutLittleEndian(at, 0, 4);  // no colour table
    PutLittleEndian(at, 0, 4);
    for (int y = height - 1; y >= 0; --y, at += rowBytes) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* out = reinterpret_cast<unsigned char*>(at);
        for (int x = 0; x < width; ++x, out += 3) {
            const QRgb pixel = pixels[x];
            out[0] = static_cast<unsigned char>(qBlue(pixel));
            out[1] = static_cast<unsigned char>(qGreen(pixel));
            out[2] = static_cast<unsigned char>(qRed(pixel));
        }
    }
}

void AddCrosswordFiles(AtomicFileSet& files, const std::filesystem::path& folder, const Grid& grid,
                       const QImage& cellPicture, const std::vector<std::string>& questionLines) {
    const PictureFonts fonts;
    QImage image = NewPictureSurface(grid);
    std::string bmp;  // one buffer for both pictures, so that its pages are taken once
    DrawPicture(image, cellPicture, fonts, false, grid);
    EncodeBmp(image, bmp);
    files.Add(folder / kFreePictureName, bmp);
    // The solved picture is drawn over the free one.
    DrawPicture(image, cellPicture, fonts, true, grid);
    EncodeBmp(image, bmp);
    files.Add(folder / kFillPictureName, bmp);
    files.Add(folder / kClueFileName, JoinLines(questionLines, true));
}

}  // namespace verdan
