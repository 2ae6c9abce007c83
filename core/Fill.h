#pragma once
// Filling the slots of a template with records of a section: each slot in
// the order of OrderSlots, from a random start record of its length, takes
// the first record that fits; no backtracking, a record at most once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Grid.h"
#include "core/ProgramState.h"
#include "core/Slots.h"
#include "core/WordBase.h"

namespace verdan {

// The fill's pseudo-random generator. One seed gives one sequence, so a
// fill can be repeated exactly (tests, the batch tool).
class FillRandom {
public:
    explicit FillRandom(std::uint64_t seed) : engine_(seed) {}
    // Uniform in 0 .. n - 1; 0 for n <= 0. Every call advances the sequence.
    int Random(int n);

private:
    std::mt19937_64 engine_;
};

// A seed from the clock, one per fill.
std::uint64_t ClockSeed();

// What a taken record's line becomes in BaseWords (a view of static text).
inline constexpr std::string_view kTakenRecord = "#";

// Writes the word's L letters into GridChars along the slot (direction 2:
// to the right, otherwise downwards).
void PlaceWord(Grid& grid, int direction, int x, int y, std::string_view word, int L);

// The letter rule: "Ж З Ш Щ Ь Ю Я" stand only on cells whose code is 1.
bool LetterFitsCell(std::int32_t code, unsigned char letter);

// False when one of "Ж З Ш Щ Ь Ю Я" falls on a slot cell whose code is not 1.
bool CheckStartCellLetters(const Grid& grid, int direction, int x, int y, std::string_view word, int L);

// The slot's letters: "*" for a cell without a letter, else the letter.
std::string SlotPattern(const Grid& grid, const TSlot& slot);

// Whether `word` fits the slot whose pattern is `pattern`.
bool WordFits(const Grid& grid, const TSlot& slot, std::string_view pattern, std::string_view word);

// The start record of a slot of length L; draws also for an empty group.
int DrawStartRecord(const TBaseIndex& index, int L, FillRandom& random);

// The first record that fits, scanning s .. N - 1 and then start(L) .. s - 1;
// -1 when none does. The reference for CandidateIndex.
int FindRecordByScan(const Grid& grid, const TSlot& slot, const TBaseIndex& index,
                     const std::vector<std::string_view>& BaseWords, int s);

// The same answer as FindRecordByScan from an index over the words of the
// records at the start of the fill. Records may only turn into kTakenRecord
// afterwards (which never fits), so the index visits, in scan order, a
// superset of the records that can fit and tests each one like the scan.
class CandidateIndex {
public:
    explicit CandidateIndex(const std::vector<std::string_view>& BaseWords);
    int Find(const Grid& grid, const TSlot& slot, const TBaseIndex& index, const std::vector<std::string_view>& BaseWords,
             int s) const;
    // Every record, ascending, that fits the slot with `pattern` ("*" for a
    // free cell) in place of the slot's own letters; none for a pattern that
    // is not as long as the slot.
    std::vector<int> FindAll(const Grid& grid, const TSlot& slot, std::string_view pattern,
                             const std::vector<std::string_view>& BaseWords) const;

private:
    // Record indexes of the words of one length, ascending: all of them, and
    // those with byte c at position i in lists[i * 256 + c].
    struct LengthGroup {
        std::vector<int> all;
        std::vector<int> offsets;  // L * 256 + 1 bounds into `byLetter`
        std::unique_ptr<int[]> byLetter;
    };
    // From the list lengths in `offsets` and the group's words back to back.
    static void FillLetterLists(LengthGroup& g, std::string_view block, int L);
    // The shortest list of the slot's length that every record fitting `pattern` is on.
    std::span<const int> ShortestList(int L, std::string_view pattern) const;
    std::vector<LengthGroup> groups_;  // index: length - kMinWord
};

enum class CandidateSearch { Indexed, Scan };

struct FillOptions {
    std::uint64_t seed = 0;
    CandidateSearch search = CandidateSearch::Indexed;
    std::function<void()> afterSlot;  // called after every slot, e.g. to keep a window live
};

// The record line each slot got (entry 0 unused; nullopt: no word).
using SlotRecords = std::vector<std::optional<std::string_view>>;

// The clue list of a finished fill: every slot's clue line in fill order,
// both blocks sorted, between the lines of "Def.txt"; counts HorizClueCount.
std::vector<std::string> SlotClueList(const Grid& grid, const SlotList& slotList, const SlotRecords& records,
                                      std::vector<std::string> defLines, int& HorizClueCount);

// Steps of a fill after the section and "Def.txt" are read: BaseIndex and
// BaseWords from the section, FilledCount and HorizClueCount from 0, every
// slot filled into state.grid, BaseWords emptied. Returns the sorted clue
// list framed by the lines of "Def.txt".
std::vector<std::string> FillTemplate(ProgramState& state, SectionFile section, std::vector<std::string> defLines,
                                      const FillOptions& options);

}  // namespace verdan
