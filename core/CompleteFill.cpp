#include "core/CompleteFill.h"

#include <algorithm>
#include <array>

#include "core/Fill.h"
#include "core/FillLexicon.h"
#include "core/FillSearch.h"

namespace verdan {
namespace {

std::array<bool, kMaxWord + 1> SlotLengths(const SlotList& slotList) {
    std::array<bool, kMaxWord + 1> lengths{};
    for (size_t i = 1; i < std::min<size_t>(slotList.SlotCount, slotList.Slots.size()); ++i)
        if (slotList.Slots[i].Length <= kMaxWord) lengths[slotList.Slots[i].Length] = true;
    return lengths;
}

// Places the found words and gives each slot a record of its word: the
// records of one word in ascending order, one per slot that has it.
std::vector<std::string> ApplySlotWords(ProgramState& state, const SectionFile& section, const FillLexicon& lexicon,
                                        const SlotWords& found, std::vector<std::string> defLines) {
    state.BaseIndex = section.BaseIndex;
    state.BaseWords.clear();
    state.FilledCount = found.filled;
    std::array<std::vector<int>, kMaxWord + 1> taken;
    SlotRecords records(found.word.size());
    for (size_t i = 1; i < found.word.size(); ++i) {
        const int w = found.word[i];
        if (w < 0) continue;
        const TSlot& slot = state.slotList.Slots[i];
        const LengthLexicon& lex = lexicon.Of(slot.Length);
        auto& count = taken[slot.Length];
        if (count.empty()) count.assign(lex.WordCount(), 0);
        records[i] = section.records[lex.Record(w, count[w]++)];
        PlaceWord(state.grid, slot.Direction, slot.Col, slot.Row, lex.Word(w), slot.Length);
    }
    return SlotClueList(state.grid, state.slotList, records, std::move(defLines), state.HorizClueCount);
}

// The slots whose letters in the grid form a word of the list.
int AvoidedAnswers(const ProgramState& state, const AvoidList& avoid) {
    if (avoid.empty()) return 0;
    int used = 0;
    for (size_t i = 1; i < std::min<size_t>(state.slotList.SlotCount, state.slotList.Slots.size()); ++i)
        used += avoid.contains(SlotPattern(state.grid, state.slotList.Slots[i]));
    return used;
}

}  // namespace

CompleteFillResult FillTemplateComplete(ProgramState& state, SectionFile section, std::vector<std::string> defLines,
                                        const CompleteFillOptions& options) {
    ProgramState greedy = state;
    FillOptions greedyOptions;
    greedyOptions.seed = options.seed;
    CompleteFillResult greedyResult{FillTemplate(greedy, section, defLines, greedyOptions),
                                    AvoidedAnswers(greedy, options.avoid)};
    int best = greedy.FilledCount;
    if (options.bestImproved) options.bestImproved(best);

    const FillLexicon lexicon(section.records, SlotLengths(state.slotList), options.avoid);
    FillSearch search(state.grid, state.slotList, lexicon, options.seed);
    search.Run(options.stopRequested, [&](int filled) {
        if (filled <= best) return;
        best = filled;
        if (options.bestImproved) options.bestImproved(best);
    });
    const SlotWords& found = search.BestFill();
    ProgramState searched = state;
    CompleteFillResult result{ApplySlotWords(searched, section, lexicon, found, std::move(defLines)), 0};
    result.avoidedUsed = AvoidedAnswers(searched, options.avoid);
    result.impossible = greedyResult.impossible = search.ProvedIncomplete();
    // The search's choice of words is uniform, the greedy one's is not: the
    // greedy fill stands only when it has more words, or as many with fewer
    // avoided ones.
    if (found.filled < greedy.FilledCount ||
        (found.filled == greedy.FilledCount && result.avoidedUsed > greedyResult.avoidedUsed)) {
        state = std::move(greedy);
        return greedyResult;
    }
    state = std::move(searched);
    return result;
}

std::string IncompleteFillMessage(int filled, int slots, bool provedImpossible) {
    const std::string count = "заполнено " + std::to_string(filled) + " из " + std::to_string(slots) + " слов.";
    if (provedImpossible) return "Полностью заполнить этот шаблон словами раздела нельзя: " + count;
    return "Заполнить все поля не удалось: " + count + " Не хватает слов в разделе или шаблон слишком плотный.";
}

}  // namespace verdan
