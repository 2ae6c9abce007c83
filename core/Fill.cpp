#include "core/Fill.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/ClueList.h"

namespace verdan {
namespace {

constexpr int kByteValues = 256;

bool IsRestrictedLetter(unsigned char c) {
    return c == 198 || c == 199 || c == 216 || c == 217 || c == 220 || c == 222 || c == 223;
}

// The i-th cell (from 0) of the slot that starts at (x, y).
int CellX(int direction, int x, int i) { return direction == kHorizontal ? x + i : x; }
int CellY(int direction, int y, int i) { return direction == kHorizontal ? y : y + i; }

// The first record of [begin, end) (ascending record indexes) that fits, in
// scan order: from s to the end, then from start(L) up to s.
template <typename Fits>
int FirstInScanOrder(const int* begin, const int* end, int groupStart, int s, Fits&& fits) {
    const int* from = std::lower_bound(begin, end, s);
    for (const int* it = from; it != end; ++it)
        if (fits(*it)) return *it;
    for (const int* it = std::lower_bound(begin, from, groupStart); it != from; ++it)
        if (fits(*it)) return *it;
    return -1;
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

void PlaceWord(Grid& grid, int direction, int x, int y, std::string_view word, int L) {
    for (int i = 0; i < L; ++i) grid.GridChars[CellX(direction, x, i)][CellY(direction, y, i)] = word[i];
}

bool LetterFitsCell(std::int32_t code, unsigned char letter) { return code == 1 || !IsRestrictedLetter(letter); }

bool CheckStartCellLetters(const Grid& grid, int direction, int x, int y, std::string_view word, int L) {
    for (int i = 0; i < L; ++i)
        if (!LetterFitsCell(grid.GridCodes[CellX(direction, x, i)][CellY(direction, y, i)],
                            static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

std::string SlotPattern(const Grid& grid, const TSlot& slot) {
    std::string pattern(slot.Length, '*');
    for (int i = 0; i < slot.Length; ++i) {
        const char c = grid.GridChars[CellX(slot.Direction, slot.Col, i)][CellY(slot.Direction, slot.Row, i)];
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

int FindRecordByScan(const Grid& grid, const TSlot& slot, const TBaseIndex& index,
                     const std::vector<std::string_view>& BaseWords, int s) {
    const std::string pattern = SlotPattern(grid, slot);
    const int n = static_cast<int>(BaseWords.size());
    const int groupStart = BaseIndexAt(index, slot.Length).start;
    for (int j = s; j < n; ++j)
        if (WordFits(grid, slot, pattern, RecordWord(BaseWords[j]))) return j;
    for (int j = groupStart; j < s; ++j)
        if (WordFits(grid, slot, pattern, RecordWord(BaseWords[j]))) return j;
    return -1;
}

CandidateIndex::CandidateIndex(const std::vector<std::string_view>& BaseWords) : groups_(kMaxWord - kMinWord + 1) {
    for (int L = kMinWord; L <= kMaxWord; ++L) groups_[L - kMinWord].offsets.assign(L * kByteValues + 1, 0);
    // One pass over the records: each group's record indexes, its words back
    // to back (the lists are then built from that compact block, not from
    // the record lines) and the length of every list.
    std::vector<std::string> blocks(groups_.size());
    for (int j = 0; j < static_cast<int>(BaseWords.size()); ++j) {
        const std::string_view word = RecordWord(BaseWords[j]);
        if (word.size() < kMinWord || word.size() > kMaxWord) continue;
        LengthGroup& g = groups_[word.size() - kMinWord];
        g.all.push_back(j);
        blocks[word.size() - kMinWord].append(word);
        for (size_t i = 0; i < word.size(); ++i) ++g.offsets[i * kByteValues + static_cast<unsigned char>(word[i]) + 1];
    }
    for (int L = kMinWord; L <= kMaxWord; ++L) FillLetterLists(groups_[L - kMinWord], blocks[L - kMinWord], L);
}

void CandidateIndex::FillLetterLists(LengthGroup& g, std::string_view block, int L) {
    const auto key = [&](size_t r, int i) { return i * kByteValues + static_cast<unsigned char>(block[r * L + i]); };
    for (size_t k = 1; k < g.offsets.size(); ++k) g.offsets[k] += g.offsets[k - 1];
    // Not zeroed first: every entry is written below.
    g.byLetter.reset(new int[g.offsets.back()]);
    std::vector<int> next(g.offsets.begin(), g.offsets.end() - 1);
    // Two positions at a time: two lists grow at once, which hides the wait
    // on a list's end along the runs of equal letters of a sorted group, yet
    // few lists are open at a time, so that their ends stay in cache.
    for (int i = 0; i + 1 < L; i += 2)
        for (size_t r = 0; r < g.all.size(); ++r) {
            g.byLetter[next[key(r, i)]++] = g.all[r];
            g.byLetter[next[key(r, i + 1)]++] = g.all[r];
        }
    if (L % 2 != 0)
        for (size_t r = 0; r < g.all.size(); ++r) g.byLetter[next[key(r, L - 1)]++] = g.all[r];
}

int CandidateIndex::Find(const Grid& grid, const TSlot& slot, const TBaseIndex& index,
                         const std::vector<std::string_view>& BaseWords, int s) const {
    const std::string pattern = SlotPattern(grid, slot);
    const std::span<const int> list = ShortestList(slot.Length, pattern);
    return FirstInScanOrder(list.data(), list.data() + list.size(), BaseIndexAt(index, slot.Length).start, s,
                            [&](int j) { return WordFits(grid, slot, pattern, RecordWord(BaseWords[j])); });
}

std::vector<int> CandidateIndex::FindAll(const Grid& grid, const TSlot& slot, std::string_view pattern,
                                         const std::vector<std::string_view>& BaseWords) const {
    std::vector<int> fitting;
    if (slot.Length < kMinWord || slot.Length > kMaxWord || pattern.size() != slot.Length) return fitting;
    for (const int j : ShortestList(slot.Length, pattern))
        if (WordFits(grid, slot, pattern, RecordWord(BaseWords[j]))) fitting.push_back(j);
    return fitting;
}

std::span<const int> CandidateIndex::ShortestList(int L, std::string_view pattern) const {
    const LengthGroup& g = groups_[L - kMinWord];
    std::span<const int> shortest(g.all);
    for (int i = 0; i < L; ++i) {
        if (pattern[i] == '*') continue;
        const int k = i * kByteValues + static_cast<unsigned char>(pattern[i]);
        const size_t size = g.offsets[k + 1] - g.offsets[k];
        if (size < shortest.size()) shortest = {g.byLetter.get() + g.offsets[k], size};
    }
    return shortest;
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
    // Views into the text that `section` keeps alive until the fill returns.
    state.BaseWords = std::move(section.records);
    state.FilledCount = 0;
    state.HorizClueCount = 0;
    FillRandom random(options.seed);
    std::optional<CandidateIndex> candidates;
    if (options.search == CandidateSearch::Indexed) candidates.emplace(state.BaseWords);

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
            state.BaseWords[taken] = kTakenRecord;
            ++state.FilledCount;
            PlaceWord(state.grid, slot.Direction, slot.Col, slot.Row, word, slot.Length);
        }
        if (options.afterSlot) options.afterSlot();
    }
    state.BaseWords.clear();
    state.BaseWords.shrink_to_fit();
    return SlotClueList(state.grid, state.slotList, records, std::move(defLines), state.HorizClueCount);
}

}  // namespace verdan
