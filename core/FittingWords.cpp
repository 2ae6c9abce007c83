#include "core/FittingWords.h"

#include <algorithm>

#include "core/Fill.h"

namespace verdan {

TSlot RecordSlot(int x, int y, RecordDirection direction, int length) {
    TSlot slot;
    slot.Col = static_cast<std::uint8_t>(x);
    slot.Row = static_cast<std::uint8_t>(y);
    slot.Length = static_cast<std::uint8_t>(length);
    slot.Direction = direction == RecordDirection::Horizontal ? kHorizontal : kVertical;
    return slot;
}

std::optional<std::string> TypedPattern(std::string_view mask, std::string_view typed) {
    if (typed.size() > mask.size()) return std::nullopt;
    std::string pattern(mask);
    for (size_t i = 0; i < typed.size(); ++i) {
        if (pattern[i] != '*' && pattern[i] != typed[i]) return std::nullopt;
        pattern[i] = typed[i];
    }
    return pattern;
}

std::unordered_set<std::string> GridWords(const Grid& grid, const SlotList& slotList) {
    std::unordered_set<std::string> words;
    const size_t end = std::min<size_t>(slotList.SlotCount, slotList.Slots.size());
    for (size_t i = 1; i < end; ++i) {
        const std::string letters = SlotPattern(grid, slotList.Slots[i]);
        if (letters.find('*') == std::string::npos) words.insert(letters);
    }
    return words;
}

}  // namespace verdan
