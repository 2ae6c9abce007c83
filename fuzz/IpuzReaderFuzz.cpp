// The ipuz reader either refuses a file or gives a crossword the program can
// hold: a template that reads back as its grid, every cell a letter cell or
// not as the template says, letters a word may hold, and one clue line for
// each slot between the lines of Def.txt.
#include <cstdlib>

#include "core/ClueList.h"
#include "core/Errors.h"
#include "core/KeyFilters.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"
#include "exchange/Ipuz.h"
#include "fuzz/FuzzFile.h"

using namespace verdan;

namespace {

const std::vector<std::string> kDefLines = {"Def 1", "Def 2", "Def 3", "Def 4"};

void CheckCrossword(const IpuzCrossword& c) {
    Grid back;
    ReadTemplate(fuzz::WriteScratch("back.shab", c.templateText), back);
    if (back.GridWidth != c.grid.GridWidth || back.GridHeight != c.grid.GridHeight) std::abort();
    for (int y = 1; y <= c.grid.GridHeight; ++y)
        for (int x = 1; x <= c.grid.GridWidth; ++x) {
            if (back.GridCodes[x][y] != c.grid.GridCodes[x][y]) std::abort();
            const char solution = c.cells[x][y].Solution;
            if ((c.grid.GridChars[x][y] == kNoCell) != (solution == kNoCell)) std::abort();
            if (solution != kNoCell && solution != kNoSolution && FilterAnswerKey(solution) != solution) std::abort();
        }
    SlotList slots;
    ExtractSlots(c.grid, slots);
    if (c.clues.size() != kDefLines.size() + static_cast<size_t>(slots.SlotCount - 1)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto file = fuzz::WriteScratch("c.ipuz", fuzz::AsText(data, size));
    try {
        CheckCrossword(ReadIpuz(file, kDefLines, fuzz::kLimits));
    } catch (const UserError&) {
    }
    return 0;
}
