#include "core/Slots.h"

#include <algorithm>

namespace verdan {
namespace {

bool CountsInHorizontalWalk(const Grid& g, const TSlot& s, std::int32_t c) {
    if (c >= 22 && c <= 29) return g.GridCodes[s.Col][s.Row - 1] != 0;
    return c == 4 || c >= 32;
}

bool CountsInVerticalWalk(const Grid& g, const TSlot& s, std::int32_t c) {
    if (c >= 32 && c <= 39) return g.GridCodes[s.Col - 1][s.Row] != 0;
    return c == 4 || c >= 2232 || (c >= 22 && c <= 29);
}

std::uint8_t CountCrossings(const Grid& g, const TSlot& s, bool horizontalWalk) {
    std::uint8_t n = 0;
    for (int k = 0; k < s.Length; ++k) {
        if (horizontalWalk)
            n += CountsInHorizontalWalk(g, s, g.GridCodes[s.Col + k][s.Row]);
        else
            n += CountsInVerticalWalk(g, s, g.GridCodes[s.Col][s.Row + k]);
    }
    return n;
}

TSlot MakeSlot(int x, int y, int length, int direction) {
    return TSlot{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(length),
                 static_cast<std::uint8_t>(direction), 0};
}

bool RunsBeyond(const Grid& g, int x, int y, int length, bool horizontal) {
    const int end = (horizontal ? x : y) + length - 1;
    return end > (horizontal ? g.GridWidth : g.GridHeight) || end > kMaxGrid;
}

}  // namespace

std::string SlotLimitText() { return "программа работает не более чем с " + std::to_string(kMaxSlots) + " словами"; }

std::optional<std::string> CheckSlotsInside(const Grid& g) {
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x) {
            const std::int32_t d = g.GridCodes[x][y];
            bool beyond = false;
            if (IsSingleStart(d))
                beyond = RunsBeyond(g, x, y, d % 10, d / 10 == kHorizontal);
            else if (d >= 2232)
                beyond = RunsBeyond(g, x, y, d % 10, false) || RunsBeyond(g, x, y, (d / 100) % 10, true);
            if (beyond)
                return "слово, которое начинается в клетке (" + std::to_string(x) + ", " + std::to_string(y) +
                       "), выходит за край шаблона.";
        }
    return std::nullopt;
}

std::optional<std::string> CheckSlotsFit(const Grid& g) {
    if (auto why = CheckSlotsInside(g)) return why;
    int slots = 0;
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x) slots += SlotsStartingAt(g.GridCodes[x][y]);
    if (slots > kMaxSlots) return "в шаблоне " + std::to_string(slots) + " слов, а " + SlotLimitText() + ".";
    return std::nullopt;
}

void ExtractSlots(const Grid& g, SlotList& list) {
    list.Reset();
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x) {
            const std::int32_t d = g.GridCodes[x][y];
            if (IsSingleStart(d)) {
                TSlot s = MakeSlot(x, y, d % 10, d / 10);
                s.Crossings = CountCrossings(g, s, s.Direction == kHorizontal);
                list.Slots.push_back(s);
            } else if (d >= 2232) {
                TSlot vertical = MakeSlot(x, y, d % 10, (d / 10) % 10);
                vertical.Crossings = CountCrossings(g, vertical, false);
                TSlot horizontal = MakeSlot(x, y, (d / 100) % 10, d / 1000);
                horizontal.Crossings = CountCrossings(g, horizontal, true);
                list.Slots.push_back(vertical);
                list.Slots.push_back(horizontal);
            }
        }
    list.SlotCount = static_cast<std::uint8_t>(list.Slots.size());
}

void OrderSlots(SlotList& list) {
    std::stable_sort(list.Slots.begin() + 1, list.Slots.end(), [](const TSlot& a, const TSlot& b) {
        if (a.Crossings != b.Crossings) return a.Crossings > b.Crossings;
        return a.Length > b.Length;
    });
}

CellNumbers NumberFirstCells(const Grid& g) {
    CellNumbers numbers{};
    int number = 1;
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x)
            if (IsFirstCell(g.GridCodes[x][y])) numbers[x][y] = number++;
    return numbers;
}

}  // namespace verdan
