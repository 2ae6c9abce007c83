/*
 * Checks the two bitmaps and the clue list saved for a crossword, down to single pixels and bytes.
 * The tests of saved files parse one small grid, put letters in it or leave it blank, commit the
 * files to a temporary folder and read them back from disk. The cell picture is made here in one
 * known colour, so ink is whatever differs from it. The BMP encoder and the fonts are compared
 * with Qt instead: the same image or texts go through Qt's own writer or text drawing, and both
 * results must be equal.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "core/Errors.h"
#include "core/TemplateFile.h"
#include "render/Pictures.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::TempDir;

// The alpha byte is FF because QImage::pixel returns opaque values for RGB32, and the tests
// compare all four bytes. The colour differs from the black of text and the white of the margin.
constexpr QRgb kCellColour = 0xFFC8E0F0;

// A plain 30 × 30 cell picture with a one-pixel black frame.
QImage CellPicture() {
    QImage cell(kPictureCell, kPictureCell, QImage::Format_RGB32);
    cell.fill(kCellColour);
    // Only the top row and the left column turn black; the other two edges keep the cell colour.
    for (int i = 0; i < kPictureCell; ++i) {
        cell.setPixel(i, 0, 0xFF000000);
        cell.setPixel(0, i, 0xFF000000);
    }
    return cell;
}

// 3 × 2: a horizontal slot of three cells crossing a vertical one of two in (1, 1).
Grid ThreeByTwo(const TempDir& dir) {
    Grid grid;
    // The first line gives the width, and each further line is a row with a tab after every code.
    // The zeros of the second row make (2, 2) and (3, 2) cells without a letter.
    ReadTemplate(dir.Write("t.shab", "3\r\n2332\t1\t1\t\r\n1\t0\t0\t"), grid);
    return grid;
}

// Writes КОТ across and КО down; the two words share the К in (1, 1), so four letters are enough.
// Only GridChars changes, the cell codes stay as parsed.
void PutLetters(Grid& grid) {
    grid.GridChars[1][1] = test::Cp("К")[0];
    grid.GridChars[2][1] = test::Cp("О")[0];
    grid.GridChars[3][1] = test::Cp("Т")[0];
    grid.GridChars[1][2] = test::Cp("О")[0];
}

QImage ReadPicture(const std::filesystem::path& file) {
    QImage image(QString::fromStdString(file.string()));
    // An ASSERT is not possible in a function that returns a value, so after a failed load the
    // caller goes on with a null image.
    EXPECT_FALSE(image.isNull()) << file;
    return image;
}

// QImage counts images of different formats as unequal, so both are brought to RGB32 before the
// pixels are compared.
bool SameImage(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Pixels of the cell's letter area that differ from the cell picture.
int InkInLetterArea(const QImage& picture, int x, int y) {
    int ink = 0;
    // The window is 20 × 14 pixels and clear of the frame and of the number's corner, which ends
    // at row 11 of the cell. For cell (1, 1) it covers x 36 to 55 and y 44 to 57.
    for (int py = 14; py < 28; ++py)
        for (int px = 6; px < 26; ++px)
            ink += picture.pixel(kPictureCell * x + px, kPictureCell * y + py) != kCellColour;
    return ink;
}

std::vector<std::string> Clues() {
    return {"head", test::Cp("1. *Домашний зверь*"), "d2", "d3", "d4", test::Cp("1. *Нуль*")};
}

// The files are gathered in one set and committed together. The fonts are loaded anew on each
// call, so saving twice also repeats that step.
std::filesystem::path Save(const TempDir& dir, const Grid& grid, const QImage& cell) {
    AtomicFileSet files;
    AddCrosswordFiles(files, dir.path(), grid, cell, PictureFonts(), Clues());
    files.Commit();
    return dir.path();
}

TEST(Pictures, SizeAndCellPlacesFollowTheGrid) {
    TempDir dir;
    Grid grid = ThreeByTwo(dir);
    PutLetters(grid);
    Save(dir, grid, CellPicture());
    for (const char* name : {kFreePictureName, kFillPictureName}) {
        const QImage picture = ReadPicture(dir / name);
        // A margin one cell wide surrounds the grid: (3 + 2) × 30 = 150 and (2 + 2) × 30 = 120.
        // Cell (x, y) therefore starts at pixel (30x, 30y).
        EXPECT_EQ(picture.size(), QSize(150, 120)) << name;
        EXPECT_EQ(picture.pixel(30, 30), 0xFF000000u) << "frame of cell (1, 1) at (30, 30)";
        EXPECT_EQ(picture.pixel(29, 29), 0xFFFFFFFFu) << "margin outside the grid";
        EXPECT_EQ(picture.pixel(31 + 60, 31 + 30), 0xFFFFFFFFu) << "cell (3, 2) is no letter cell";
        EXPECT_EQ(picture.pixel(31 + 30, 31 + 30), 0xFFFFFFFFu) << "cell (2, 2) is no letter cell";
        // Offset (10, 10) in the cell lies right of the number and above the letter area, so the
        // bare colour is expected in both pictures.
        EXPECT_EQ(picture.pixel(40, 70), kCellColour) << "cell (1, 2) shows the cell picture";
    }
}

TEST(Pictures, OnlyTheSolvedPictureShowsLetters) {
    TempDir dir;
    Grid grid = ThreeByTwo(dir);
    PutLetters(grid);
    Save(dir, grid, CellPicture());
    const QImage free = ReadPicture(dir / kFreePictureName);
    const QImage fill = ReadPicture(dir / kFillPictureName);
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}}) {
        EXPECT_EQ(InkInLetterArea(free, x, y), 0) << x << "," << y;
        // More than 10 of the 280 pixels is enough to show a letter without tying the test to the
        // shape of one font.
        EXPECT_GT(InkInLetterArea(fill, x, y), 10) << x << "," << y;
    }
    // The number of (1, 1) stands left of the letter in both pictures.
    const QRect number(30, 30, 9, 12);
    EXPECT_EQ(free.copy(number), fill.copy(number));
    // Without this check the equality above would also hold if neither picture had a number.
    EXPECT_FALSE(SameImage(free.copy(number), CellPicture().copy(0, 0, 9, 12)));
}

TEST(Pictures, AnEmptiedGridGivesTwoPicturesWithoutLetters) {
    TempDir dir;
    const Grid grid = ThreeByTwo(dir);  // letter cells hold ' '
    Save(dir, grid, CellPicture());
    EXPECT_TRUE(SameImage(ReadPicture(dir / kFreePictureName), ReadPicture(dir / kFillPictureName)));
}

TEST(Pictures, FilesAre24BitBitmapsAndTheClueListInCp1251) {
    TempDir dir;
    Grid grid = ThreeByTwo(dir);
    Save(dir, grid, CellPicture());
    const std::string bmp = test::ReadBytes(dir / kFreePictureName);
    ASSERT_GT(bmp.size(), 30u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Byte 28 of a BMP is the low byte of its bits per pixel: 14 bytes of file header, then offset
    // 14 in the info header.
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24);
    EXPECT_EQ(test::ReadBytes(dir / kClueFileName),
              test::Cp("head\r\n1. *Домашний зверь*\r\nd2\r\nd3\r\nd4\r\n1. *Нуль*\r\n"));
}

TEST(Pictures, DrawingTheSameGridTwiceGivesTheSameBytes) {
    TempDir a, b;
    Grid grid = ThreeByTwo(a);
    PutLetters(grid);
    Save(a, grid, CellPicture());
    Save(b, grid, CellPicture());
    for (const char* name : {kFreePictureName, kFillPictureName})
        EXPECT_EQ(test::ReadBytes(a / name), test::ReadBytes(b / name)) << name;
}

TEST(Pictures, AMissingOrBrokenCellPictureIsNamedInTheMessage) {
    TempDir dir;
    dir.Write("Panel/Panel_Big.bmp", "not a picture");
    for (const auto& file : {dir / "Panel/none.bmp", dir / "Panel/Panel_Big.bmp"}) {
        try {
            LoadCellPicture(file);
            // Reached only when the load returns normally; without it a picture accepted by
            // mistake would pass unnoticed.
            ADD_FAILURE() << "no error for " << file;
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

TEST(Pictures, AFolderThatCannotBeWrittenLeavesNoFileBehind) {
    TempDir dir;
    const Grid grid = ThreeByTwo(dir);
    AtomicFileSet files;
    // The error has to come while the files are being added, before any Commit, and the missing
    // folder must not be created on the way.
    EXPECT_THROW(AddCrosswordFiles(files, dir / "missing", grid, CellPicture(), PictureFonts(), Clues()), UserError);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// The bytes Qt's own BMP writer gives for the image.
std::string QtBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes.toStdString();
}

TEST(EncodeBmp, GivesTheBytesOfQtsBmpWriter) {
    // Every row padding (widths 1 to 4 and a picture's width), and an image of another format.
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(4, 5), QSize(5, 1), QSize(150, 120)}) {
        QImage image(size, QImage::Format_RGB32);
        // Red follows x, green y and blue their sum, so swapped channels or flipped rows change
        // the bytes: (1, 0) is 37, 0, 1 and (0, 1) is 0, 91, 1.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x + y) % 256));
        // The two resolutions differ, and this one changes with the width, so swapped or fixed
        // header values would show.
        image.setDotsPerMeterX(3780 + size.width());
        image.setDotsPerMeterY(2834);
        EXPECT_EQ(EncodeBmp(image).View(), QtBmp(image)) << size.width() << "x" << size.height();
        const QImage other = image.convertToFormat(QImage::Format_RGB888);
        EXPECT_EQ(EncodeBmp(other).View(), QtBmp(other)) << size.width() << "x" << size.height() << " RGB888";
    }
}

// What QPainter::drawText gives with the font resolved through Qt's font
// database: the reference for the fonts loaded from their files.
QImage DrawnByQFont(const QStringList& families, int points, const QStringList& texts) {
    QImage image(kPictureCell * 20, kPictureCell * 20, QImage::Format_RGB32);
    // 3780 dots per metre is 96 dpi. Qt turns point sizes into pixels by the resolution of the
    // image, so 13 points become about 17 pixels whatever the screen.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(kCellColour);
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setBold(true);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(font);
    // Text i goes to column i % 20 and row i / 20, so 45 is drawn at (159, 66). DrawnByPictureFont
    // must use the same places, or the images cannot match.
    for (int i = 0; i < texts.size(); ++i)
        painter.drawText(QRect(kPictureCell * (i % 20) + 9, kPictureCell * (i / 20) + 6, 120, 120),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texts[i]);
    return image;
}

QImage DrawnByPictureFont(const PictureFont& font, const QStringList& texts) {
    QImage image(kPictureCell * 20, kPictureCell * 20, QImage::Format_RGB32);
    image.fill(kCellColour);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (int i = 0; i < texts.size(); ++i)
        font.Write(painter, kPictureCell * (i % 20) + 9, kPictureCell * (i / 20) + 6, texts[i]);
    return image;
}

TEST(PictureFonts, DrawThePixelsOfDrawTextForEveryLetterAndNumber) {
    QStringList texts = {"G", "O", "S", "\n", "\r", "\f", "AV"};
    for (char16_t c = u'А'; c <= u'Я'; ++c) texts << QString(QChar(c));
    // With the 7 texts above and 32 letters this makes 293, which fits the 400 places of the
    // image.
    for (int n = 1; n <= 254; ++n) texts << QString::number(n);  // "11" is kerned
    const PictureFonts fonts;
    // The families and sizes given to Qt here and below must stay in step with the fonts
    // PictureFonts loads.
    EXPECT_EQ(DrawnByPictureFont(fonts.letters, texts),
              DrawnByQFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 13, texts));
    EXPECT_EQ(DrawnByPictureFont(fonts.numbers, texts),
              DrawnByQFont({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, 9, texts));
}

TEST(Pictures, TheShippedCellPictureLoads) {
    for (const char* name : {kBigCellPicture, kSmallCellPicture}) {
        // The path starts at the folder of the test program, so the result does not depend on the
        // working directory.
        const QImage cell =
            LoadCellPicture(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / name);
        EXPECT_FALSE(cell.isNull()) << name;
    }
}

}  // namespace
}  // namespace verdan
