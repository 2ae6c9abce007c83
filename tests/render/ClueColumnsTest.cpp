// The clue blocks flowed into columns, on small columns of a PDF page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <numeric>

#include "render/ClueColumns.h"

namespace verdan {
namespace {

class ClueFlow : public ::testing::Test {
protected:
    ClueFlow() : buffer(&bytes), pdf(&buffer) {}

    ClueColumns Columns(const std::vector<ClueBlock>& blocks) const { return ClueColumns(blocks, 10, &pdf, kWidth); }

    // Columns of `heights` side by side on the first page, and two columns
    // of `further` on every page after it.
    static ColumnPlan Plan(const std::vector<double>& heights, double further = 1e6) {
        ColumnPlan plan;
        for (size_t i = 0; i < heights.size(); ++i) plan.first.emplace_back(i * 2 * kWidth, 0, kWidth, heights[i]);
        plan.further = {QRectF(0, 0, kWidth, further), QRectF(2 * kWidth, 0, kWidth, further)};
        return plan;
    }

    static constexpr double kWidth = 2000;  // device units of the 1200 dpi writer: 42 mm
    QByteArray bytes;
    QBuffer buffer;
    mutable QPdfWriter pdf;
};

const std::vector<ClueBlock> kTwoBlocks = {{"ПО ГОРИЗОНТАЛИ", {"1. Животное", "3. Река"}},
                                           {"ПО ВЕРТИКАЛИ", {"1. Вид", "2. Окно"}}};

// A heading that would fit at the bottom of a column without its first
// clue goes to the next column with it.
TEST_F(ClueFlow, AHeadingStaysWithItsFirstClue) {
    const ClueColumns columns = Columns(kTwoBlocks);
    const ClueColumns::Flow tall = columns.FlowInto(Plan({1e6}));
    ASSERT_EQ(tall.lines.size(), 6u);  // one line each
    // Room for the first block and the second heading, not for its clue.
    const double secondClueTop = tall.lines[4].origin.y();
    const ClueColumns::Flow flow = columns.FlowInto(Plan({secondClueTop + 1, 1e6}));
    ASSERT_EQ(flow.lines.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(flow.lines[i].origin.x(), 0) << i;
    EXPECT_EQ(flow.lines[3].origin.x(), 2 * kWidth);  // the heading
    EXPECT_EQ(flow.lines[4].origin.x(), 2 * kWidth);  // its first clue
    EXPECT_EQ(flow.pages, 1);
}

// A clue that fits in the next column moves there whole; one taller than
// any column is split line by line, every line placed once and in order,
// and on a new page its block's heading goes on with "(продолжение)".
TEST_F(ClueFlow, ALongClueIsSplitOnlyWhenNoColumnHoldsItAndLosesNoLine) {
    QString longQuestion = "1.";
    for (int i = 0; i < 400; ++i) longQuestion += " слово";
    const ClueColumns columns = Columns({{"ПО ГОРИЗОНТАЛИ", {"1. Коротко", longQuestion}}});
    const ClueColumns::Flow tall = columns.FlowInto(Plan({1e6}));
    const size_t lines = tall.lines.size();
    ASSERT_GT(lines, 20u);
    const double lineHeight = tall.lines[2].origin.y() - tall.lines[1].origin.y();

    const ClueColumns::Flow flow = columns.FlowInto(Plan({8.5 * lineHeight, 8.5 * lineHeight}, 10.5 * lineHeight));
    EXPECT_GT(flow.pages, 1);
    // The long clue starts under the short one rather than in a new column.
    EXPECT_EQ(flow.lines[2].origin.x(), 0);
    const int longText = tall.lines.back().text;
    std::vector<int> longLines;
    int headingsAgain = 0, headingLines = 0;
    for (const ClueColumns::PlacedLine& line : flow.lines) {
        if (line.text == longText) {
            longLines.push_back(line.line);
        } else if (line.text != tall.lines[0].text && line.text != tall.lines[1].text) {
            // the heading with "(продолжение)", at the top of a new page
            ++headingLines;
            if (line.line == 0) ++headingsAgain;
            EXPECT_GT(line.page, 0);
            EXPECT_EQ(line.origin.x(), 0);
        }
    }
    std::vector<int> inOrder(tall.lines.back().line + 1);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(longLines, inOrder);
    EXPECT_EQ(headingsAgain, flow.pages - 1);
    EXPECT_EQ(flow.lines.size(), lines + headingLines);
}

}  // namespace
}  // namespace verdan
