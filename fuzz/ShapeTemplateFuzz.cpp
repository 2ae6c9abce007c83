// The template of a grid from another program (the ipuz import): for any
// shape of letter cells it either names a problem or gives a template that
// the reader takes back as the same grid, with exactly the shape's cells.
#include <cstdlib>

#include "core/Errors.h"
#include "core/ShapeTemplate.h"
#include "core/TemplateFile.h"
#include "fuzz/FuzzFile.h"

using namespace verdan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 2) return 0;
    LetterShape shape;
    shape.width = 1 + data[0] % kMaxGrid;
    shape.height = 1 + data[1] % kMaxGrid;
    size_t bit = 0;
    for (int y = 1; y <= shape.height; ++y)
        for (int x = 1; x <= shape.width; ++x, ++bit)
            shape.letter[x][y] = 2 + bit / 8 < size && (data[2 + bit / 8] >> (bit % 8)) & 1;
    const ShapedTemplate shaped = TemplateOfShape(shape);
    if (!shaped.problem.empty()) {
        if (!shaped.text.empty()) std::abort();
        return 0;
    }
    Grid read;
    try {
        ParseTemplate(shaped.text, "fuzz.shab", read);
    } catch (const UserError&) {
        std::abort();
    }
    for (int y = 0; y <= kMaxGrid; ++y)
        for (int x = 0; x <= kMaxGrid; ++x) {
            if (read.GridCodes[x][y] != shaped.grid.GridCodes[x][y]) std::abort();
            const int sx = x + shaped.left - 1, sy = y + shaped.top - 1;
            const bool inShape =
                read.InTemplate(x, y) && sx <= shape.width && sy <= shape.height && shape.letter[sx][sy];
            if (inShape != IsLetterCode(read.GridCodes[x][y])) std::abort();
        }
    return 0;
}
