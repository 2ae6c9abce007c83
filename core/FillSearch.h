#pragma once
// The search behind the complete fill. Every slot is a variable whose
// domain is the set of words of its length that the letter rule allows;
// crossing cells tie the letters of two slots, and a word is used at most as
// often as records hold it. The search keeps arc consistency on the
// crossing cells, takes the slot with the smallest domain per failure
// weight of its crossings, tries a word drawn uniformly from its domain and
// restarts on a Luby schedule of failures, so that a grid that needs no
// backtracking never restarts. It counts steps and never reads a clock, so
// one seed gives one result unless it is stopped.
//
// Words of the lexicon's avoid list first stay out of every domain; they
// come in when that search proves that no fill exists without them, or
// after kFailuresBeforeAvoided failures, and then a slot still takes them
// only when its domain holds nothing else.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Fill.h"
#include "core/FillLexicon.h"
#include "core/Grid.h"
#include "core/Slots.h"
#include "core/WordSet.h"

namespace verdan {

// The word of every slot of a list (entry 0 unused), as an id of the
// lexicon of the slot's length; -1 for a slot without a word.
struct SlotWords {
    std::vector<int> word;
    int filled = 0;
};

class FillSearch {
public:
    // Slots whose length has no word the letter rule allows stay without a
    // word and out of the search.
    FillSearch(const Grid& grid, const SlotList& slotList, const FillLexicon& lexicon, std::uint64_t seed);

    // Searches until every slot in the search has a word (true) or
    // `stopRequested` (polled every few steps) says so (false). When the
    // search proves that no such fill exists, the slot whose words ran out
    // last leaves the search, which begins again without it: a crossword
    // that cannot be completed still gets its other slots filled, with arc
    // consistency as strong as before.
    // `bestImproved` gets the number of slots of the best state so far.
    bool Run(const std::function<bool()>& stopRequested, const std::function<void(int)>& bestImproved);

    // The best state found, its slots without a word then filled one by one
    // in fill order where a word still fits.
    SlotWords Best();

private:
    struct Crossing {
        int position;
        int other;          // variable
        int otherPosition;
        int constraint;     // index of its failure weight
    };
    struct Variable {
        int slot = 0;
        const LengthLexicon* lex = nullptr;
        size_t domain = 0;   // offsets into the shared arrays
        size_t initial = 0;
        size_t masks = 0;
        size_t hints = 0;
        int size = 0;
        int word = kUnassigned;  // the word it is assigned, or one of the two marks
        std::uint64_t savedAt = 0;
        std::vector<Crossing> crossings;
        std::vector<int> crossingPositions;
        std::vector<std::pair<int, int>> cells;  // (x, y) of each position
    };
    static constexpr int kUnassigned = -1;
    static constexpr int kDropped = -2;  // out of the search: no fill with it was found

    struct Saved {
        int variable, size, word;
        std::uint64_t savedAt;
    };
    struct Decision {
        int variable, word;
        size_t trailMark;
        std::uint64_t stamp;
    };

    void AddVariable(const Grid& grid, int slot, const TSlot& s);
    void LinkCrossings();
    WordBlock* Domain(int v) { return blocks_.data() + vars_[v].domain; }
    LetterSet* Masks(int v) { return masks_.data() + vars_[v].masks; }

    void Save(int v);
    void Restore(size_t mark);
    bool UpdateMasks(int v);
    void Enqueue(int v);
    bool Propagate();
    bool Revise(int from, const Crossing& c);
    bool Assign(int v, int w);
    bool Refute(int v, int w);
    bool RemoveEverywhere(int v, int w);
    bool Shrunk(int v);
    void Unuse(const Decision& d);
    int ChooseVariable() const;
    int ChooseWord(int v);
    int PreferNotAvoided(const WordBlock* set, const LengthLexicon& lex);
    bool Backtrack();
    void Restart();
    bool Reset();
    bool DropLastEmptied();
    void RecordBest(const std::function<void(int)>& bestImproved);
    void FillRemainder(SlotWords& result);

    const FillLexicon& lexicon_;
    FillRandom random_;
    std::vector<Variable> vars_;
    int slotCount_ = 0;
    std::vector<WordBlock> blocks_;       // domains and initial domains
    std::vector<LetterSet> masks_;        // letters each position's domain still holds
    std::vector<int> hints_;              // last block where a position's letter met the domain
    std::vector<int> weights_;
    std::vector<std::vector<int>> uses_;  // per length, per word
    std::vector<std::vector<int>> varsOfLength_;

    std::vector<Saved> trail_;
    std::vector<WordBlock> trailBlocks_;
    std::vector<LetterSet> trailMasks_;
    std::vector<Decision> decisions_;
    std::uint64_t stamp_ = 1;
    std::uint64_t stamps_ = 1;
    std::vector<int> queue_;
    std::vector<char> queued_;

    size_t rootMark_ = 0;
    std::uint64_t rootStamp_ = 1;
    long long failures_ = 0;
    long long restartAt_ = 0;
    int restarts_ = 0;

    bool avoidedAllowed_ = true;
    std::vector<WordBlock> choice_;

    int lastEmptied_ = -1;    // the variable whose words ran out last
    int dropped_ = 0;
    std::vector<int> best_;   // word per variable
    int bestCount_ = -1;
};

}  // namespace verdan
