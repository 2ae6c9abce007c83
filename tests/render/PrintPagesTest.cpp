// The printed crossword as PDF and SVG, read back with poppler-utils and an XML reader.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

#include "core/TemplateFile.h"
#include "render/PrintPages.h"
#include "render/VectorGrid.h"
#include "tests/support/PdfRaster.h"
#include "tests/support/Poppler.h"
#include "tests/support/ShippedTemplates.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::FilledTemplate;
using test::FillShipped;
using test::PdfPageCount;
using test::PdfText;

FilledTemplate Shipped(const char* name) { return FillShipped(std::filesystem::path("Templates") / name); }

constexpr double kPointsPerMm = 72 / 25.4;

class PrintPages : public ::testing::Test {
protected:
    std::filesystem::path WritePdf(const FilledTemplate& f, const std::string& title = "Кроссворд") {
        return WritePdf(f, CrosswordProperties{title, {}, {}});
    }
    std::filesystem::path WritePdf(const FilledTemplate& f, const CrosswordProperties& properties) {
        return dir.Write("c.pdf", EncodePdf(MakePrintedCrossword(f.grid, f.clues, properties)));
    }
    test::TempDir dir;
};

// The grid as drawn on a page, measured along the row of pixels just below
// the number 1: the cell size, the thinnest and thickest line, the row's ends.
struct GridDrawing {
    double cellMm = 0, thinnestPoints = 0, thickestPoints = 0, leftMm = 0, rightMm = 0;
};

GridDrawing MeasureGrid(const std::filesystem::path& pdf, int page) {
    const test::PdfPageWords words = test::PdfWords(pdf).at(page - 1);
    const auto one =
        std::find_if(words.words.begin(), words.words.end(), [](const test::PdfWord& w) { return w.text == "1"; });
    if (one == words.words.end()) {
        ADD_FAILURE() << "no number 1 on page " << page;
        return {};
    }
    const std::vector<test::DarkRun> runs = test::DarkRunsAcross(pdf, page, one->yMax + 0.6);
    GridDrawing d;
    if (runs.size() < 2) {
        ADD_FAILURE() << "no cell lines on page " << page;
        return d;
    }
    double cell = 1e9;
    int thinnest = runs.front().length, thickest = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) cell = std::min(cell, runs[i].Centre() - runs[i - 1].Centre());
        thinnest = std::min(thinnest, runs[i].length);
        thickest = std::max(thickest, runs[i].length);
    }
    d.cellMm = test::PixelsToMm(cell);
    d.thinnestPoints = test::PixelsToPoints(thinnest);
    d.thickestPoints = test::PixelsToPoints(thickest);
    d.leftMm = test::PixelsToMm(runs.front().start);
    d.rightMm = test::PixelsToMm(runs.back().start + runs.back().length);
    return d;
}

// The first words of the left (or right) column of a page, top to bottom.
std::string ColumnTop(const test::PdfPageWords& page, bool left, size_t count) {
    std::vector<test::PdfWord> words;
    for (const test::PdfWord& w : page.words)
        if ((w.xMin < page.width / 2) == left) words.push_back(w);
    std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
        return std::lround(a.yMax) != std::lround(b.yMax) ? a.yMax < b.yMax : a.xMin < b.xMin;
    });
    std::string text;
    for (size_t i = 0; i < std::min(count, words.size()); ++i) text += (i ? " " : "") + words[i].text;
    return text;
}

// The words of the grid on a page: the numbers above the first heading and the footer.
std::vector<test::PdfWord> GridNumbers(const test::PdfPageWords& page) {
    std::vector<test::PdfWord> numbers;
    for (const test::PdfWord& w : page.words) {
        if (w.text == "ПО") break;
        const bool digits = !w.text.empty() && std::all_of(w.text.begin(), w.text.end(), ::isdigit);
        if (digits && w.yMin < page.height - 15 * kPointsPerMm) numbers.push_back(w);
    }
    return numbers;
}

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

// Every shipped template at a puzzle book's size: cells of 5 to 10 mm, thin
// lines inside and a thicker frame of fixed widths, numbers of 5 pt or more
// (Liberation Sans's box is 1.1 times its size).
TEST_F(PrintPages, EveryShippedGridHasCellsOfFiveToTenMillimetresFixedLinesAndReadableNumbers) {
    for (const auto& file : test::ShippedTemplates()) {
        SCOPED_TRACE(file.string());
        const FilledTemplate f = FillShipped(file);
        const auto pdf = WritePdf(f);
        const GridDrawing d = MeasureGrid(pdf, 1);
        EXPECT_GE(d.cellMm, 4.95);
        EXPECT_LE(d.cellMm, 10.05);
        EXPECT_NEAR(d.thinnestPoints, 0.5, 0.2);
        EXPECT_NEAR(d.thickestPoints, 1.5, 0.25);
        const auto numbers = GridNumbers(test::PdfWords(pdf).front());
        ASSERT_FALSE(numbers.empty());
        for (const test::PdfWord& n : numbers) EXPECT_GE(n.Height(), 5.5) << n.text;
    }
}

TEST_F(PrintPages, ASmallGridIsCentredAtTenMillimetreCellsUnderItsTitleAndAuthor) {
    const auto pdf = WritePdf(Shipped("Рамка 5x5.shab"), CrosswordProperties{"Рамка", "И. Петров", "© 2027 И. Петров"});
    const GridDrawing d = MeasureGrid(pdf, 1);
    EXPECT_NEAR(d.cellMm, 10, 0.1);
    EXPECT_NEAR(d.leftMm + d.rightMm, 210, 1.0);  // as far from either edge of the A4 page
    const std::string page1 = PdfText(pdf, 1, 1);
    EXPECT_TRUE(page1.starts_with("Рамка И. Петров 1 ")) << page1;
    EXPECT_NE(page1.find("© 2027 И. Петров"), std::string::npos);
}

TEST_F(PrintPages, TheFortyByFortyGridHasAPageOfItsOwnAndEveryPageItsNumber) {
    const FilledTemplate f = Shipped("Большой 40x40.shab");
    const auto pdf = WritePdf(f);
    const std::vector<test::PdfPageWords> pages = test::PdfWords(pdf);
    ASSERT_GT(pages.size(), 3u);
    EXPECT_EQ(PdfText(pdf, 1, 1).find("ПО ГОРИЗОНТАЛИ"), std::string::npos);
    EXPECT_EQ(ColumnTop(pages[1], true, 3), "ПО ГОРИЗОНТАЛИ 1.");
    EXPECT_GE(MeasureGrid(pdf, 1).cellMm, 4.95);
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto& words = pages[i].words;
        const auto lowest =
            std::max_element(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.yMin < b.yMin; });
        ASSERT_NE(lowest, words.end());
        EXPECT_EQ(lowest->text, std::to_string(i + 1));
        EXPECT_GT(lowest->yMin, pages[i].height - 15 * kPointsPerMm);
        EXPECT_NEAR((lowest->xMin + lowest->xMax) / 2, pages[i].width / 2, 5);
    }
}

// Every clue page after the first starts with a heading: the block's own
// when it starts there, else the one going on with "(продолжение)".
TEST_F(PrintPages, AClueBlockGoingOnOverAPageBreakIsHeadedAgainThere) {
    const auto pages = test::PdfWords(WritePdf(Shipped("Большой 40x40.shab")));
    int continued = 0;
    for (size_t page = 2; page + 1 < pages.size(); ++page) {
        const std::string top = ColumnTop(pages[page], true, 3);
        SCOPED_TRACE(top);
        const bool across = top.starts_with("ПО ГОРИЗОНТАЛИ "), down = top.starts_with("ПО ВЕРТИКАЛИ ");
        ASSERT_TRUE(across || down);
        if (top.ends_with(" (продолжение)")) {
            ++continued;
        } else {
            EXPECT_TRUE(top.ends_with(" 1."));
        }
    }
    EXPECT_GT(continued, 0);
}

// A wide grid gets the landscape page, where its cells are larger; the clues go on portrait pages.
TEST_F(PrintPages, AWideGridIsPrintedLandscape) {
    std::string text = "40";
    for (int y = 1; y <= 9; ++y) {
        text += "\r\n";
        for (int x = 1; x <= 40; ++x) text += y % 2 == 0 || x % 10 == 0 ? "0\t" : x % 10 == 1 ? "29\t" : "1\t";
    }
    const FilledTemplate f = FillShipped(dir.Write("wide.shab", text));
    const auto pdf = WritePdf(f);
    const auto pages = test::PdfWords(pdf);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_GT(pages[0].width, pages[0].height);
    EXPECT_LT(pages[1].width, pages[1].height);
    EXPECT_GE(MeasureGrid(pdf, 1).cellMm, 7);
}

// A question longer than a whole column goes on in the next columns and
// pages: every word of it is printed, in order, and all the other clues too.
TEST_F(PrintPages, AClueTallerThanAColumnLosesNoText) {
    FilledTemplate f = Shipped("Рамка 5x5.shab");
    const SlotClues before = CluesOfSlots(f.grid, f.clues);
    std::string question;
    for (int i = 1; i <= 1500; ++i) question += (i > 1 ? " часть" : "часть") + std::to_string(i);
    const std::string first = std::to_string(before.across.front().number) + ". *";
    const auto line =
        std::find_if(f.clues.begin(), f.clues.end(), [&](const std::string& l) { return l.starts_with(first); });
    ASSERT_NE(line, f.clues.end());
    *line = first + test::Cp(question) + "*";
    const auto pdf = WritePdf(f);
    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    const std::string all = PdfText(pdf, 1, pages - 1);
    const QStringList parts = QString::fromStdString(all).split(' ').filter(QRegularExpression("^часть\\d+$"));
    ASSERT_EQ(parts.size(), 1500);
    for (int i = 0; i < parts.size(); ++i) ASSERT_EQ(parts[i], "часть" + QString::number(i + 1));
    SlotClues others = CluesOfSlots(f.grid, f.clues);
    others.across.erase(others.across.begin());  // its text is broken by the pages' headings
    test::ExpectEveryClue(all, others);
    // No line runs into the footer or off the page.
    const auto words = test::PdfWords(pdf);
    for (size_t p = 0; p + 1 < words.size(); ++p)
        for (const test::PdfWord& w : words[p].words) {
            if (w.text == std::to_string(p + 1)) continue;
            EXPECT_LT(w.yMax, words[p].height - 14 * kPointsPerMm) << w.text;
        }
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
