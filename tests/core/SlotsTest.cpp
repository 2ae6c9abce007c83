#include <gtest/gtest.h>

#include <vector>

#include "core/Slots.h"

namespace verdan {
namespace {

// A grid from rows of codes, top row first.
Grid MakeGrid(const std::vector<std::vector<int>>& rows) {
    Grid g;
    g.GridHeight = static_cast<std::uint8_t>(rows.size());
    g.GridWidth = static_cast<std::uint8_t>(rows.front().size());
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            g.GridCodes[x + 1][y + 1] = rows[y][x];
            g.GridChars[x + 1][y + 1] = rows[y][x] ? kEmptyCell : kNoCell;
        }
    return g;
}

SlotList Extract(const Grid& g) {
    SlotList list;
    ExtractSlots(g, list);
    return list;
}

TEST(ExtractSlots, DoubleStartGivesTheVerticalSlotFirstAndOrderPutsTheLongerFirst) {
    SlotList list = Extract(MakeGrid({{2332, 1, 1}, {1, 0, 0}}));
    ASSERT_EQ(list.SlotCount, 3);
    ASSERT_EQ(list.Slots.size(), 3u);
    EXPECT_EQ(list.Slots[1], (TSlot{1, 1, 2, 3, 1}));
    EXPECT_EQ(list.Slots[2], (TSlot{1, 1, 3, 2, 1}));
    OrderSlots(list);
    EXPECT_EQ(list.Slots[1], (TSlot{1, 1, 3, 2, 1}));
    EXPECT_EQ(list.Slots[2], (TSlot{1, 1, 2, 3, 1}));
}

TEST(ExtractSlots, CrossingsCountSharedCellsByTheNeighbourOfTheFirstCell) {
    const struct {
        const char* name;
        std::vector<std::vector<int>> rows;
        std::vector<TSlot> expected;
    } cases[] = {
        {"crossing in a code-4 cell", {{0, 33, 0}, {23, 4, 1}, {0, 1, 0}}, {{2, 1, 3, 3, 1}, {1, 2, 3, 2, 1}}},
        {"horizontal start inside a vertical slot",
         {{33, 0, 0}, {23, 1, 1}, {1, 0, 0}},
         {{1, 1, 3, 3, 1}, {1, 2, 3, 2, 1}}},
        {"no crossing", {{22, 1}, {0, 0}, {22, 1}}, {{1, 1, 2, 2, 0}, {1, 3, 2, 2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SlotList list = Extract(MakeGrid(c.rows));
        EXPECT_EQ(std::vector<TSlot>(list.Slots.begin() + 1, list.Slots.end()), c.expected);
    }
}

TEST(OrderSlots, MoreCrossingsThenLongerThenScanOrder) {
    SlotList list;
    list.Slots = {{}, {1, 1, 3, 2, 0}, {1, 2, 5, 2, 1}, {1, 3, 3, 2, 1}, {1, 4, 5, 2, 1}, {1, 5, 3, 2, 0}};
    list.SlotCount = 6;
    OrderSlots(list);
    std::vector<int> rows;
    for (size_t i = 1; i < list.Slots.size(); ++i) rows.push_back(list.Slots[i].Row);
    EXPECT_EQ(rows, (std::vector<int>{2, 4, 3, 1, 5}));
}

TEST(ExtractSlots, TemplateWithoutStartsHasNoSlots) {
    SlotList list = Extract(MakeGrid({{0, 1}, {1, 0}}));
    EXPECT_EQ(list.SlotCount, 1);
    OrderSlots(list);
    EXPECT_EQ(list.Slots.size(), 1u);
}

TEST(NumberFirstCells, ScanOrderRowsFirstAndOneNumberForADoubleStart) {
    const auto numbers = NumberFirstCells(MakeGrid({{0, 0, 32}, {23, 1, 4}}));
    EXPECT_EQ(numbers[3][1], 1);
    EXPECT_EQ(numbers[1][2], 2);
    EXPECT_EQ(numbers[2][2], 0);
    const auto doubled =
        NumberFirstCells(MakeGrid({{2534, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}));
    EXPECT_EQ(doubled[1][1], 1);
}

TEST(CheckSlotsFit, RefusesSlotsBeyondTheEdgeAndMoreThan254Slots) {
    EXPECT_FALSE(CheckSlotsFit(MakeGrid({{2332, 1, 1}, {1, 0, 0}})));
    EXPECT_TRUE(CheckSlotsFit(MakeGrid({{2333, 1, 1}, {1, 0, 0}})));
    EXPECT_TRUE(CheckSlotsFit(MakeGrid({{0, 24, 1, 1}})));

    std::vector<std::vector<int>> dense(40, std::vector<int>(39));
    for (auto& row : dense)
        for (int x = 0; x + 1 < 39; x += 3) row[x] = 22, row[x + 1] = 1;
    const auto why = CheckSlotsFit(MakeGrid(dense));
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("254"), std::string::npos);
}

}  // namespace
}  // namespace verdan
