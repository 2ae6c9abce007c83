// How varied the complete fill's crosswords are: 1 000 fills of
// "Классический 15x15" from the shipped General section, seeds 1 to 1 000.
// Prints the share of crosswords that hold the most frequent answer, and
// the number of distinct answers over all of them; and the same when every
// fill avoids the answers of the fills before it, as a book of crosswords
// would, with the avoided words that still had to be used.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/Fill.h"
#include "core/TemplateFile.h"

namespace {

constexpr int kFills = 1000;

void Variety(benchmark::State& state, bool avoidEarlier) {
    const verdan::SectionFile section = verdan::ReadSectionFile(VERDAN_DATA_DIR "/Base/General.bs");
    const std::vector<std::string> defLines = verdan::ReadDefLines(VERDAN_DATA_DIR "/Def.txt");
    verdan::ProgramState loaded;
    verdan::ReadTemplate(VERDAN_DATA_DIR "/Templates/Классический 15x15.shab", loaded.grid);
    verdan::ExtractSlots(loaded.grid, loaded.slotList);
    verdan::OrderSlots(loaded.slotList);
    std::map<std::string, int> crosswordsWith;
    int complete = 0, avoidedUsed = 0;
    for (auto _ : state) {
        crosswordsWith.clear();
        complete = avoidedUsed = 0;
        verdan::AvoidList earlier;
        for (int seed = 1; seed <= kFills; ++seed) {
            verdan::ProgramState program = loaded;
            verdan::CompleteFillOptions options;
            options.seed = static_cast<std::uint64_t>(seed);
            if (avoidEarlier) options.avoid = earlier;
            avoidedUsed += verdan::FillTemplateComplete(program, section, defLines, options).avoidedUsed;
            complete += program.FilledCount == loaded.slotList.SlotCount - 1;
            std::set<std::string> answers;
            for (int i = 1; i < program.slotList.SlotCount; ++i)
                answers.insert(verdan::SlotPattern(program.grid, program.slotList.Slots[i]));
            for (const std::string& answer : answers) {
                ++crosswordsWith[answer];
                earlier.insert(answer);
            }
        }
    }
    int most = 0;
    for (const auto& [answer, count] : crosswordsWith) most = std::max(most, count);
    state.counters["most_frequent_pct"] = 100.0 * most / kFills;
    state.counters["distinct_answers"] = static_cast<double>(crosswordsWith.size());
    state.counters["complete"] = complete;
    state.counters["avoided_used"] = avoidedUsed;
}

BENCHMARK_CAPTURE(Variety, Independent, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Variety, EachAvoidingTheOnesBefore, true)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
