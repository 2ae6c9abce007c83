/*
 * Checks ReadTemplate by writing short byte strings to a temporary folder and reading them back
 * into a Grid. The first line gives the width; the values after it fill the grid row by row,
 * however they are separated, and the height follows from the number of complete rows they make.
 * Accepted input is judged by its cells or its height, refused input by the text of the UserError
 * and the grid it leaves behind. The Grid arrays are indexed [column][row], counting from 1.
 */
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/TemplateFile.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::TempDir;

Grid Load(const TempDir& dir, std::string_view bytes) {
    Grid g;
    ReadTemplate(dir.Write("t.shab", bytes), g);
    return g;
}

constexpr std::string_view kExample = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";

void ExpectExample(const Grid& g) {
    EXPECT_EQ(g.GridWidth, 3);
    EXPECT_EQ(g.GridHeight, 2);
    const int codes[2][3] = {{2332, 1, 1}, {1, 0, 0}};
    const char chars[2][3] = {{' ', ' ', ' '}, {' ', '0', '0'}};
    // The expected tables are row first from 0 while the grid is column first from 1, so cell (2,
    // 1) is compared with codes[0][1].
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 3; ++x) {
            EXPECT_EQ(g.GridCodes[x][y], codes[y - 1][x - 1]) << x << "," << y;
            EXPECT_EQ(g.GridChars[x][y], chars[y - 1][x - 1]) << x << "," << y;
        }
    // Column 0 and row 0 lie outside the template and must read like a cell without a letter.
    EXPECT_EQ(g.GridChars[0][1], '0');
    EXPECT_EQ(g.GridCodes[1][0], 0);
}

TEST(ReadTemplate, LayoutsOfTheSameValuesLoadAlike) {
    TempDir dir;
    for (std::string_view text :
         {kExample, std::string_view("3\r\n2332\r\n1\r\n1\r\n1\r\n0\r\n0\r\n"), std::string_view("3\r\n2332 1 1 1 0 0"),
          std::string_view("3 any text after the width\r\n2332\t1\t1\t\r\n1\t0\t0\t")}) {
        SCOPED_TRACE(std::string(text));
        ExpectExample(Load(dir, text));
    }
}

TEST(ReadTemplate, OneColumnTemplateGetsTheExtraRowOfItsFinalBlank) {
    TempDir dir;
    // The tab after the last value leaves a blank that counts as one more value, 0. At width 1
    // that is a complete row, so 32, 1 and the blank give height 3; in kExample, with width 3, it
    // is only part of a row and is dropped.
    const Grid g = Load(dir, "1\r\n32\t\r\n1\t");
    EXPECT_EQ(g.GridWidth, 1);
    EXPECT_EQ(g.GridHeight, 3);
    EXPECT_EQ(g.GridCodes[1][3], 0);
    EXPECT_EQ(g.GridChars[1][3], '0');
}

TEST(ReadTemplate, OneColumnTemplateOfFortyRowsLoads) {
    TempDir dir;
    std::string text = "1\r\n";
    for (int y = 1; y <= 40; ++y)
        text += (y == 1 ? "39" : y == 10 ? "39" : y <= 18 ? "1" : "0") + std::string("\t\r\n");
    // Without the last CR LF the text ends in a tab, whose blank would be row 41. The file must
    // still load, with 40 rows.
    text.resize(text.size() - 2);
    const Grid g = Load(dir, text);
    EXPECT_EQ(g.GridHeight, 40);
}

TEST(ReadTemplate, FortyFullRowsWithTheirFinalTabLoad) {
    TempDir dir;
    std::string text = "2\r\n";
    for (int y = 1; y <= 40; ++y) text += "0\t0\t\r\n";
    text.resize(text.size() - 2);
    EXPECT_EQ(Load(dir, text).GridHeight, 40);
}

TEST(ReadTemplate, FilesOutsideTheDataModelAreRefusedAndLeaveAnEmptyGrid) {
    TempDir dir;
    std::string tooTall = "1\r\n";
    // These 41 rows are followed by a real value, so the excess is more than the closing blank a
    // file of 40 rows may have.
    for (int y = 1; y <= 41; ++y) tooTall += "0\t\r\n";
    tooTall += "1";
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"empty file", "", "ширина"},
        {"width 0", "0\r\n", "от 1 до 40"},
        {"width 41", "41\r\n0", "от 1 до 40"},
        {"negative width", "-3\r\n0 0 0", "от 1 до 40"},
        {"width not a number", "abc\r\n0", "не является числом"},
        {"value not a number", "2\r\n22 1x\t", "не является числом"},
        {"too many rows", tooTall, "больше 40 строк"},
        {"unknown code", "2\r\n22\t7\t", "код клетки 7"},
        {"huge value", "2\r\n22\t99999999999999999999\t", "не является числом"},
        {"only a width", "3", "ни одной полной строки"},
        {"slot beyond the edge", "2\r\n23\t1\t", "выходит за край"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g;
        // A code left over from before the call: the checks after the refusal show that the reader
        // clears it.
        g.GridCodes[1][1] = 5;
        try {
            ReadTemplate(dir.Write("bad.shab", c.text), g);
            ADD_FAILURE() << "not refused";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.shab"), std::string::npos) << e.what();
        }
        EXPECT_EQ(g.GridCodes[1][1], 0);
        EXPECT_EQ(g.GridChars[1][1], '0');
    }
}

TEST(ReadTemplate, MissingFileIsRefusedWithItsPath) {
    TempDir dir;
    Grid g;
    try {
        ReadTemplate(dir / "none.shab", g);
        FAIL();
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("none.shab"), std::string::npos);
    }
}

}  // namespace
}  // namespace verdan
