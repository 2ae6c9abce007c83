// The record editor's "Подходящие слова" on a section of 100 000 records:
// reading the section and building the candidate index (once per opening
// after the section file changed), and the search of one refresh for a
// seven-letter record of the densest template with no letter fixed (the
// longest list), one letter and two letters fixed (the answer typed on).
#include <benchmark/benchmark.h>

#include "bench/inputs/BenchInputs.h"
#include "core/Cp1251.h"
#include "core/Fill.h"
#include "core/FittingWords.h"

namespace {

constexpr int kRecords = 100000;

void ReadSectionAndIndex(benchmark::State& state) {
    for (auto _ : state) {
        const verdan::SectionFile section = verdan::ReadSectionFile(verdan::bench::SyntheticSectionFile(kRecords));
        const verdan::CandidateIndex index(section.records);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(ReadSectionAndIndex)->Unit(benchmark::kMillisecond);

// A seven-letter slot across the top row of an empty 40 × 40 grid: a start
// cell, inner cells and crossings, as in a template.
void FindFittingWords(benchmark::State& state, const char* utf8Pattern) {
    const verdan::SectionFile section = verdan::ReadSectionFile(verdan::bench::SyntheticSectionFile(kRecords));
    const verdan::CandidateIndex index(section.records);
    verdan::Grid grid;
    grid.GridWidth = grid.GridHeight = 7;
    const int codes[7] = {27, 1, 4, 1, 4, 1, 4};
    for (int x = 1; x <= 7; ++x) {
        grid.GridCodes[x][1] = codes[x - 1];
        grid.GridChars[x][1] = verdan::kEmptyCell;
    }
    const verdan::TSlot slot = verdan::RecordSlot(1, 1, verdan::RecordDirection::Horizontal, 7);
    const std::string pattern = verdan::Utf8ToCp1251(utf8Pattern).bytes;
    size_t found = 0;
    for (auto _ : state) {
        const std::vector<int> fitting = index.FindAll(grid, slot, pattern, section.records);
        found = fitting.size();
        benchmark::DoNotOptimize(fitting.data());
    }
    state.counters["words"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(FindFittingWords, NoLetter, "*******")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindFittingWords, OneLetter, "К******")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindFittingWords, TwoLetters, "КО*****")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
