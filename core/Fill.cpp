#include "core/Fill.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/ClueList.h"

namespace verdan {
namespace {

bool IsRestrictedLetter(unsigned char c) {
    return c == 198 || c == 199 || c == 216 || c == 217 || c == 220 || c == 222 || c == 223;
}

}  // namespace

int FillRandom::Random(int n) {
    const std::uint64_t r = engine_() >> 32;
    return n <= 0 ? 0 : static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32);
}

std::uint64_t ClockSeed() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 21);
}

std::uint64_t DerivedSeed(std::uint64_t seed, std::uint64_t n) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * n;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void PlaceWord(Grid& grid, int direction, int x, int y, std::string_view word, int L) {
    for (int i = 0; i < L; ++i) grid.GridChars[SlotCellX(direction, x, i)][SlotCellY(direction, y, i)] = word[i];
}

bool LetterFitsCell(std::int32_t code, unsigned char letter) { return code == 1 || !IsRestrictedLetter(letter); }

bool CheckStartCellLetters(const Grid& grid, int direction, int x, int y, std::string_view word, int L) {
    for (int i = 0; i < L; ++i)
        if (!LetterFitsCell(grid.GridCodes[SlotCellX(direction, x, i)][SlotCellY(direction, y, i)],
                            static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

std::string SlotPattern(const Grid& grid, const TSlot& slot) {
    std::string pattern(slot.Length, '*');
    for (int i = 0; i < slot.Length; ++i) {
        const char c = grid.GridChars[SlotCellX(slot, i)][SlotCellY(slot, i)];
        if (c != kNoCell && c != kEmptyCell) pattern[i] = c;
    }
    return pattern;
}

bool WordFits(const Grid& grid, const TSlot& slot, std::string_view pattern, std::string_view word) {
    if (word.size() != slot.Length) return false;
    for (int i = 0; i < slot.Length; ++i)
        if (pattern[i] != '*' && pattern[i] != word[i]) return false;
    return CheckStartCellLetters(grid, slot.Direction, slot.Col, slot.Row, word, slot.Length);
}

int DrawStartRecord(const TBaseIndex& index, int L, FillRandom& random) {
    const auto& group = BaseIndexAt(index, L);
    if (L < kMaxWord) return group.start + random.Random(BaseIndexAt(index, L + 1).start - group.start - 1);
    return group.start + random.Random(group.count);
}

int FindRecordByScan(const Grid& grid, const TSlot& slot, const TBaseIndex& index, const RecordList& BaseWords, int s) {
    const std::string pattern = SlotPattern(grid, slot);
    const int n = static_cast<int>(BaseWords.size());
    const int groupStart = BaseIndexAt(index, slot.Length).start;
    for (int j = s; j < n; ++j)
        if (WordFits(grid, slot, pattern, RecordWord(BaseWords[j]))) return j;
    for (int j = groupStart; j < s; ++j)
        if (WordFits(grid, slot, pattern, RecordWord(BaseWords[j]))) return j;
    return -1;
}

std::vector<std::string> SlotClueList(const Grid& grid, const SlotList& slotList, const SlotRecords& records,
                                      std::vector<std::string> defLines, int& HorizClueCount) {
    std::vector<std::string> clueList = std::move(defLines);
    const CellNumbers numbers = NumberFirstCells(grid);
    HorizClueCount = 0;
    for (size_t i = 1; i < records.size(); ++i) {
        const TSlot& slot = slotList.Slots[i];
        AddClueLine(clueList, HorizClueCount, numbers, slot.Direction, slot.Col, slot.Row,
                    records[i] ? &*records[i] : nullptr);
    }
    SortClueBlocks(clueList, HorizClueCount);
    return clueList;
}

std::vector<std::string> FillTemplate(ProgramState& state, SectionFile section, std::vector<std::string> defLines,
                                      const FillOptions& options) {
    state.BaseIndex = section.BaseIndex;
    // Over the text that `section` keeps alive until the fill returns.
    state.BaseWords = std::move(section.records);
    state.FilledCount = 0;
    state.HorizClueCount = 0;
    FillRandom random(options.seed);
    std::optional<CandidateIndex> candidates;
    if (options.search == CandidateSearch::Indexed)
        candidates.emplace(state.BaseWords, LettersOfSlots(state.grid, state.slotList));

    const size_t slotEnd = std::min<size_t>(state.slotList.SlotCount, state.slotList.Slots.size());
    SlotRecords records(std::max<size_t>(slotEnd, 1));
    for (size_t i = 1; i < slotEnd; ++i) {
        const TSlot slot = state.slotList.Slots[i];
        const int s = DrawStartRecord(state.BaseIndex, slot.Length, random);
        int taken = -1;
        if (BaseIndexAt(state.BaseIndex, slot.Length).count != 0)
            taken = candidates ? candidates->Find(state.grid, slot, state.BaseIndex, state.BaseWords, s)
                               : FindRecordByScan(state.grid, slot, state.BaseIndex, state.BaseWords, s);
        if (taken >= 0) {
            records[i] = state.BaseWords[taken];
            const std::string_view word = RecordWord(state.BaseWords[taken]);
            state.BaseWords.Take(taken);
            ++state.FilledCount;
            PlaceWord(state.grid, slot.Direction, slot.Col, slot.Row, word, slot.Length);
        }
        if (options.afterSlot) options.afterSlot();
    }
    state.BaseWords.clear();
    return SlotClueList(state.grid, state.slotList, records, std::move(defLines), state.HorizClueCount);
}

}  // namespace verdan
