#include "core/ShapeTemplate.h"

#include <gtest/gtest.h>

#include "core/TemplateFile.h"
#include "tests/support/LetterShapes.h"
#include "tests/support/ShippedTemplates.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

// A shape from rows of '#' (letter cell) and '.' (no cell).
LetterShape ShapeOf(const std::vector<std::string>& rows) {
    LetterShape shape;
    shape.height = static_cast<int>(rows.size());
    shape.width = static_cast<int>(rows.front().size());
    for (int y = 1; y <= shape.height; ++y)
        for (int x = 1; x <= shape.width; ++x) shape.letter[x][y] = rows[y - 1][x - 1] == '#';
    return shape;
}

using test::ShapeOf;

void ExpectSameGrid(const Grid& a, const Grid& b) {
    ASSERT_EQ(a.GridWidth, b.GridWidth);
    ASSERT_EQ(a.GridHeight, b.GridHeight);
    for (int y = 0; y <= kMaxGrid; ++y)
        for (int x = 0; x <= kMaxGrid; ++x) {
            ASSERT_EQ(a.GridCodes[x][y], b.GridCodes[x][y]) << x << "," << y;
            ASSERT_EQ(a.GridChars[x][y], b.GridChars[x][y]) << x << "," << y;
        }
}

TEST(ShapeTemplate, EveryShippedTemplateComesBackByteForByteFromItsLetterCells) {
    for (const auto& file : test::ShippedTemplates()) {
        SCOPED_TRACE(file.string());
        Grid grid;
        ReadTemplate(file, grid);
        const ShapedTemplate shaped = TemplateOfShape(ShapeOf(grid));
        ASSERT_EQ(shaped.problem, "");
        EXPECT_EQ(shaped.text, test::ReadBytes(file));
        ExpectSameGrid(shaped.grid, grid);
        EXPECT_EQ(shaped.left, 1);
        EXPECT_EQ(shaped.top, 1);
    }
}

TEST(ShapeTemplate, GivesTheEditorsCodesAndCropsEmptyBorderRowsAndColumns) {
    // A vertical word starting inside a horizontal one, a horizontal word on
    // the last cell of a vertical one, a double start, and an empty first
    // row and column around them.
    const ShapedTemplate shaped = TemplateOfShape(ShapeOf({
        ".....",
        ".###.",
        ".#.#.",
        ".#.##",
    }));
    ASSERT_EQ(shaped.problem, "");
    EXPECT_EQ(shaped.left, 2);
    EXPECT_EQ(shaped.top, 2);
    EXPECT_EQ(shaped.text, "4\r\n2333\t1\t33\t0\t\r\n1\t0\t1\t0\t\r\n1\t0\t22\t1\t");
    Grid read;
    ParseTemplate(shaped.text, "t.shab", read);
    ExpectSameGrid(shaped.grid, read);
}

TEST(ShapeTemplate, RefusesWhatTheProgramCannotHold) {
    LetterShape wide;
    wide.width = 41;
    wide.height = 1;
    std::vector<std::string> slotRows;  // 20 rows of 13 two-letter words
    for (int i = 0; i < 40; ++i) {
        std::string row(40, '.');
        for (int x = 0; i % 2 == 0 && x + 1 < 40; x += 3) row[x] = row[x + 1] = '#';
        slotRows.push_back(row);
    }
    const struct {
        const char* name;
        LetterShape shape;
        const char* problem;
    } cases[] = {
        {"over 40 columns", wide, "сетка 41 × 1 больше 40 × 40 клеток."},
        {"no letter cell", ShapeOf({"...", "..."}), "в сетке нет ни одной клетки для букв."},
        {"one-letter word", ShapeOf({"##.", "...", "..#"}),
         "слово из одной буквы в клетке (3, 3): слова бывают не короче 2 букв."},
        {"ten letters", ShapeOf({"##########"}),
         "слово в клетке (1, 1) по горизонтали длиной 10 букв: слова бывают не длиннее 9 букв."},
        {"side by side", ShapeOf({"##.", "##.", "..."}),
         "слово в клетке (2, 1) по вертикали стоит вплотную к другим словам: такую сетку нельзя нарисовать в редакторе "
         "шаблонов."},
        {"too many slots", ShapeOf(slotRows), "в шаблоне 260 слов, а программа работает не более чем с 254 словами."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapedTemplate shaped = TemplateOfShape(c.shape);
        EXPECT_EQ(shaped.problem, c.problem);
        EXPECT_EQ(shaped.text, "");
    }
}

}  // namespace
}  // namespace verdan
