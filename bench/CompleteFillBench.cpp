// The complete fill of the shipped templates with the shipped general
// section, seeds 1 to 20: the time of each fill (greedy start, word sets and
// search, without reading the files), its median and slowest over the
// seeds, and how many seeds filled every slot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/TemplateFile.h"

namespace {

constexpr int kSeeds = 20;

void CompleteFill(benchmark::State& state, const std::filesystem::path& templateFile) {
    const verdan::SectionFile section = verdan::ReadSectionFile(VERDAN_DATA_DIR "/Base/General.bs");
    const std::vector<std::string> defLines = verdan::ReadDefLines(VERDAN_DATA_DIR "/Def.txt");
    verdan::ProgramState loaded;
    verdan::ReadTemplate(templateFile, loaded.grid);
    verdan::ExtractSlots(loaded.grid, loaded.slotList);
    verdan::OrderSlots(loaded.slotList);
    std::vector<double> ms;
    int complete = 0;
    for (auto _ : state) {
        ms.clear();
        complete = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            verdan::ProgramState program = loaded;
            verdan::CompleteFillOptions options;
            options.seed = static_cast<std::uint64_t>(seed);
            const auto start = std::chrono::steady_clock::now();
            const auto clues = verdan::FillTemplateComplete(program, section, defLines, options);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(clues.clues.data());
            complete += program.FilledCount == loaded.slotList.SlotCount - 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = (ms[kSeeds / 2 - 1] + ms[kSeeds / 2]) / 2;
    state.counters["slowest_ms"] = ms.back();
    state.counters["complete"] = complete;
    state.counters["of"] = kSeeds;
}

// One benchmark per shipped template, named after it.
const bool kRegistered = [] {
    for (const auto& entry : std::filesystem::directory_iterator(VERDAN_DATA_DIR "/Templates"))
        benchmark::RegisterBenchmark(("CompleteFill/" + entry.path().stem().string()).c_str(),
                                     [file = entry.path()](benchmark::State& s) { CompleteFill(s, file); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
