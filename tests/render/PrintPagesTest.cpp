// The printed crossword as PDF and SVG, read back with poppler-utils and an XML reader.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "core/TemplateFile.h"
#include "render/PrintPages.h"
#include "render/VectorGrid.h"
#include "tests/support/Poppler.h"
#include "tests/support/ShippedTemplates.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::FillShipped;
using test::FilledTemplate;
using test::PdfPageCount;
using test::PdfText;

FilledTemplate Shipped(const char* name) { return FillShipped(std::filesystem::path("Templates") / name); }

class PrintPages : public ::testing::Test {
protected:
    std::filesystem::path WritePdf(const FilledTemplate& f, const std::string& title = "Кроссворд") {
        return dir.Write("c.pdf", EncodePdf(MakePrintedCrossword(f.grid, f.clues, title)));
    }
    test::TempDir dir;
};

TEST_F(PrintPages, AFifteenByFifteenIsTwoA4PagesWithEmbeddedFontsAndEveryClueOnPageOne) {
    const FilledTemplate f = Shipped("Классический 15x15.shab");
    const auto pdf = WritePdf(f);
    EXPECT_EQ(PdfPageCount(pdf), 2);
    EXPECT_TRUE(test::IsA4(pdf));
    test::ExpectFontsEmbedded(pdf);
    test::ExpectEveryClue(PdfText(pdf, 1, 1), CluesOfSlots(f.grid, f.clues));
}

TEST_F(PrintPages, PageOneShowsNumbersOnlyAndTheLastPageTheLetters) {
    const FilledTemplate f = Shipped("Рамка 5x5.shab");
    const auto pdf = WritePdf(f, "Рамка");
    ASSERT_EQ(PdfPageCount(pdf), 2);
    std::string letters;
    for (int y = 1; y <= f.grid.GridHeight; ++y)
        for (int x = 1; x <= f.grid.GridWidth; ++x)
            if (IsLetterCode(f.grid.GridCodes[x][y]) && f.grid.GridChars[x][y] != kEmptyCell)
                letters += Cp1251ToUtf8(std::string(1, f.grid.GridChars[x][y]));
    ASSERT_FALSE(letters.empty());
    const QString page1 = QString::fromStdString(PdfText(pdf, 1, 1));
    const QString page2 = QString::fromStdString(PdfText(pdf, 2, 2));
    EXPECT_TRUE(page2.startsWith(QStringLiteral("Рамка — ответы"))) << page2.toStdString();
    // Everything of the grid on page 1 is numbers; the letters are on page 2.
    const QString grid1 = page1.section(QString::fromUtf8(kAcrossHeading), 0, 0);
    EXPECT_TRUE(QRegularExpression("^Рамка[\\d ]+$").match(grid1.trimmed()).hasMatch()) << grid1.toStdString();
    QString page2Letters = page2;
    page2Letters.remove(QRegularExpression("[\\d ]|Рамка — ответы"));
    EXPECT_EQ(page2Letters.size(), QString::fromStdString(letters).size());
}

TEST_F(PrintPages, CluesThatDoNotFitBesideTheBigGridGoOnToFurtherPagesBeforeTheSolution) {
    const FilledTemplate f = Shipped("Большой 40x40.shab");
    const auto pdf = WritePdf(f);
    const int pages = PdfPageCount(pdf);
    ASSERT_GT(pages, 2);
    const std::string clues = PdfText(pdf, 1, pages - 1);
    const SlotClues all = CluesOfSlots(f.grid, f.clues);
    EXPECT_NE(clues.find(kDownHeading), std::string::npos);
    EXPECT_NE(clues.find(std::to_string(all.down.back().number) + ". "), std::string::npos);
    EXPECT_NE(PdfText(pdf, pages, pages).find("ответы"), std::string::npos);
}

// The number box sits above the letter box in every cell size, and the
// fonts keep three digits and the widest capitals inside their boxes.
TEST(CellText, NumbersAndLettersHaveBoxesThatNeverOverlapAndFontsThatFitThem) {
    QByteArray sink;
    QBuffer buffer(&sink);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    for (const double cell : {40.0, 90.0, 250.0, 600.0}) {
        SCOPED_TRACE(cell);
        const CellTextLayout t = LayOutCellText(cell, &pdf);
        EXPECT_FALSE(t.numberBox.intersects(t.letterBox));
        EXPECT_TRUE(QRectF(0, 0, cell, cell).contains(t.numberBox.united(t.letterBox)));
        const QFontMetricsF numbers(t.numberFont, &pdf);
        EXPECT_LE(numbers.horizontalAdvance("888"), t.numberBox.width());
        EXPECT_LE(numbers.height(), t.numberBox.height());
        const QFontMetricsF letters(t.letterFont, &pdf);
        for (const QChar c : QStringLiteral("ЖМШЩЮФЫЙЁ")) EXPECT_LE(letters.horizontalAdvance(c), t.letterBox.width());
        EXPECT_LE(letters.height(), t.letterBox.height());
    }
}

TEST(SvgGrid, IsWellFormedXmlWithTheNumbersAndOnRequestTheLetters) {
    Grid grid;
    ParseTemplate("3\r\n2332\t1\t1\t\r\n1\t0\t0\t", "t.shab", grid);
    grid.GridChars[1][1] = test::Cp("К")[0];
    grid.GridChars[2][1] = test::Cp("О")[0];
    grid.GridChars[3][1] = test::Cp("Т")[0];
    for (const bool withLetters : {false, true}) {
        SCOPED_TRACE(withLetters);
        const std::string svg = EncodeSvg(grid, withLetters, "Кот");
        QXmlStreamReader xml(QByteArray::fromStdString(svg));
        QStringList texts;
        bool rootIsSvg = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QStringLiteral("svg")) rootIsSvg = true;
            if (xml.name() == QStringLiteral("text")) texts << xml.readElementText().trimmed();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(rootIsSvg);
        EXPECT_EQ(texts, withLetters ? QStringList({"1", "К", "О", "Т"}) : QStringList({"1"}));
        EXPECT_NE(svg.find("<title>Кот</title>"), std::string::npos);
    }
}

}  // namespace
}  // namespace verdan
