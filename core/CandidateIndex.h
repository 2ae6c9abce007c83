#pragma once
// The fill's index of candidate records: per word length, the records whose
// word has a given letter at a given position, so that a slot looks only at
// the shortest list its placed letters allow.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Grid.h"
#include "core/Slots.h"
#include "core/WordBase.h"

namespace verdan {

// Which lists an index builds: per word length, whether its records are
// indexed at all and, bit i of `positions`, whether letter i gets lists.
struct IndexedLetters {
    std::array<bool, kMaxWord - kMinWord + 1> lengths{};
    std::array<std::uint16_t, kMaxWord - kMinWord + 1> positions{};

    static IndexedLetters All();  // every length, every position
};

// What a fill of the grid's slots can use: the slots' lengths and, for each,
// the positions of the cells that can hold a letter when the slot's turn
// comes, those shared with another slot or already holding a letter.
IndexedLetters LettersOfSlots(const Grid& grid, const SlotList& slotList);

// The same answer as FindRecordByScan from an index over the words of the
// records at the start of the fill. Records may only turn into kTakenRecord
// afterwards (which never fits), so the index visits, in scan order, a
// superset of the records that can fit and tests each one like the scan.
// A slot of a length the index left out finds nothing; a letter at a
// position without lists only goes unused for the choice of the list.
class CandidateIndex {
public:
    // Built on several threads, one for every `recordsPerThread` records.
    static constexpr size_t kRecordsPerThread = 1 << 14;
    explicit CandidateIndex(const RecordList& BaseWords, const IndexedLetters& letters = IndexedLetters::All(),
                            size_t recordsPerThread = kRecordsPerThread);
    int Find(const Grid& grid, const TSlot& slot, const TBaseIndex& index, const RecordList& BaseWords, int s) const;
    // Every record, ascending, that fits the slot with `pattern` ("*" for a
    // free cell) in place of the slot's own letters; none for a pattern that
    // is not as long as the slot.
    std::vector<int> FindAll(const Grid& grid, const TSlot& slot, std::string_view pattern,
                             const RecordList& BaseWords) const;

private:
    static constexpr size_t kLengths = kMaxWord - kMinWord + 1;
    // Record indexes of the words of one length, ascending: all `count` of
    // them, and those with byte c at an indexed position i in byLetter,
    // between offsets[i * 256 + c] and offsets[i * 256 + c + 1].
    struct LengthGroup {
        std::uint16_t positions = 0;  // the indexed positions, as in IndexedLetters
        size_t count = 0;
        // All of them; none kept when they stand together, as in a section
        // the editor keeps: then they are first .. first + count - 1.
        std::unique_ptr<int[]> all;
        int first = 0;
        std::vector<int> offsets;  // L * 256 + 1 bounds into `byLetter`
        std::unique_ptr<int[]> byLetter;
    };
    // What one part of the records holds, per length (index length -
    // kMinWord): its records, the first and the last of them, and the
    // entries of each list (i * 256 + c); after TakeRoom, where the part's
    // own entries go.
    struct PartCounts {
        std::array<size_t, kLengths> records{};
        std::array<int, kLengths> first{};
        std::array<int, kLengths> last{};
        std::array<std::vector<int>, kLengths> lists;
    };
    static void TakeRoom(LengthGroup& g, size_t group, std::vector<PartCounts>& counts);
    // A run of record indexes, first .. first + count - 1, walked as a list
    // is (std::ranges::iota_view does not build with clang 14 and GCC 12's library).
    class RecordRun {
    public:
        class Iterator {
        public:
            explicit Iterator(int at) : at_(at) {}
            int operator*() const { return at_; }
            Iterator& operator++() {
                ++at_;
                return *this;
            }
            Iterator operator+(std::ptrdiff_t n) const { return Iterator(at_ + static_cast<int>(n)); }
            std::ptrdiff_t operator-(Iterator other) const { return at_ - other.at_; }
            bool operator==(const Iterator&) const = default;

        private:
            int at_;
        };
        RecordRun(int first, int count) : first_(first), count_(count) {}
        Iterator begin() const { return Iterator(first_); }
        Iterator end() const { return Iterator(first_ + count_); }

    private:
        int first_;
        int count_;
    };
    // Ascending record indexes: a list, or a run of records.
    using Candidates = std::variant<std::span<const int>, RecordRun>;
    // The shortest list of the slot's length that every record fitting `pattern` is on.
    Candidates ShortestList(int L, std::string_view pattern) const;
    std::vector<LengthGroup> groups_;  // index: length - kMinWord
};

}  // namespace verdan
