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
};

// What FillTemplate does, with the complete search: state.grid filled,
// FilledCount and HorizClueCount set, BaseIndex from the section, BaseWords
// empty; returns the sorted clue list framed by the lines of "Def.txt".
std::vector<std::string> FillTemplateComplete(ProgramState& state, SectionFile section,
                                              std::vector<std::string> defLines, const CompleteFillOptions& options);

// "Заполнить все поля не удалось: …", UTF-8, for a fill that left slots empty.
std::string IncompleteFillMessage(int filled, int slots);

}  // namespace verdan
