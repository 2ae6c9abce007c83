#pragma once
// Word slots of a template: extraction from the start codes, their crossing
// counts, the fill order, and the numbers of the first cells.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Grid.h"

namespace verdan {

constexpr int kMaxSlots = 254;  // SlotCount (one more) must fit in a byte
constexpr std::uint8_t kHorizontal = 2;
constexpr std::uint8_t kVertical = 3;

struct TSlot {
    std::uint8_t Col = 0;
    std::uint8_t Row = 0;
    std::uint8_t Length = 0;
    std::uint8_t Direction = 0;
    std::uint8_t Crossings = 0;
    bool operator==(const TSlot&) const = default;
};
static_assert(sizeof(TSlot) == 5);

// The column and the row of the i-th cell (from 0) of a slot that starts in
// column x, row y and runs in `direction`; i = -1 and i = length give the
// cells just before and just after it.
inline int SlotCellX(int direction, int x, int i) { return direction == kHorizontal ? x + i : x; }
inline int SlotCellY(int direction, int y, int i) { return direction == kHorizontal ? y : y + i; }
inline int SlotCellX(const TSlot& slot, int i) { return SlotCellX(slot.Direction, slot.Col, i); }
inline int SlotCellY(const TSlot& slot, int i) { return SlotCellY(slot.Direction, slot.Row, i); }

// Entry 0 holds no slot; the slots are entries 1 .. SlotCount - 1.
struct SlotList {
    std::vector<TSlot> Slots{TSlot{}};
    std::uint8_t SlotCount = 1;

    // What ClearGrid leaves: entry 0 only; SlotCount keeps its value.
    void Reset() { Slots.assign(1, TSlot{}); }
};

// "программа работает не более чем с 254 словами": the limit, as every
// message about it names it.
std::string SlotLimitText();

// Why the grid's slots are outside the data model (more than 254 slots, or a
// slot running beyond the template), in Russian; nullopt when they fit.
std::optional<std::string> CheckSlotsFit(const Grid& grid);
// The first part of CheckSlotsFit: why a slot runs beyond the template.
std::optional<std::string> CheckSlotsInside(const Grid& grid);

// Fills `list` from the start codes in scan order and counts the crossings.
// Requires a grid that CheckSlotsFit accepts.
void ExtractSlots(const Grid& grid, SlotList& list);

// Stable order: more Crossings first, then greater Length, then scan order.
void OrderSlots(SlotList& list);

// The number of each first cell (code > 4), 1, 2, 3, … in scan order; 0 for
// every other cell. A double start has one number for both slots.
using CellNumbers = std::array<std::array<int, kMaxGrid + 1>, kMaxGrid + 1>;
CellNumbers NumberFirstCells(const Grid& grid);

}  // namespace verdan
