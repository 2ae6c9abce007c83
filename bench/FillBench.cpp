// One whole fill of the densest 40 × 40 template, with a fixed seed, from a
// section of 10 000, 100 000 and 1 000 000 records; the scan the index
// stands in for, beside it, on the smaller sections. Then the index alone,
// as the fill builds it, beside its floor: one pass over the records that
// collects what any index needs, the word of each and the count of every
// letter at every position of every length.
#include <benchmark/benchmark.h>

#include <array>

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

void SectionArgs(benchmark::internal::Benchmark* b) { b->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond); }

void IndexBuild(benchmark::State& state) {
    const verdan::SectionFile section =
        verdan::ReadSectionFile(verdan::bench::SyntheticSectionFile(static_cast<int>(state.range(0))));
    const verdan::ProgramState loaded = LoadedTemplate();
    const verdan::IndexedLetters letters = verdan::LettersOfSlots(loaded.grid, loaded.slotList);
    for (auto _ : state) {
        const verdan::CandidateIndex index(section.records, letters);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(IndexBuild)->Apply(SectionArgs);

void IndexFloor(benchmark::State& state) {
    const verdan::SectionFile section =
        verdan::ReadSectionFile(verdan::bench::SyntheticSectionFile(static_cast<int>(state.range(0))));
    std::vector<std::string_view> words;
    std::vector<std::array<std::array<int, 256>, verdan::kMaxWord>> counts(verdan::kMaxWord + 1);
    for (auto _ : state) {
        words.clear();
        words.reserve(section.records.size());
        for (const std::string_view record : section.records) {
            const std::string_view word = verdan::RecordWord(record);
            words.push_back(word);
            if (word.size() >= verdan::kMinWord && word.size() <= verdan::kMaxWord)
                for (size_t i = 0; i < word.size(); ++i) ++counts[word.size()][i][static_cast<unsigned char>(word[i])];
        }
        benchmark::DoNotOptimize(words.data());
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(IndexFloor)->Apply(SectionArgs);

}  // namespace

BENCHMARK_MAIN();
