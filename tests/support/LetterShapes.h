#pragma once
// The letter cells of a loaded template as a shape, for redrawing it with
// the editor's rules (TemplateOfShape).
#include "core/Grid.h"
#include "core/ShapeTemplate.h"

namespace verdan::test {

inline LetterShape ShapeOf(const Grid& grid) {
    LetterShape shape;
    shape.width = grid.GridWidth;
    shape.height = grid.GridHeight;
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) shape.letter[x][y] = IsLetterCode(grid.GridCodes[x][y]);
    return shape;
}

}  // namespace verdan::test
