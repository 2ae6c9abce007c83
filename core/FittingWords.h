#pragma once
// The words the record editor offers for one record of a filled crossword:
// the records of a section that fit it as a fill's candidate would fit its
// slot (length, the letters fixed by filled crossing records, the letter
// rule of its cells), narrowed by the letters already typed. The fit itself
// is CandidateIndex::FindAll of the fill.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/Grid.h"
#include "core/RecordMasks.h"
#include "core/Slots.h"

namespace verdan {

// The slot of the record of `length` that starts at (x, y).
TSlot RecordSlot(int x, int y, RecordDirection direction, int length);

// The record's mask with the typed letters over its first positions;
// nullopt when more letters are typed than the mask has, or one disagrees
// with a fixed letter (no word can fit then).
std::optional<std::string> TypedPattern(std::string_view mask, std::string_view typed);

// The words that stand whole in the grid: the letters of every slot none of
// whose cells is empty.
std::unordered_set<std::string> GridWords(const Grid& grid, const SlotList& slotList);

}  // namespace verdan
