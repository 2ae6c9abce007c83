#include "core/CandidateIndex.h"

#include <algorithm>
#include <string>

#include "core/Fill.h"

namespace verdan {
namespace {

constexpr int kByteValues = 256;
constexpr int kLengths = kMaxWord - kMinWord + 1;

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

bool Indexed(std::uint16_t positions, int i) { return (positions >> i & 1) != 0; }

// The indexed positions of one length, in ascending order.
struct PositionList {
    int count = 0;
    std::array<int, kMaxWord> at{};
};

PositionList PositionsOf(std::uint16_t positions, int L) {
    PositionList list;
    for (int i = 0; i < L; ++i)
        if (Indexed(positions, i)) list.at[list.count++] = i;
    return list;
}

}  // namespace

IndexedLetters IndexedLetters::All() {
    IndexedLetters all;
    all.lengths.fill(true);
    all.positions.fill((1u << kMaxWord) - 1);
    return all;
}

IndexedLetters LettersOfSlots(const Grid& grid, const SlotList& slotList) {
    const size_t slotEnd = std::min<size_t>(slotList.SlotCount, slotList.Slots.size());
    std::array<std::array<std::uint8_t, kMaxGrid + 1>, kMaxGrid + 1> slotsOnCell{};
    for (size_t k = 1; k < slotEnd; ++k) {
        const TSlot& slot = slotList.Slots[k];
        for (int i = 0; i < slot.Length; ++i) ++slotsOnCell[SlotCellX(slot, i)][SlotCellY(slot, i)];
    }
    IndexedLetters letters;
    for (size_t k = 1; k < slotEnd; ++k) {
        const TSlot& slot = slotList.Slots[k];
        letters.lengths[slot.Length - kMinWord] = true;
        for (int i = 0; i < slot.Length; ++i) {
            const int x = SlotCellX(slot, i);
            const int y = SlotCellY(slot, i);
            const char c = grid.GridChars[x][y];
            if (slotsOnCell[x][y] > 1 || (c != kEmptyCell && c != kNoCell))
                letters.positions[slot.Length - kMinWord] |= static_cast<std::uint16_t>(1u << i);
        }
    }
    return letters;
}

CandidateIndex::CandidateIndex(const std::vector<std::string_view>& BaseWords, const IndexedLetters& letters)
    : groups_(kLengths) {
    std::array<PositionList, kLengths> positions{};
    for (int L = kMinWord; L <= kMaxWord; ++L) {
        LengthGroup& g = groups_[L - kMinWord];
        if (!letters.lengths[L - kMinWord]) continue;
        g.positions = letters.positions[L - kMinWord] & static_cast<std::uint16_t>((1u << L) - 1);
        g.offsets.assign(L * kByteValues + 1, 0);
        positions[L - kMinWord] = PositionsOf(g.positions, L);
    }
    // One pass over the records: each group's record indexes, the letters of
    // its indexed positions back to back (the lists are then built from that
    // compact block, not from the record lines) and the length of every list.
    std::vector<std::string> blocks(kLengths);
    // Room for every record in each group: only the pages a group fills are
    // ever touched, and no group is copied as it grows.
    for (int L = kMinWord; L <= kMaxWord; ++L)
        if (letters.lengths[L - kMinWord]) {
            groups_[L - kMinWord].all.reserve(BaseWords.size());
            blocks[L - kMinWord].reserve(BaseWords.size() * static_cast<size_t>(positions[L - kMinWord].count));
        }
    for (int j = 0; j < static_cast<int>(BaseWords.size()); ++j) {
        const std::string_view word = RecordWord(BaseWords[j]);
        if (word.size() < kMinWord || word.size() > kMaxWord || !letters.lengths[word.size() - kMinWord]) continue;
        LengthGroup& g = groups_[word.size() - kMinWord];
        const PositionList& p = positions[word.size() - kMinWord];
        g.all.push_back(j);
        char indexed[kMaxWord];
        for (int k = 0; k < p.count; ++k) {
            indexed[k] = word[p.at[k]];
            ++g.offsets[p.at[k] * kByteValues + static_cast<unsigned char>(indexed[k]) + 1];
        }
        blocks[word.size() - kMinWord].append(indexed, static_cast<size_t>(p.count));
    }
    for (int L = kMinWord; L <= kMaxWord; ++L) {
        const PositionList& p = positions[L - kMinWord];
        if (letters.lengths[L - kMinWord]) FillLetterLists(groups_[L - kMinWord], blocks[L - kMinWord], p.at.data(), p.count);
    }
}

void CandidateIndex::FillLetterLists(LengthGroup& g, std::string_view letters, const int* positions, int count) {
    const auto p = static_cast<size_t>(count);
    const auto key = [&](size_t r, size_t k) {
        return positions[k] * kByteValues + static_cast<unsigned char>(letters[r * p + k]);
    };
    for (size_t k = 1; k < g.offsets.size(); ++k) g.offsets[k] += g.offsets[k - 1];
    // Not zeroed first: every entry is written below.
    g.byLetter.reset(new int[g.offsets.back()]);
    std::vector<int> next(g.offsets.begin(), g.offsets.end() - 1);
    // Two positions at a time: two lists grow at once, which hides the wait
    // on a list's end along the runs of equal letters of a sorted group, yet
    // few lists are open at a time, so that their ends stay in cache.
    for (size_t k = 0; k + 1 < p; k += 2)
        for (size_t r = 0; r < g.all.size(); ++r) {
            g.byLetter[next[key(r, k)]++] = g.all[r];
            g.byLetter[next[key(r, k + 1)]++] = g.all[r];
        }
    if (p % 2 != 0)
        for (size_t r = 0; r < g.all.size(); ++r) g.byLetter[next[key(r, p - 1)]++] = g.all[r];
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
        if (pattern[i] == '*' || !Indexed(g.positions, i)) continue;
        const int k = i * kByteValues + static_cast<unsigned char>(pattern[i]);
        const size_t size = g.offsets[k + 1] - g.offsets[k];
        if (size < shortest.size()) shortest = {g.byLetter.get() + g.offsets[k], size};
    }
    return shortest;
}

}  // namespace verdan
