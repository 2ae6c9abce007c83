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
// Domains are bit sets. For every crossing position of a slot the search
// counts the words of the domain with each letter there; removing a word
// lowers its counts, and a count that reaches zero takes the letter's words
// out of the crossing slot. Every removal goes on a trail, and undoing it
// raises the counts again, so nothing is recomputed on the way back.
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

    // Searches until every slot in the search has a word (true), or
    // `stopRequested` (polled every few steps) says so, or the fill of the
    // most slots has not grown for kMovesWithoutGain moves (false). When the
    // search proves that no complete fill exists, or has not found one after
    // kWorkBeforeMost of work, it turns to filling the most slots: it
    // takes a slot the best fill leaves empty and searches the slots around
    // it again with the rest fixed, so that it gets a word too, or, when
    // that fails, so that one of them gives its word up instead.
    // `bestImproved` gets BestFill's number of filled slots whenever it grows.
    bool Run(const std::function<bool()>& stopRequested, const std::function<void(int)>& bestImproved);

    // Whether Run proved that not every slot can have a word.
    bool ProvedIncomplete() const { return proved_; }

    // The best fill found so far, its slots without a word then filled one
    // by one in fill order where a word still fits: what the user gets.
    const SlotWords& BestFill() const { return bestFill_; }

private:
    struct Crossing {
        int position;
        int other;       // variable
        int otherIndex;  // the crossing's index among the other's crossings
        int constraint;  // index of its failure weight
    };
    struct Variable {
        int slot = 0;
        const LengthLexicon* lex = nullptr;
        size_t domain = 0;  // offsets into the shared arrays
        size_t initial = 0;
        size_t counts = 0;  // crossings × alphabet
        int size = 0;
        int word = kUnassigned;  // the word it is assigned, or kDropped
        std::vector<Crossing> crossings;
        std::vector<std::pair<int, int>> cells;  // (x, y) of each position
    };
    static constexpr int kUnassigned = -1;
    static constexpr int kDropped = -2;  // out of the search: left without a word

    // Words taken out of a domain: one block of it, with or without their
    // counts lowered one by one; or, as block kCountsSaved, the counts of
    // the variable before a recount, kept in savedCounts_ from `words` on.
    struct Removal {
        int variable;
        int block;
        WordBlock words;
        bool counted;
    };
    static constexpr int kCountsSaved = -1;
    // A letter that no word of the variable has any more at a crossing.
    struct LostLetter {
        int variable, crossing, letter;
    };
    struct Decision {
        int variable, word;
        size_t trailMark;
    };

    void AddVariable(const Grid& grid, int slot, const TSlot& s);
    void LinkCrossings();
    WordBlock* Domain(int v) { return blocks_.data() + vars_[v].domain; }
    const int* Counts(int v, int crossing) const {
        return counts_.data() + vars_[v].counts + static_cast<size_t>(crossing) * lexicon_.AlphabetSize();
    }
    bool Active(int v) const { return vars_[v].word == kUnassigned; }

    void TakeOut(int v, int b, WordBlock gone);
    void Recount(int v);
    bool Emptied(int v) const;
    template <typename Removed>
    bool Prune(int v, Removed&& removedInBlock);
    bool PruneLetter(int v, int crossing, int letter, bool keep);
    bool Propagate();
    bool Assign(int v, int w);
    bool Impose(int v, int w);
    bool RemoveEverywhere(int v, int w);
    bool Refute(int v, int w);
    void Undo(size_t mark);
    void Unassign(const Decision& d);
    int ChooseVariable() const;
    int ChooseWord(int v);
    int PreferNotAvoided(const WordBlock* set, const LengthLexicon& lex, FillRandom& random);
    bool Backtrack();
    void Restart();
    enum class Outcome { Filled, NoFill, GaveUp, Stopped };
    bool Reset();
    struct Budget {
        long long failures, work;
    };
    Outcome Search(Budget budget, const std::function<bool()>& stopRequested,
                   const std::function<void(int)>& bestImproved);
    Outcome Improve(const std::function<bool()>& stopRequested, const std::function<void(int)>& bestImproved);
    bool Poll(const std::function<bool()>& stopRequested, const std::function<void(int)>& bestImproved);
    void Around(int target, const std::vector<int>& current, std::vector<int>& around);
    void RecordBest();
    void UpdateBestFill(const std::function<void(int)>& bestImproved);
    SlotWords FillRemainder(const std::vector<int>& words);

    const FillLexicon& lexicon_;
    FillRandom random_;
    FillRandom remainderRandom_;
    std::vector<Variable> vars_;
    int slotCount_ = 0;
    std::vector<WordBlock> blocks_;  // domains and initial domains
    std::vector<int> counts_;        // per variable, crossing and letter: the words of the domain with it
    std::vector<int> weights_;
    std::vector<std::vector<int>> uses_;  // per length, per word
    std::vector<std::vector<int>> varsOfLength_;

    std::vector<Removal> trail_;
    std::vector<int> savedCounts_;
    std::vector<WordBlock> gone_;  // Prune's words to take out, per block
    std::vector<LostLetter> lost_;
    std::vector<Decision> decisions_;
    size_t rootMark_ = 0;
    int assigned_ = 0;

    long long failures_ = 0;
    long long restartAt_ = 0;
    int restarts_ = 0;

    bool avoidedAllowed_ = true;
    bool proved_ = false;
    std::vector<WordBlock> choice_;
    std::vector<double> letterWeights_;  // ChooseWord's: per crossing and letter
    std::vector<int> words_;             // its candidates
    std::vector<double> wordWeights_;    // and the running sum of their weights

    // Per variable, how the next Reset takes it: kUnassigned (searched),
    // kDropped (left out) or the word it is fixed to.
    std::vector<int> role_;
    bool gentle_ = false;  // the first run of the search
    long long steps_ = 0;
    long long work_ = 0;     // words taken out and put back, and counted afresh
    std::vector<int> best_;  // word per variable of the state with the most words
    int bestCount_ = -1;
    bool bestFillDue_ = false;  // best_ grew since bestFill_ was made from it
    SlotWords bestFill_;
};

}  // namespace verdan
