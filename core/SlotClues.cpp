#include "core/SlotClues.h"

#include "core/ClueLines.h"
#include "core/Errors.h"
#include "core/Project.h"
#include "core/Slots.h"

namespace verdan {
namespace {

SlotClue FindSlotClue(const std::vector<std::string>& lines, int low, int high, int number, bool across) {
    const int line = FindClueLine(lines, low, high, number);
    if (line == 0)
        throw UserError("В списке вопросов нет вопроса " + std::to_string(number) +
                        (across ? " по горизонтали." : " по вертикали.") +
                        "\rСписок вопросов не подходит к сетке кроссворда.");
    return {number, ClueQuestion(lines[line])};
}

}  // namespace

SlotClues CluesOfSlots(const Grid& grid, const std::vector<std::string>& lines) {
    const CellNumbers numbers = NumberFirstCells(grid);
    const int H = CountHorizontalStarts(grid);
    const int last = static_cast<int>(lines.size()) - 1;
    SlotClues clues;
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) {
            const std::int32_t code = grid.GridCodes[x][y];
            const bool across = (IsSingleStart(code) && code / 10 == kHorizontal) || IsDoubleStart(code);
            const bool down = (IsSingleStart(code) && code / 10 == kVertical) || IsDoubleStart(code);
            if (across) clues.across.push_back(FindSlotClue(lines, 1, H, numbers[x][y], true));
            if (down) clues.down.push_back(FindSlotClue(lines, H + 4, last, numbers[x][y], false));
        }
    return clues;
}

int CountSlotsWithoutWord(const SlotClues& clues) {
    int count = 0;
    for (const auto* block : {&clues.across, &clues.down})
        for (const SlotClue& clue : *block) count += clue.question == "???";
    return count;
}

}  // namespace verdan
