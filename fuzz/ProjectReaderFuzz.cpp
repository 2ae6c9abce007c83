// The project reader, in both variants, against a fixed 3 × 2 template:
// it refuses the file or yields cells that agree with the template.
#include <cstdlib>

#include "core/Errors.h"
#include "core/Project.h"
#include "fuzz/FuzzFile.h"

using namespace verdan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const auto templateFile = fuzz::WriteScratch("t.shab", "3\r\n2332\t1\t1\t\r\n1\t0\t0\t");
    fuzz::WriteScratch("Question.rtf", "1. *X*\r\n");
    const auto project =
        fuzz::WriteScratch("Main.cpr", templateFile.string() + "\r\n" + std::string(fuzz::AsText(data, size)));
    try {
        const LoadedProject p = ReadProject(project, fuzz::kLimits);
        for (int y = 1; y <= p.grid.GridHeight; ++y)
            for (int x = 1; x <= p.grid.GridWidth; ++x)
                if ((p.cells[x][y].Solution == kNoCell) != (p.grid.GridCodes[x][y] == 0)) std::abort();
        Grid grid = p.grid;
        PlaceProjectLetters(p.cells, grid);
        PlaceGameSolutions(p.cells, grid);
    } catch (const UserError&) {
    }
    return 0;
}
