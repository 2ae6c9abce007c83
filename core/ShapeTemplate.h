#pragma once
// A crossword grid made by another program, known only by which of its cells
// hold letters, turned into a template as the template editor would draw it:
// its slots are the runs of two or more letter cells across and down, laid
// into the editor's field with the editor's own placement rules.
#include <string>

#include "core/Grid.h"

namespace verdan {

struct LetterShape {
    int width = 0;  // columns and rows, 1..kMaxGrid
    int height = 0;
    bool letter[kMaxGrid + 1][kMaxGrid + 1] = {};  // [x][y], 1-based; index 0 is no letter cell
};

struct ShapedTemplate {
    std::string problem;  // why no template can be drawn, Russian (UTF-8); empty when one can
    std::string text;     // the template file, as the editor writes it
    Grid grid;            // the template as ReadTemplate gives it
    int left = 1;         // the shape's column and row that become the template's (1, 1)
    int top = 1;
};

// Refuses (problem set) a shape without letter cells, a letter cell that
// belongs to no word of two letters or more, a word longer than 9 letters, a
// word the editor could not place beside its neighbours, and more slots
// than a template may hold. Cells are named by the shape's (x, y).
ShapedTemplate TemplateOfShape(const LetterShape& shape);

}  // namespace verdan
