#pragma once
// Small fill inputs written in the test: a template as rows of cell codes,
// a section as (word, question) pairs in UTF-8.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ProgramState.h"
#include "core/Slots.h"
#include "core/WordBase.h"
#include "tests/support/TempDir.h"

namespace verdan::test {

// A loaded template: codes row by row, slots extracted and ordered.
inline ProgramState Loaded(const std::vector<std::vector<int>>& rows) {
    ProgramState state;
    Grid& g = state.grid;
    g.GridHeight = static_cast<std::uint8_t>(rows.size());
    g.GridWidth = static_cast<std::uint8_t>(rows[0].size());
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            g.GridCodes[x + 1][y + 1] = rows[y][x];
            g.GridChars[x + 1][y + 1] = rows[y][x] == 0 ? kNoCell : kEmptyCell;
        }
    ExtractSlots(g, state.slotList);
    OrderSlots(state.slotList);
    return state;
}

// A section of (word, question) pairs in UTF-8, grouped by length; the order
// inside a group is kept.
inline SectionFile Section(const std::vector<std::pair<std::string_view, std::string_view>>& records) {
    std::vector<std::string> lines;
    for (const auto& [word, question] : records) lines.push_back(JoinRecordLine(Cp(word), Cp(question)));
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return RecordWord(a).size() < RecordWord(b).size();
    });
    TBaseIndex index{};
    for (const auto& line : lines) ++BaseIndexAt(index, static_cast<int>(RecordWord(line).size())).count;
    for (int L = kMinWord + 1; L <= kMaxWord; ++L)
        BaseIndexAt(index, L).start = BaseIndexAt(index, L - 1).start + BaseIndexAt(index, L - 1).count;
    return SectionFile(index, lines);
}

}  // namespace verdan::test
