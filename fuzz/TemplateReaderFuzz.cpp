// The main window's template reader either refuses a file or yields a grid
// and slots inside the data model.
#include <cstdint>
#include <cstdlib>

#include "core/Errors.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"
#include "fuzz/FuzzFile.h"

using namespace verdan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto file = fuzz::WriteScratch("fuzz.shab", fuzz::AsText(data, size));
    Grid grid;
    try {
        ReadTemplate(file, grid, fuzz::kLimits);
    } catch (const UserError&) {
        for (int x = 0; x <= kMaxGrid; ++x)
            for (int y = 0; y <= kMaxGrid; ++y)
                if (grid.GridCodes[x][y] != 0 || grid.GridChars[x][y] != kNoCell) std::abort();
        return 0;
    }
    if (grid.GridWidth < 1 || grid.GridWidth > kMaxGrid || grid.GridHeight < 1 || grid.GridHeight > kMaxGrid)
        std::abort();
    SlotList list;
    ExtractSlots(grid, list);
    OrderSlots(list);
    if (list.Slots.size() != list.SlotCount || list.SlotCount > kMaxSlots + 1) std::abort();
    for (size_t i = 1; i < list.Slots.size(); ++i) {
        const TSlot& s = list.Slots[i];
        const int endX = s.Col + (s.Direction == kHorizontal ? s.Length - 1 : 0);
        const int endY = s.Row + (s.Direction == kHorizontal ? 0 : s.Length - 1);
        if (s.Length < 2 || s.Length > 9 || endX > grid.GridWidth || endY > grid.GridHeight) std::abort();
    }
    return 0;
}
