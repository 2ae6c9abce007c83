// One whole fill of the densest 40 × 40 template, with a fixed seed, from a
// section of 10 000, 100 000 and 1 000 000 records; the scan the index
// stands in for, beside it, on the smaller sections.
#include <benchmark/benchmark.h>

#include "bench/inputs/BenchInputs.h"
#include "core/ClueList.h"
#include "core/Fill.h"
#include "core/TemplateFile.h"

namespace {

verdan::ProgramState LoadedTemplate() {
    verdan::ProgramState state;
    verdan::ReadTemplate(verdan::bench::DensestTemplateFile(), state.grid);
    verdan::ExtractSlots(state.grid, state.slotList);
    verdan::OrderSlots(state.slotList);
    return state;
}

void Fill(benchmark::State& state, verdan::CandidateSearch search) {
    const verdan::SectionFile section =
        verdan::ReadSectionFile(verdan::bench::SyntheticSectionFile(static_cast<int>(state.range(0))));
    const verdan::ProgramState loaded = LoadedTemplate();
    const std::vector<std::string> defLines = verdan::ReadDefLines(VERDAN_DATA_DIR "/Def.txt");
    verdan::FillOptions options;
    options.seed = 20240501;
    options.search = search;
    int filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        verdan::ProgramState program = loaded;
        verdan::SectionFile records = section;
        state.ResumeTiming();
        const auto clues = verdan::FillTemplate(program, std::move(records), defLines, options);
        benchmark::DoNotOptimize(clues.data());
        filled = program.FilledCount;
    }
    state.counters["slots"] = loaded.slotList.SlotCount - 1;
    state.counters["filled"] = filled;
}

void IndexedFill(benchmark::State& state) { Fill(state, verdan::CandidateSearch::Indexed); }
BENCHMARK(IndexedFill)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void ScanningFill(benchmark::State& state) { Fill(state, verdan::CandidateSearch::Scan); }
BENCHMARK(ScanningFill)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
