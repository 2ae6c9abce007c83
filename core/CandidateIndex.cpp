#include "core/CandidateIndex.h"

#include <algorithm>
#include <string>

#include "core/Fill.h"
#include "core/Parallel.h"

namespace verdan {
namespace {

constexpr int kByteValues = 256;
constexpr int kPartsPerThread = 4;

// The first element of [first, last) (ascending) not below `value`, halving
// with the iterators' own arithmetic, which a list's and a RecordRun's have alike.
template <typename It>
It FirstNotBelow(It first, It last, int value) {
    auto count = last - first;
    while (count > 0) {
        const auto half = count / 2;
        const It middle = first + half;
        if (*middle < value) {
            first = middle + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

// The first record of `list` (ascending record indexes) that fits, in scan
// order: from s to the end, then from start(L) up to s.
template <typename List, typename Fits>
int FirstInScanOrder(const List& list, int groupStart, int s, Fits&& fits) {
    const auto from = FirstNotBelow(list.begin(), list.end(), s);
    for (auto it = from; it != list.end(); ++it)
        if (fits(*it)) return *it;
    for (auto it = FirstNotBelow(list.begin(), from, groupStart); it != from; ++it)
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

// The lists of one length from the records [records.begin, records.end) of
// `all` (or, without it, of the run from `first` on), whose indexed letters
// stand back to back in `block`: each record index goes to the place `next`
// gives for its list.
void FillLetterLists(const int* all, int first, int* byLetter, const char* block, const PositionList& positions,
                     PartRange records, std::vector<int>& next) {
    const auto p = static_cast<size_t>(positions.count);
    const auto record = [&](size_t r) { return all ? all[r] : first + static_cast<int>(r); };
    const auto list = [&](size_t r, size_t k) {
        return positions.at[k] * kByteValues + static_cast<unsigned char>(block[r * p + k]);
    };
    // Two positions at a time: two lists grow at once, which hides the wait
    // on a list's end along the runs of equal letters of a sorted group, yet
    // few lists are open at a time, so that their ends stay in cache.
    for (size_t k = 0; k + 1 < p; k += 2)
        for (size_t r = records.begin; r < records.end; ++r) {
            byLetter[next[list(r, k)]++] = record(r);
            byLetter[next[list(r, k + 1)]++] = record(r);
        }
    if (p % 2 != 0)
        for (size_t r = records.begin; r < records.end; ++r) byLetter[next[list(r, p - 1)]++] = record(r);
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

CandidateIndex::CandidateIndex(const RecordList& BaseWords, const IndexedLetters& letters, size_t recordsPerThread)
    : groups_(kLengths) {
    std::array<PositionList, kLengths> positions{};
    for (int L = kMinWord; L <= kMaxWord; ++L) {
        LengthGroup& g = groups_[L - kMinWord];
        if (!letters.lengths[L - kMinWord]) continue;
        g.positions = letters.positions[L - kMinWord] & static_cast<std::uint16_t>((1u << L) - 1);
        g.offsets.assign(L * kByteValues + 1, 0);
        positions[L - kMinWord] = PositionsOf(g.positions, L);
    }
    // The records are cut into parts, which a few threads take one after
    // another (a part of long words takes several times the work of one of
    // short words, so there are a few parts a thread), with two passes: the
    // first counts, per part, the records of each length and the entries of
    // each list; then every list gets room for the first part's entries,
    // then the next one's and so on, so that the second pass writes each list in
    // ascending record order, as one thread would. The second pass gathers
    // each record's indexed letters into a compact block beside `all` and
    // builds the part's share of the lists from it.
    const int threads = PartCount(BaseWords.size(), recordsPerThread);
    const int parts = threads == 1 ? 1 : threads * kPartsPerThread;
    std::vector<PartCounts> counts(static_cast<size_t>(parts));
    // Visits each record of the part whose length is indexed: (record, length - kMinWord, word).
    const auto forEachRecord = [&](int part, auto&& visit) {
        const PartRange range = PartOf(BaseWords.size(), part, parts);
        for (size_t j = range.begin; j < range.end; ++j) {
            const std::string_view word = RecordWord(BaseWords[j]);
            if (word.size() >= kMinWord && word.size() <= kMaxWord && letters.lengths[word.size() - kMinWord])
                visit(static_cast<int>(j), word.size() - kMinWord, word);
        }
    };
    // The list of byte c at position i: i * 256 + c.
    const auto forEachList = [&](size_t group, std::string_view word, auto&& visit) {
        const PositionList& p = positions[group];
        for (int k = 0; k < p.count; ++k) visit(p.at[k] * kByteValues + static_cast<unsigned char>(word[p.at[k]]));
    };
    RunParts(
        parts,
        [&](int part) {
            PartCounts& c = counts[part];
            for (int L = kMinWord; L <= kMaxWord; ++L)
                if (letters.lengths[L - kMinWord]) c.lists[L - kMinWord].assign(L * kByteValues, 0);
            forEachRecord(part, [&](int j, size_t group, std::string_view word) {
                if (c.records[group]++ == 0) c.first[group] = j;
                c.last[group] = j;
                forEachList(group, word, [&](int list) { ++c.lists[group][list]; });
            });
        },
        threads);
    std::array<std::unique_ptr<char[]>, kLengths> blocks;  // per group: the indexed letters of `all`, back to back
    for (size_t group = 0; group < groups_.size(); ++group)
        if (letters.lengths[group]) {
            TakeRoom(groups_[group], group, counts);
            blocks[group].reset(new char[groups_[group].count * static_cast<size_t>(positions[group].count)]);
        }
    RunParts(
        parts,
        [&](int part) {
            std::array<size_t, kLengths> next = counts[part].records;
            forEachRecord(part, [&](int j, size_t group, std::string_view word) {
                const size_t at = next[group]++;
                if (groups_[group].all) groups_[group].all[at] = j;
                const PositionList& p = positions[group];
                char* block = blocks[group].get() + at * static_cast<size_t>(p.count);
                for (int k = 0; k < p.count; ++k) block[k] = word[p.at[k]];
            });
            for (size_t group = 0; group < groups_.size(); ++group)
                if (letters.lengths[group])
                    FillLetterLists(groups_[group].all.get(), groups_[group].first, groups_[group].byLetter.get(),
                                    blocks[group].get(), positions[group], {counts[part].records[group], next[group]},
                                    counts[part].lists[group]);
        },
        threads);
}

// The part counts of the group become the places where each part's entries
// start; the group's memory is taken, its pages left to the parts' threads.
void CandidateIndex::TakeRoom(LengthGroup& g, size_t group, std::vector<PartCounts>& counts) {
    size_t records = 0;
    int last = -1;
    for (PartCounts& part : counts) {
        const size_t inPart = part.records[group];
        if (inPart == 0) continue;
        if (records == 0) g.first = part.first[group];
        last = part.last[group];
        part.records[group] = records;
        records += inPart;
    }
    g.count = records;
    if (static_cast<size_t>(last - g.first + 1) != records) g.all.reset(new int[records]);
    int entries = 0;
    for (size_t list = 0; list + 1 < g.offsets.size(); ++list) {
        g.offsets[list] = entries;
        for (PartCounts& part : counts) {
            const int inPart = part.lists[group][list];
            part.lists[group][list] = entries;
            entries += inPart;
        }
    }
    g.offsets.back() = entries;
    g.byLetter.reset(new int[static_cast<size_t>(entries)]);
}

int CandidateIndex::Find(const Grid& grid, const TSlot& slot, const TBaseIndex& index, const RecordList& BaseWords,
                         int s) const {
    const std::string pattern = SlotPattern(grid, slot);
    return std::visit(
        [&](const auto& list) {
            return FirstInScanOrder(list, BaseIndexAt(index, slot.Length).start, s,
                                    [&](int j) { return WordFits(grid, slot, pattern, RecordWord(BaseWords[j])); });
        },
        ShortestList(slot.Length, pattern));
}

std::vector<int> CandidateIndex::FindAll(const Grid& grid, const TSlot& slot, std::string_view pattern,
                                         const RecordList& BaseWords) const {
    std::vector<int> fitting;
    if (slot.Length < kMinWord || slot.Length > kMaxWord || pattern.size() != slot.Length) return fitting;
    std::visit(
        [&](const auto& list) {
            for (const int j : list)
                if (WordFits(grid, slot, pattern, RecordWord(BaseWords[j]))) fitting.push_back(j);
        },
        ShortestList(slot.Length, pattern));
    return fitting;
}

CandidateIndex::Candidates CandidateIndex::ShortestList(int L, std::string_view pattern) const {
    const LengthGroup& g = groups_[L - kMinWord];
    Candidates shortest = RecordRun(g.first, static_cast<int>(g.count));
    if (g.all) shortest = std::span<const int>(g.all.get(), g.count);
    size_t shortestSize = g.count;
    for (int i = 0; i < L; ++i) {
        if (pattern[i] == '*' || !Indexed(g.positions, i)) continue;
        const int k = i * kByteValues + static_cast<unsigned char>(pattern[i]);
        const size_t size = g.offsets[k + 1] - g.offsets[k];
        if (size < shortestSize) {
            shortest = std::span<const int>(g.byLetter.get() + g.offsets[k], size);
            shortestSize = size;
        }
    }
    return shortest;
}

}  // namespace verdan
