#include "render/Pictures.h"

#include <QPainter>
#include <cstdint>
#include <cstring>
#include <functional>

#include "core/Errors.h"
#include "core/Parallel.h"
#include "core/Slots.h"
#include "core/TextFile.h"
#include "render/Letters.h"

namespace verdan {
namespace {

// 96 dots per inch, so point sizes give the same pixels on every machine.
constexpr int kDotsPerMeter = 3780;
static_assert(kDotsPerMeter * 254 / 10000 == kPictureDotsPerInch);

constexpr std::size_t kBytesPerThread = 1 << 20;

void PutLittleEndian(char*& at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i, value >>= 8) *at++ = static_cast<char>(value & 0xFF);
}

// Runs rows(begin, end) over the image's rows, cut into parts of about a
// megabyte each, every part on a thread of its own.
void ForRowParts(const QImage& image, const std::function<void(int begin, int end)>& rows) {
    const auto height = static_cast<std::size_t>(image.height());
    const int parts = PartCount(height * static_cast<std::size_t>(image.bytesPerLine()), kBytesPerThread);
    RunParts(parts, [&](int part) {
        const PartRange range = PartOf(height, part, parts);
        rows(static_cast<int>(range.begin), static_cast<int>(range.end));
    });
}

// The 24-bit rows of an RGB32 image, bottom-up, each padded to whole 32-bit words with zeros.
void PutBmpRows(const QImage& rgb, char* pixelsBegin, std::size_t rowBytes, int begin, int end) {
    const int height = rgb.height();
    const int width = rgb.width();
    for (int y = begin; y < end; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* out = reinterpret_cast<unsigned char*>(pixelsBegin + static_cast<std::size_t>(height - 1 - y) * rowBytes);
        for (int x = 0; x < width; ++x, out += 3) {
            const QRgb pixel = pixels[x];
            out[0] = static_cast<unsigned char>(qBlue(pixel));
            out[1] = static_cast<unsigned char>(qGreen(pixel));
            out[2] = static_cast<unsigned char>(qRed(pixel));
        }
        std::memset(out, 0, rowBytes - static_cast<std::size_t>(width) * 3);
    }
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
    uchar* bits = image.bits();
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    ForRowParts(image, [&](int begin, int end) {
        std::memset(bits + rowBytes * static_cast<std::size_t>(begin), 0xFF,
                    rowBytes * static_cast<std::size_t>(end - begin));
    });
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

PictureBytes EncodeBmp(const QImage& image) {
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    constexpr std::uint32_t kHeaders = 14 + 40;  // the file header, then the info header
    const int width = rgb.width();
    const int height = rgb.height();
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;  // padded to whole 32-bit words
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * static_cast<size_t>(height));
    PictureBytes bmp{std::unique_ptr<char[]>(new char[kHeaders + pixelBytes]), kHeaders + pixelBytes};
    char* at = bmp.bytes.get();
    *at++ = 'B';
    *at++ = 'M';
    PutLittleEndian(at, kHeaders + pixelBytes, 4);
    PutLittleEndian(at, 0, 4);  // two reserved words
    PutLittleEndian(at, kHeaders, 4);
    PutLittleEndian(at, 40, 4);
    PutLittleEndian(at, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(at, static_cast<std::uint32_t>(height), 4);  // positive: the rows bottom-up
    PutLittleEndian(at, 1, 2);                                   // one plane
    PutLittleEndian(at, 24, 2);                                  // bits per pixel
    PutLittleEndian(at, 0, 4);                                   // not compressed
    PutLittleEndian(at, pixelBytes, 4);
    PutLittleEndian(at, static_cast<std::uint32_t>(rgb.dotsPerMeterX()), 4);
    PutLittleEndian(at, static_cast<std::uint32_t>(rgb.dotsPerMeterY()), 4);
    PutLittleEndian(at, 0, 4);  // no colour table
    PutLittleEndian(at, 0, 4);
    ForRowParts(rgb, [&](int begin, int end) { PutBmpRows(rgb, at, rowBytes, begin, end); });
    return bmp;
}

void AddCrosswordFiles(AtomicFileSet& files, const std::filesystem::path& folder, const Grid& grid,
                       const QImage& cellPicture, const PictureFonts& fonts,
                       const std::vector<std::string>& questionLines) {
    QImage image = NewPictureSurface(grid);
    DrawPicture(image, cellPicture, fonts, false, grid);
    const PictureBytes free = EncodeBmp(image);
    // The set is touched by one thread at a time: the writer's until Wait().
    BackgroundWork writeFree([&] { files.Add(folder / kFreePictureName, free.View()); });
    // The solved picture is drawn over the free one.
    DrawPicture(image, cellPicture, fonts, true, grid);
    const PictureBytes solved = EncodeBmp(image);
    writeFree.Wait();
    files.Add(folder / kFillPictureName, solved.View());
    files.Add(folder / kClueFileName, JoinLines(questionLines, true));
}

}  // namespace verdan
