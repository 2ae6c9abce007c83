#pragma once
// Filling the slots of a template with records of a section: each slot in
// the order of OrderSlots, from a random start record of its length, takes
// the first record that fits; no backtracking, a record at most once.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/CandidateIndex.h"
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

// The n-th seed derived from `seed`: its bits well mixed, so that seeds
// derived from neighbouring seeds or for neighbouring n share no pattern.
std::uint64_t DerivedSeed(std::uint64_t seed, std::uint64_t n);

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
int FindRecordByScan(const Grid& grid, const TSlot& slot, const TBaseIndex& index, const RecordList& BaseWords, int s);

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
