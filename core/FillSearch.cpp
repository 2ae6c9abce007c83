#include "core/FillSearch.h"

#include <algorithm>
#include <array>
#include <map>

namespace verdan {
namespace {

constexpr int kStepsPerPoll = 64;
constexpr long long kRestartBase = 512;  // failures of the first run before a restart
// Failures of the search without the avoided words before they are let in.
constexpr long long kFailuresBeforeAvoided = 20000;

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, … for i = 1, 2, 3, …
long long Luby(long long i) {
    for (;;) {
        int k = 1;
        while ((1LL << k) - 1 < i) ++k;
        if ((1LL << k) - 1 == i) return 1LL << (k - 1);
        i -= (1LL << (k - 1)) - 1;
    }
}

int CellX(const TSlot& s, int i) { return s.Direction == kHorizontal ? s.Col + i : s.Col; }
int CellY(const TSlot& s, int i) { return s.Direction == kHorizontal ? s.Row : s.Row + i; }

}  // namespace

FillSearch::FillSearch(const Grid& grid, const SlotList& slotList, const FillLexicon& lexicon, std::uint64_t seed)
    : lexicon_(lexicon), random_(seed) {
    slotCount_ = static_cast<int>(std::min<size_t>(slotList.SlotCount, slotList.Slots.size()));
    varsOfLength_.resize(kMaxWord + 1);
    uses_.resize(kMaxWord + 1);
    for (int L = kMinWord; L <= kMaxWord; ++L) uses_[L].assign(lexicon.Of(L).WordCount(), 0);
    for (int i = 1; i < slotCount_; ++i) AddVariable(grid, i, slotList.Slots[i]);
    LinkCrossings();
    queued_.assign(vars_.size(), 0);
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
        const int x = CellX(s, p), y = CellY(s, p);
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
    v.size = CountWords(domain, lex.Blocks());
    if (v.size == 0) {
        blocks_.resize(v.domain);
        return;
    }
    v.initial = blocks_.size();
    blocks_.insert(blocks_.end(), blocks_.begin() + v.domain, blocks_.begin() + v.domain + lex.Blocks());
    v.masks = masks_.size();
    masks_.resize(masks_.size() + s.Length);
    v.hints = hints_.size();
    hints_.resize(hints_.size() + static_cast<size_t>(s.Length) * lexicon_.AlphabetSize(), 0);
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
                vars_[u].crossings.push_back({pu, v, pv, constraint});
                vars_[v].crossings.push_back({pv, u, pu, constraint});
            }
    for (Variable& v : vars_) {
        for (const Crossing& c : v.crossings) v.crossingPositions.push_back(c.position);
        std::sort(v.crossingPositions.begin(), v.crossingPositions.end());
        v.crossingPositions.erase(std::unique(v.crossingPositions.begin(), v.crossingPositions.end()),
                                  v.crossingPositions.end());
    }
}

// Keeps the variable's state as it was at the current level, once per level.
void FillSearch::Save(int v) {
    Variable& var = vars_[v];
    if (var.savedAt == stamp_) return;
    trail_.push_back({v, var.size, var.word, var.savedAt});
    trailBlocks_.insert(trailBlocks_.end(), Domain(v), Domain(v) + var.lex->Blocks());
    trailMasks_.insert(trailMasks_.end(), Masks(v), Masks(v) + var.lex->Length());
    var.savedAt = stamp_;
}

void FillSearch::Restore(size_t mark) {
    while (trail_.size() > mark) {
        const Saved s = trail_.back();
        trail_.pop_back();
        Variable& var = vars_[s.variable];
        const int blocks = var.lex->Blocks(), L = var.lex->Length();
        std::copy(trailBlocks_.end() - blocks, trailBlocks_.end(), Domain(s.variable));
        trailBlocks_.resize(trailBlocks_.size() - blocks);
        std::copy(trailMasks_.end() - L, trailMasks_.end(), Masks(s.variable));
        trailMasks_.resize(trailMasks_.size() - L);
        var.size = s.size;
        var.word = s.word;
        var.savedAt = s.savedAt;
    }
}

// Recomputes the letters that each crossing position's words still hold;
// true when one of them lost a letter.
bool FillSearch::UpdateMasks(int v) {
    Variable& var = vars_[v];
    const LengthLexicon& lex = *var.lex;
    const WordBlock* domain = Domain(v);
    LetterSet* masks = Masks(v);
    bool changed = false;
    // A small domain is cheaper to walk word by word than letter by letter.
    if (var.size <= lex.Blocks() * 2) {
        std::array<LetterSet, kMaxWord> found{};
        for (int b = 0; b < lex.Blocks(); ++b)
            for (WordBlock m = domain[b]; m != 0; m &= m - 1) {
                const int w = b * 64 + std::countr_zero(m);
                for (int p : var.crossingPositions) found[p].Add(lex.LetterAt(w, p));
            }
        for (int p : var.crossingPositions) {
            changed = changed || !(found[p] == masks[p]);
            masks[p] = found[p];
        }
        return changed;
    }
    for (int p : var.crossingPositions) {
        LetterSet kept = masks[p];
        const bool fresh = kept.Empty();
        if (fresh)
            for (int a = 0; a < lexicon_.AlphabetSize(); ++a) kept.Add(a);
        kept.ForEach([&](int a) {
            int& hint = hints_[var.hints + static_cast<size_t>(p) * lexicon_.AlphabetSize() + a];
            const int at = MeetingBlock(domain, lex.WithLetter(p, a), lex.Blocks(), hint);
            if (at < 0)
                kept.Remove(a);
            else
                hint = at;
        });
        changed = changed || (!fresh && !(kept == masks[p]));
        masks[p] = kept;
    }
    return changed;
}

void FillSearch::Enqueue(int v) {
    if (queued_[v]) return;
    queued_[v] = 1;
    queue_.push_back(v);
}

bool FillSearch::Propagate() {
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int v = queue_[head];
        queued_[v] = 0;
        for (const Crossing& c : vars_[v].crossings)
            if (vars_[c.other].word != kDropped && !Revise(v, c)) {
                for (size_t rest = head + 1; rest < queue_.size(); ++rest) queued_[queue_[rest]] = 0;
                queue_.clear();
                return false;
            }
    }
    queue_.clear();
    return true;
}

// Removes from the other variable the words whose letter in the shared cell
// no word of `from` has.
bool FillSearch::Revise(int from, const Crossing& c) {
    const LetterSet removed = Masks(c.other)[c.otherPosition].Minus(Masks(from)[c.position]);
    if (removed.Empty()) return true;
    Save(c.other);
    const LengthLexicon& lex = *vars_[c.other].lex;
    removed.ForEach([&](int a) { RemoveWords(Domain(c.other), lex.WithLetter(c.otherPosition, a), lex.Blocks()); });
    if (!Shrunk(c.other)) {
        ++weights_[c.constraint];
        return false;
    }
    return true;
}

// After words left a saved variable's domain: false when none is left.
bool FillSearch::Shrunk(int v) {
    vars_[v].size = CountWords(Domain(v), vars_[v].lex->Blocks());
    if (vars_[v].size == 0) {
        lastEmptied_ = v;
        return false;
    }
    if (UpdateMasks(v)) Enqueue(v);
    return true;
}

bool FillSearch::Assign(int v, int w) {
    Save(v);
    Variable& var = vars_[v];
    std::fill(Domain(v), Domain(v) + var.lex->Blocks(), 0);
    AddWord(Domain(v), w);
    var.word = w;
    var.size = 1;
    UpdateMasks(v);
    Enqueue(v);
    int& used = uses_[var.lex->Length()][w];
    if (++used < var.lex->RecordCount(w)) return true;
    return RemoveEverywhere(v, w);
}

// The word's records are all taken: no other slot may have it.
bool FillSearch::RemoveEverywhere(int v, int w) {
    for (int u : varsOfLength_[vars_[v].lex->Length()]) {
        if (u == v || vars_[u].word != kUnassigned || !HasWord(Domain(u), w)) continue;
        Save(u);
        RemoveWord(Domain(u), w);
        if (!Shrunk(u)) return false;
    }
    return true;
}

bool FillSearch::Refute(int v, int w) {
    Save(v);
    RemoveWord(Domain(v), w);
    return Shrunk(v);
}

void FillSearch::Unuse(const Decision& d) { --uses_[vars_[d.variable].lex->Length()][d.word]; }

// Smallest domain per failure weight of the crossings with unassigned slots.
int FillSearch::ChooseVariable() const {
    int best = -1;
    double bestScore = 0;
    for (int v = 0; v < static_cast<int>(vars_.size()); ++v) {
        const Variable& var = vars_[v];
        if (var.word != kUnassigned) continue;
        long long weight = 1;
        for (const Crossing& c : var.crossings)
            if (vars_[c.other].word == kUnassigned) weight += weights_[c.constraint];
        const double score = static_cast<double>(var.size) / static_cast<double>(weight);
        if (best < 0 || score < bestScore) {
            best = v;
            bestScore = score;
        }
    }
    return best;
}

int FillSearch::ChooseWord(int v) { return PreferNotAvoided(Domain(v), *vars_[v].lex); }

// A word drawn uniformly from the set, from its words that are not avoided
// while it has any; -1 for an empty set.
int FillSearch::PreferNotAvoided(const WordBlock* set, const LengthLexicon& lex) {
    if (lexicon_.HasAvoided()) {
        choice_.assign(set, set + lex.Blocks());
        RemoveWords(choice_.data(), lex.Avoided(), lex.Blocks());
        const int kept = CountWords(choice_.data(), lex.Blocks());
        if (kept > 0) return NthWord(choice_.data(), lex.Blocks(), random_.Random(kept));
    }
    return NthWord(set, lex.Blocks(), random_.Random(CountWords(set, lex.Blocks())));
}

// Undoes decisions until the refutation of one holds; false when none does.
bool FillSearch::Backtrack() {
    ++failures_;
    while (!decisions_.empty()) {
        const Decision d = decisions_.back();
        decisions_.pop_back();
        Unuse(d);
        Restore(d.trailMark);
        stamp_ = d.stamp;
        if (Refute(d.variable, d.word) && Propagate()) return true;
        ++failures_;
    }
    return false;
}

void FillSearch::Restart() {
    while (!decisions_.empty()) {
        Unuse(decisions_.back());
        decisions_.pop_back();
    }
    Restore(rootMark_);
    stamp_ = rootStamp_;
    restartAt_ = failures_ + kRestartBase * Luby(++restarts_);
}

void FillSearch::RecordBest(const std::function<void(int)>& bestImproved) {
    const int count = static_cast<int>(std::count_if(vars_.begin(), vars_.end(), [](const Variable& v) { return v.word >= 0; }));
    if (count <= bestCount_) return;
    bestCount_ = count;
    best_.resize(vars_.size());
    for (size_t v = 0; v < vars_.size(); ++v) best_[v] = vars_[v].word;
    if (bestImproved) bestImproved(count);
}

// Every slot in the search back to its words before the search and arc
// consistency made again; false when that already leaves a slot without words.
bool FillSearch::Reset() {
    decisions_.clear();
    trail_.clear();
    trailBlocks_.clear();
    trailMasks_.clear();
    for (int L = kMinWord; L <= kMaxWord; ++L) std::fill(uses_[L].begin(), uses_[L].end(), 0);
    stamp_ = rootStamp_ = ++stamps_;
    for (int v = 0; v < static_cast<int>(vars_.size()); ++v) {
        Variable& var = vars_[v];
        if (var.word == kDropped) continue;
        std::copy(blocks_.begin() + var.initial, blocks_.begin() + var.initial + var.lex->Blocks(), Domain(v));
        if (!avoidedAllowed_) RemoveWords(Domain(v), var.lex->Avoided(), var.lex->Blocks());
        std::fill(Masks(v), Masks(v) + var.lex->Length(), LetterSet{});
        var.size = CountWords(Domain(v), var.lex->Blocks());
        var.word = kUnassigned;
        var.savedAt = 0;
        UpdateMasks(v);
        Enqueue(v);
    }
    if (!Propagate()) return false;
    rootMark_ = trail_.size();
    return true;
}

// False when no slot is left to drop.
bool FillSearch::DropLastEmptied() {
    int v = lastEmptied_;
    if (v < 0 || vars_[v].word == kDropped)
        for (v = 0; v < static_cast<int>(vars_.size()) && vars_[v].word == kDropped;) ++v;
    if (v == static_cast<int>(vars_.size())) return false;
    vars_[v].word = kDropped;
    ++dropped_;
    return true;
}

bool FillSearch::Run(const std::function<bool()>& stopRequested, const std::function<void(int)>& bestImproved) {
    avoidedAllowed_ = !lexicon_.HasAvoided();
    bool consistent = Reset();
    restartAt_ = kRestartBase * Luby(++restarts_);
    for (long long step = 1;; ++step) {
        if (step % kStepsPerPoll == 0 && stopRequested && stopRequested()) return false;
        if (!avoidedAllowed_ && (!consistent || failures_ >= kFailuresBeforeAvoided)) {
            avoidedAllowed_ = true;
            consistent = Reset();
            continue;
        }
        if (!consistent) {
            if (!DropLastEmptied()) return false;
            consistent = Reset();
            continue;
        }
        RecordBest(bestImproved);
        const int v = ChooseVariable();
        if (v < 0) return dropped_ == 0;
        const int w = ChooseWord(v);
        decisions_.push_back({v, w, trail_.size(), stamp_});
        stamp_ = ++stamps_;
        if (Assign(v, w) && Propagate()) continue;
        consistent = Backtrack();
        if (consistent && failures_ >= restartAt_) Restart();
    }
}

SlotWords FillSearch::Best() {
    SlotWords result;
    result.word.assign(std::max(slotCount_, 1), -1);
    for (size_t v = 0; v < best_.size(); ++v)
        if (best_[v] >= 0) result.word[vars_[v].slot] = best_[v];
    FillRemainder(result);
    return result;
}

// The greedy rule over what the best state left: each slot without a word,
// in fill order, takes a word that fits the letters standing in its cells.
void FillSearch::FillRemainder(SlotWords& result) {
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
        const int w = PreferNotAvoided(candidates.data(), lex);
        if (w < 0) continue;
        result.word[var.slot] = w;
        place(var, w);
    }
    result.filled = static_cast<int>(std::count_if(result.word.begin(), result.word.end(), [](int w) { return w >= 0; }));
}

}  // namespace verdan
