#include "core/FillSearch.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace verdan {
namespace {

constexpr int kStepsPerPoll = 64;
constexpr long long kNoLimit = 1LL << 62;
constexpr long long kRestartBase = 1024;  // failures of a run before a restart, times the Luby number
// The first run of the search draws its words more evenly than the later
// ones, and restarts sooner.
constexpr long long kGentleFailures = 128;
// The work (words taken out, put back or counted afresh) of the search for a
// complete fill before it turns to filling the most slots: about 2 s on the
// benchmarks' machine, some 15 times what the hardest grid they complete
// takes. Work, not failures: a failure on a grid of long words costs a
// hundred times one on a grid of short ones.
constexpr long long kWorkBeforeMost = 200'000'000;
// One move of that: the slots within this many crossings of an empty slot
// are searched again, with this many failures at most.
constexpr int kMoveRadius = 2;
constexpr long long kFailuresPerMove = 200;
// Moves in a row that fill no more slots before the search ends.
constexpr long long kMovesWithoutGain = 500;
// The weight of a word is the product of its crossing slots' counts of its
// letters to this power: in the gentle first run, and in the others.
constexpr double kGentlePower = 0.6;
constexpr double kPower = 4;
// Failures of the search without the avoided words before they are let in.
constexpr long long kFailuresBeforeAvoided = 20000;
// The greedy remainder draws from a sequence of its own, so that the search
// goes the same way whenever the best fill is made.
constexpr std::uint64_t kRemainderSequence = 0x9e3779b97f4a7c15u;

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, … for i = 1, 2, 3, …
long long Luby(long long i) {
    for (;;) {
        int k = 1;
        while ((1LL << k) - 1 < i) ++k;
        if ((1LL << k) - 1 == i) return 1LL << (k - 1);
        i -= (1LL << (k - 1)) - 1;
    }
}

}  // namespace

FillSearch::FillSearch(const Grid& grid, const SlotList& slotList, const FillLexicon& lexicon, std::uint64_t seed)
    : lexicon_(lexicon), random_(seed), remainderRandom_(seed ^ kRemainderSequence) {
    slotCount_ = static_cast<int>(std::min<size_t>(slotList.SlotCount, slotList.Slots.size()));
    varsOfLength_.resize(kMaxWord + 1);
    uses_.resize(kMaxWord + 1);
    for (int L = kMinWord; L <= kMaxWord; ++L) uses_[L].assign(lexicon.Of(L).WordCount(), 0);
    for (int i = 1; i < slotCount_; ++i) AddVariable(grid, i, slotList.Slots[i]);
    if (static_cast<int>(vars_.size()) < slotCount_ - 1) proved_ = true;  // a slot no word fits
    LinkCrossings();
    bestFill_.word.assign(std::max(slotCount_, 1), -1);
}

// The slot's words that fit its cells: the letter rule, and a letter that
// already stands in a cell.
void FillSearch::AddVariable(const Grid& grid, int slot, const TSlot& s) {
    if (s.Length < kMinWord || s.Length > kMaxWord) return;
    const LengthLexicon& lex = lexicon_.Of(s.Length);
    if (lex.WordCount() == 0) return;
    Variable v;
    v.slot = slot;
    v.lex = &lex;
    v.domain = blocks_.size();
    blocks_.resize(blocks_.size() + lex.Blocks(), 0);
    WordBlock* domain = blocks_.data() + v.domain;
    for (int w = 0; w < lex.WordCount(); ++w) AddWord(domain, w);
    for (int p = 0; p < s.Length; ++p) {
        const int x = SlotCellX(s, p), y = SlotCellY(s, p);
        v.cells.emplace_back(x, y);
        const char c = grid.GridChars[x][y];
        if (c != kNoCell && c != kEmptyCell) {
            const int a = lexicon_.LetterOf(static_cast<unsigned char>(c));
            if (a < 0)
                std::fill(domain, domain + lex.Blocks(), 0);
            else
                KeepWords(domain, lex.WithLetter(p, a), lex.Blocks());
        }
        for (int a = 0; a < lexicon_.AlphabetSize(); ++a)
            if (!LetterFitsCell(grid.GridCodes[x][y], lexicon_.LetterByte(a)))
                RemoveWords(domain, lex.WithLetter(p, a), lex.Blocks());
    }
    if (CountWords(domain, lex.Blocks()) == 0) {
        blocks_.resize(v.domain);
        return;
    }
    v.initial = blocks_.size();
    blocks_.insert(blocks_.end(), blocks_.begin() + v.domain, blocks_.begin() + v.domain + lex.Blocks());
    varsOfLength_[s.Length].push_back(static_cast<int>(vars_.size()));
    vars_.push_back(std::move(v));
}

// Every cell that two variables share becomes one constraint with one weight.
void FillSearch::LinkCrossings() {
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> byCell;  // cell -> (variable, position)
    for (int v = 0; v < static_cast<int>(vars_.size()); ++v)
        for (int p = 0; p < static_cast<int>(vars_[v].cells.size()); ++p) byCell[vars_[v].cells[p]].emplace_back(v, p);
    for (const auto& [cell, at] : byCell)
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j) {
                const int constraint = static_cast<int>(weights_.size());
                weights_.push_back(1);
                const auto [u, pu] = at[i];
                const auto [v, pv] = at[j];
                const int iu = static_cast<int>(vars_[u].crossings.size());
                const int iv = static_cast<int>(vars_[v].crossings.size());
                vars_[u].crossings.push_back({pu, v, iv, constraint});
                vars_[v].crossings.push_back({pv, u, iu, constraint});
            }
    for (Variable& v : vars_) {
        v.counts = counts_.size();
        counts_.resize(counts_.size() + v.crossings.size() * lexicon_.AlphabetSize());
    }
}

// Takes the words of `gone` (a piece of block b of the domain) out of the
// variable, with their letter counts; a count that reaches zero is a lost letter.
void FillSearch::TakeOut(int v, int b, WordBlock gone) {
    Variable& var = vars_[v];
    Domain(v)[b] &= ~gone;
    trail_.push_back({v, b, gone, true});
    var.size -= std::popcount(gone);
    work_ += std::popcount(gone);
    const int alphabet = lexicon_.AlphabetSize();
    int* counts = counts_.data() + var.counts;
    for (WordBlock m = gone; m != 0; m &= m - 1) {
        const int w = b * 64 + std::countr_zero(m);
        for (size_t c = 0; c < var.crossings.size(); ++c) {
            if (!Active(var.crossings[c].other)) continue;
            const int a = var.lex->LetterAt(w, var.crossings[c].position);
            if (--counts[c * alphabet + a] == 0) lost_.push_back({v, static_cast<int>(c), a});
        }
    }
}

// False when the variable has no word left.
bool FillSearch::Emptied(int v) const { return vars_[v].size == 0; }

// Takes the words of gone_ out of the variable and counts the letters of
// the words left afresh: cheaper than lowering the counts word by word when
// most words go. The counts before are kept on the trail.
void FillSearch::Recount(int v) {
    Variable& var = vars_[v];
    const int alphabet = lexicon_.AlphabetSize();
    const size_t n = var.crossings.size() * alphabet;
    int* counts = counts_.data() + var.counts;
    const size_t saved = savedCounts_.size();
    trail_.push_back({v, kCountsSaved, saved, false});
    savedCounts_.insert(savedCounts_.end(), counts, counts + n);
    WordBlock* domain = Domain(v);
    std::fill(counts, counts + n, 0);
    for (int b = 0; b < var.lex->Blocks(); ++b) {
        if (gone_[b] != 0) {
            domain[b] &= ~gone_[b];
            trail_.push_back({v, b, gone_[b], false});
            var.size -= std::popcount(gone_[b]);
        }
        for (WordBlock m = domain[b]; m != 0; m &= m - 1) {
            const int w = b * 64 + std::countr_zero(m);
            for (size_t c = 0; c < var.crossings.size(); ++c)
                ++counts[c * alphabet + var.lex->LetterAt(w, var.crossings[c].position)];
        }
    }
    work_ += var.size + var.lex->Blocks();
    const int* before = savedCounts_.data() + saved;
    for (size_t i = 0; i < n; ++i)
        if (before[i] > 0 && counts[i] == 0)
            lost_.push_back({v, static_cast<int>(i / alphabet), static_cast<int>(i % alphabet)});
}

template <typename Removed>
bool FillSearch::Prune(int v, Removed&& removedInBlock) {
    const WordBlock* domain = Domain(v);
    const int blocks = vars_[v].lex->Blocks();
    gone_.resize(blocks);
    int going = 0;
    for (int b = 0; b < blocks; ++b) going += std::popcount(gone_[b] = domain[b] & removedInBlock(b));
    if (going == 0) return true;
    if (2 * going > vars_[v].size)
        Recount(v);
    else
        for (int b = 0; b < blocks; ++b)
            if (gone_[b] != 0) TakeOut(v, b, gone_[b]);
    return !Emptied(v);
}

// Takes out the words with (keep: without) the letter at the crossing.
bool FillSearch::PruneLetter(int v, int crossing, int letter, bool keep) {
    const int have = Counts(v, crossing)[letter];
    if (keep ? have == vars_[v].size : have == 0) return true;
    const WordBlock* with = vars_[v].lex->WithLetter(vars_[v].crossings[crossing].position, letter);
    if (keep) return Prune(v, [&](int b) { return ~with[b]; });
    return Prune(v, [&](int b) { return with[b]; });
}

bool FillSearch::Propagate() {
    for (size_t head = 0; head < lost_.size(); ++head) {
        const LostLetter l = lost_[head];
        const Crossing& c = vars_[l.variable].crossings[l.crossing];
        if (!Active(c.other)) continue;
        if (!PruneLetter(c.other, c.otherIndex, l.letter, false)) {
            ++weights_[c.constraint];
            lost_.clear();
            return false;
        }
    }
    lost_.clear();
    return true;
}

// The crossing slots keep only the words with the assigned word's letters;
// the variable's own domain and counts stay as they were, since nothing
// reads them while it is assigned.
bool FillSearch::Assign(int v, int w) {
    Variable& var = vars_[v];
    var.word = w;
    ++assigned_;
    ++uses_[var.lex->Length()][w];
    return Impose(v, w);
}

// What the word of an assigned variable asks of the unassigned ones.
bool FillSearch::Impose(int v, int w) {
    const Variable& var = vars_[v];
    for (const Crossing& c : var.crossings) {
        if (!Active(c.other)) continue;
        if (!PruneLetter(c.other, c.otherIndex, var.lex->LetterAt(w, c.position), true)) {
            ++weights_[c.constraint];
            return false;
        }
    }
    return uses_[var.lex->Length()][w] < var.lex->RecordCount(w) || RemoveEverywhere(v, w);
}

// The word's records are all taken: no other slot may have it.
bool FillSearch::RemoveEverywhere(int v, int w) {
    for (int u : varsOfLength_[vars_[v].lex->Length()])
        if (u != v && Active(u) && HasWord(Domain(u), w) && !Refute(u, w)) return false;
    return true;
}

bool FillSearch::Refute(int v, int w) {
    TakeOut(v, w >> 6, WordBlock{1} << (w & 63));
    return !Emptied(v);
}

void FillSearch::Undo(size_t mark) {
    lost_.clear();
    const int alphabet = lexicon_.AlphabetSize();
    while (trail_.size() > mark) {
        const Removal r = trail_.back();
        trail_.pop_back();
        Variable& var = vars_[r.variable];
        int* counts = counts_.data() + var.counts;
        if (r.block == kCountsSaved) {
            std::copy(savedCounts_.begin() + r.words, savedCounts_.end(), counts);
            savedCounts_.resize(r.words);
            continue;
        }
        Domain(r.variable)[r.block] |= r.words;
        var.size += std::popcount(r.words);
        if (!r.counted) continue;
        work_ += std::popcount(r.words);
        for (WordBlock m = r.words; m != 0; m &= m - 1) {
            const int w = r.block * 64 + std::countr_zero(m);
            for (size_t c = 0; c < var.crossings.size(); ++c)
                if (Active(var.crossings[c].other))
                    ++counts[c * alphabet + var.lex->LetterAt(w, var.crossings[c].position)];
        }
    }
}

void FillSearch::Unassign(const Decision& d) {
    Variable& var = vars_[d.variable];
    --uses_[var.lex->Length()][d.word];
    var.word = kUnassigned;
    --assigned_;
}

// Smallest domain per failure weight of the crossings with unassigned slots.
int FillSearch::ChooseVariable() const {
    int best = -1;
    double bestScore = 0;
    for (int v = 0; v < static_cast<int>(vars_.size()); ++v) {
        const Variable& var = vars_[v];
        if (!Active(v)) continue;
        long long weight = 1;
        for (const Crossing& c : var.crossings)
            if (Active(c.other)) weight += weights_[c.constraint];
        const double score = static_cast<double>(var.size) / static_cast<double>(weight);
        if (best < 0 || score < bestScore) {
            best = v;
            bestScore = score;
        }
    }
    return best;
}

// A word of the domain drawn with a weight of the words it leaves to its
// crossing slots: the product of their counts of its letters, raised to a
// power. Until the first restart the power is small, so that every word
// stands a fair chance; a grid that needs restarts is hard, and from then
// on a word that leaves room to the rest is tried well before one that
// does not.
int FillSearch::ChooseWord(int v) {
    const Variable& var = vars_[v];
    const LengthLexicon& lex = *var.lex;
    const WordBlock* domain = Domain(v);
    const double power = gentle_ ? kGentlePower : kPower;
    const int alphabet = lexicon_.AlphabetSize();
    letterWeights_.assign(var.crossings.size() * alphabet, 1.0);
    for (size_t c = 0; c < var.crossings.size(); ++c)
        if (Active(var.crossings[c].other)) {
            const int* counts = Counts(var.crossings[c].other, var.crossings[c].otherIndex);
            for (int a = 0; a < alphabet; ++a) letterWeights_[c * alphabet + a] = std::pow(counts[a], power);
        }
    const bool skipAvoided = lexicon_.HasAvoided() && [&] {
        for (int b = 0; b < lex.Blocks(); ++b)
            if ((domain[b] & ~lex.Avoided()[b]) != 0) return true;
        return false;
    }();
    words_.clear();
    wordWeights_.clear();
    double total = 0;
    for (int b = 0; b < lex.Blocks(); ++b) {
        WordBlock m = domain[b];
        if (skipAvoided) m &= ~lex.Avoided()[b];
        for (; m != 0; m &= m - 1) {
            const int w = b * 64 + std::countr_zero(m);
            double weight = 1;
            for (size_t c = 0; c < var.crossings.size(); ++c)
                weight *= letterWeights_[c * alphabet + lex.LetterAt(w, var.crossings[c].position)];
            total += weight;
            words_.push_back(w);
            wordWeights_.push_back(total);
        }
    }
    const double at = total * (random_.Random(1 << 30) / double(1 << 30));
    const size_t i = std::upper_bound(wordWeights_.begin(), wordWeights_.end(), at) - wordWeights_.begin();
    return words_[std::min(i, words_.size() - 1)];
}

// A word drawn uniformly from the set, from its words that are not avoided
// while it has any; -1 for an empty set.
int FillSearch::PreferNotAvoided(const WordBlock* set, const LengthLexicon& lex, FillRandom& random) {
    if (lexicon_.HasAvoided()) {
        choice_.assign(set, set + lex.Blocks());
        RemoveWords(choice_.data(), lex.Avoided(), lex.Blocks());
        const int kept = CountWords(choice_.data(), lex.Blocks());
        if (kept > 0) return NthWord(choice_.data(), lex.Blocks(), random.Random(kept));
    }
    return NthWord(set, lex.Blocks(), random.Random(CountWords(set, lex.Blocks())));
}

// Undoes decisions until the refutation of one holds; false when none does.
bool FillSearch::Backtrack() {
    ++failures_;
    while (!decisions_.empty()) {
        const Decision d = decisions_.back();
        decisions_.pop_back();
        Undo(d.trailMark);
        Unassign(d);
        if (Refute(d.variable, d.word) && Propagate()) {
            if (decisions_.empty()) rootMark_ = trail_.size();  // proved for good: a restart keeps it
            return true;
        }
        ++failures_;
    }
    return false;
}

void FillSearch::Restart() {
    for (; !decisions_.empty(); decisions_.pop_back()) {
        Undo(decisions_.back().trailMark);
        Unassign(decisions_.back());
    }
    Undo(rootMark_);
    restartAt_ = failures_ + kRestartBase * Luby(++restarts_);
    gentle_ = false;
}

void FillSearch::RecordBest() {
    if (assigned_ <= bestCount_) return;
    bestCount_ = assigned_;
    best_.resize(vars_.size());
    for (size_t v = 0; v < vars_.size(); ++v) best_[v] = vars_[v].word;
    bestFillDue_ = true;
}

void FillSearch::UpdateBestFill(const std::function<void(int)>& bestImproved) {
    if (!bestFillDue_) return;
    bestFillDue_ = false;
    SlotWords fill = FillRemainder(best_);
    if (fill.filled <= bestFill_.filled) return;
    bestFill_ = std::move(fill);
    if (bestImproved) bestImproved(bestFill_.filled);
}

// Every slot in the search back to its words before the search, the fixed
// ones assigned their words, and arc consistency made again; false when
// that already leaves a slot without words.
bool FillSearch::Reset() {
    decisions_.clear();
    trail_.clear();
    savedCounts_.clear();
    lost_.clear();
    assigned_ = 0;
    for (int L = kMinWord; L <= kMaxWord; ++L) std::fill(uses_[L].begin(), uses_[L].end(), 0);
    std::fill(counts_.begin(), counts_.end(), 0);
    const int alphabet = lexicon_.AlphabetSize();
    for (int v = 0; v < static_cast<int>(vars_.size()); ++v) {
        Variable& var = vars_[v];
        if (role_[v] == kDropped) {
            var.word = kDropped;
            continue;
        }
        var.word = kUnassigned;
        if (role_[v] >= 0) continue;  // fixed: assigned below
        const int blocks = var.lex->Blocks();
        std::copy(blocks_.begin() + var.initial, blocks_.begin() + var.initial + blocks, Domain(v));
        if (!avoidedAllowed_) RemoveWords(Domain(v), var.lex->Avoided(), blocks);
        var.size = CountWords(Domain(v), blocks);
        int* counts = counts_.data() + var.counts;
        for (int b = 0; b < blocks; ++b)
            for (WordBlock m = Domain(v)[b]; m != 0; m &= m - 1)
                for (size_t c = 0; c < var.crossings.size(); ++c)
                    ++counts[c * alphabet + var.lex->LetterAt(b * 64 + std::countr_zero(m), var.crossings[c].position)];
        if (Emptied(v)) return false;
        for (size_t c = 0; c < var.crossings.size(); ++c)
            for (int a = 0; a < alphabet; ++a)
                if (counts[c * alphabet + a] == 0) lost_.push_back({v, static_cast<int>(c), a});
    }
    for (int v = 0; v < static_cast<int>(vars_.size()); ++v)
        if (role_[v] >= 0) {
            vars_[v].word = role_[v];
            ++assigned_;
            ++uses_[vars_[v].lex->Length()][role_[v]];
        }
    for (int v = 0; v < static_cast<int>(vars_.size()); ++v)
        if (role_[v] >= 0 && !Impose(v, role_[v])) return false;
    if (!Propagate()) return false;
    rootMark_ = trail_.size();
    return true;
}

// Searches from Reset on: Filled when every slot in the search has a word,
// NoFill when it proved that none exists, GaveUp when it has spent its
// budget, Stopped when `stopRequested` said so.
FillSearch::Outcome FillSearch::Search(Budget budget, const std::function<bool()>& stopRequested,
                                       const std::function<void(int)>& bestImproved) {
    const long long failureLimit = failures_ + budget.failures, workLimit = work_ + budget.work;
    restarts_ = 0;
    restartAt_ = failures_ + (gentle_ ? kGentleFailures : kRestartBase);
    if (!Reset()) return Outcome::NoFill;
    for (;;) {
        if (Poll(stopRequested, bestImproved)) return Outcome::Stopped;
        RecordBest();
        const int v = ChooseVariable();
        if (v < 0) return Outcome::Filled;
        const int w = ChooseWord(v);
        decisions_.push_back({v, w, trail_.size()});
        if (Assign(v, w) && Propagate()) continue;
        if (!Backtrack()) return Outcome::NoFill;
        if (failures_ >= failureLimit || work_ >= workLimit) return Outcome::GaveUp;
        if (failures_ >= restartAt_) Restart();
    }
}

// Counts a step; every few steps the best fill is brought up to date and
// the caller asked whether to stop.
bool FillSearch::Poll(const std::function<bool()>& stopRequested, const std::function<void(int)>& bestImproved) {
    if (++steps_ % kStepsPerPoll != 0) return false;
    UpdateBestFill(bestImproved);
    return stopRequested && stopRequested();
}

bool FillSearch::Run(const std::function<bool()>& stopRequested, const std::function<void(int)>& bestImproved) {
    role_.assign(vars_.size(), kUnassigned);
    Outcome outcome = Outcome::GaveUp;
    if (lexicon_.HasAvoided()) {
        avoidedAllowed_ = false;
        gentle_ = true;
        outcome = Search({kFailuresBeforeAvoided, kNoLimit}, stopRequested, bestImproved);
        avoidedAllowed_ = true;
    }
    if (outcome != Outcome::Filled && outcome != Outcome::Stopped) {
        gentle_ = !lexicon_.HasAvoided();
        outcome = Search({kNoLimit, kWorkBeforeMost}, stopRequested, bestImproved);
    }
    gentle_ = false;
    if (outcome == Outcome::NoFill) proved_ = true;
    if (outcome == Outcome::NoFill || outcome == Outcome::GaveUp) outcome = Improve(stopRequested, bestImproved);
    if (bestCount_ < 0) RecordBest();
    UpdateBestFill(bestImproved);
    return outcome == Outcome::Filled;
}

// Fills the most slots: takes the best fill so far and, again and again,
// a slot it leaves without a word, frees the slots around it and searches
// them with the rest fixed, so that the slot gets a word too; when that
// fails, one slot around it may lose its word instead, so that the fill
// moves on. Ends with every slot filled or when stopped.
FillSearch::Outcome FillSearch::Improve(const std::function<bool()>& stopRequested,
                                        const std::function<void(int)>& bestImproved) {
    UpdateBestFill(bestImproved);
    std::vector<int> current(vars_.size(), kDropped);
    for (size_t v = 0; v < vars_.size(); ++v)
        if (bestFill_.word[vars_[v].slot] >= 0) current[v] = bestFill_.word[vars_[v].slot];
    std::vector<int> empty, around;
    for (long long sinceGain = 0; sinceGain < kMovesWithoutGain; ++sinceGain) {
        if (Poll(stopRequested, bestImproved)) return Outcome::Stopped;
        empty.clear();
        for (int v = 0; v < static_cast<int>(vars_.size()); ++v)
            if (current[v] == kDropped) empty.push_back(v);
        if (empty.empty()) return Outcome::Filled;
        const int target = empty[random_.Random(static_cast<int>(empty.size()))];
        Around(target, current, around);
        for (int loser = -1;; loser = around[random_.Random(static_cast<int>(around.size()))]) {
            role_ = current;
            role_[target] = kUnassigned;
            for (int v : around) role_[v] = v == loser ? kDropped : kUnassigned;
            const Outcome outcome = Search({kFailuresPerMove, kNoLimit}, stopRequested, bestImproved);
            if (outcome == Outcome::Stopped) return outcome;
            if (outcome == Outcome::Filled) {
                for (size_t v = 0; v < vars_.size(); ++v) current[v] = vars_[v].word;
                if (loser < 0) sinceGain = 0;
                break;
            }
            if (loser >= 0 || around.empty()) break;
        }
    }
    return Outcome::GaveUp;
}

// The slots with a word within two crossings of the variable.
void FillSearch::Around(int target, const std::vector<int>& current, std::vector<int>& around) {
    around.clear();
    std::vector<int> ring = {target};
    for (int distance = 0; distance < kMoveRadius; ++distance) {
        std::vector<int> next;
        for (int v : ring)
            for (const Crossing& c : vars_[v].crossings)
                if (c.other != target && current[c.other] != kDropped &&
                    std::find(around.begin(), around.end(), c.other) == around.end()) {
                    around.push_back(c.other);
                    next.push_back(c.other);
                }
        ring = std::move(next);
    }
}

// The greedy rule over a state of the search: each slot without a word, in
// fill order, takes a word that fits the letters standing in its cells.
SlotWords FillSearch::FillRemainder(const std::vector<int>& words) {
    SlotWords result;
    result.word.assign(std::max(slotCount_, 1), -1);
    for (size_t v = 0; v < words.size(); ++v)
        if (words[v] >= 0) result.word[vars_[v].slot] = words[v];
    // Per length, the words that still have a record free.
    std::vector<std::vector<WordBlock>> available(kMaxWord + 1);
    std::vector<std::vector<int>> used(kMaxWord + 1);
    for (int L = kMinWord; L <= kMaxWord; ++L) {
        const LengthLexicon& lex = lexicon_.Of(L);
        available[L].assign(lex.Blocks(), 0);
        for (int w = 0; w < lex.WordCount(); ++w) AddWord(available[L].data(), w);
        used[L].assign(lex.WordCount(), 0);
    }
    int cell[kMaxGrid + 1][kMaxGrid + 1];
    std::fill(&cell[0][0], &cell[0][0] + (kMaxGrid + 1) * (kMaxGrid + 1), -1);
    const auto place = [&](const Variable& var, int w) {
        const LengthLexicon& lex = *var.lex;
        if (++used[lex.Length()][w] == lex.RecordCount(w)) RemoveWord(available[lex.Length()].data(), w);
        for (size_t p = 0; p < var.cells.size(); ++p)
            cell[var.cells[p].first][var.cells[p].second] = lex.LetterAt(w, static_cast<int>(p));
    };
    for (const Variable& var : vars_)
        if (result.word[var.slot] >= 0) place(var, result.word[var.slot]);

    std::vector<WordBlock> candidates;
    for (const Variable& var : vars_) {
        if (result.word[var.slot] >= 0) continue;
        const LengthLexicon& lex = *var.lex;
        candidates.assign(blocks_.begin() + var.initial, blocks_.begin() + var.initial + lex.Blocks());
        KeepWords(candidates.data(), available[lex.Length()].data(), lex.Blocks());
        for (size_t p = 0; p < var.cells.size(); ++p)
            if (const int a = cell[var.cells[p].first][var.cells[p].second]; a >= 0)
                KeepWords(candidates.data(), lex.WithLetter(static_cast<int>(p), a), lex.Blocks());
        const int w = PreferNotAvoided(candidates.data(), lex, remainderRandom_);
        if (w < 0) continue;
        result.word[var.slot] = w;
        place(var, w);
    }
    result.filled =
        static_cast<int>(std::count_if(result.word.begin(), result.word.end(), [](int w) { return w >= 0; }));
    return result;
}

}  // namespace verdan
