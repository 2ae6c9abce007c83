#pragma once
// "Заполнить без пропусков": a fill that searches with backtracking until
// every slot has a word, beside the greedy FillTemplate and under its rules
// (the word length, the crossing letters, the letter rule, a record at most
// once). Its result is an ordinary fill, and never has fewer words than the
// greedy fill of the same seed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/FillLexicon.h"
#include "core/ProgramState.h"
#include "core/WordBase.h"

namespace verdan {

struct CompleteFillOptions {
    std::uint64_t seed = 0;
    // Polled between steps of the search: true ends it, keeping the best
    // fill found (a time limit, a stop button). Only this may read a clock.
    std::function<bool()> stopRequested;
    // The number of filled slots of the best fill so far, whenever it grows.
    std::function<void(int)> bestImproved;
    // Answers to leave out, for example those of the crosswords made before:
    // an avoided word goes into the grid only when the search finds no
    // complete fill without it (it proves there is none, or gives up after a
    // fixed number of failures, so the result still depends on the seed
    // alone), and then only into a slot that has no other word left.
    AvoidList avoid;
};

struct CompleteFillResult {
    std::vector<std::string> clues;  // as FillTemplate's
    int avoidedUsed = 0;             // answers of the fill that `avoid` holds, each slot counted
    bool impossible = false;         // the search proved that the section cannot fill every slot
};

// What FillTemplate does, with the complete search: state.grid filled,
// FilledCount and HorizClueCount set, BaseIndex from the section, BaseWords
// empty; the clue list is sorted and framed by the lines of "Def.txt".
CompleteFillResult FillTemplateComplete(ProgramState& state, SectionFile section, std::vector<std::string> defLines,
                                        const CompleteFillOptions& options);

// The message, UTF-8, of a complete fill that left slots empty: "Полностью
// заполнить этот шаблон словами раздела нельзя: …" when the search proved
// that no complete fill exists, else "Заполнить все поля не удалось: …".
std::string IncompleteFillMessage(int filled, int slots, bool provedImpossible);

}  // namespace verdan
