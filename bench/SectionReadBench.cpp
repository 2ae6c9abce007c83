// Reading a section of 10 000, 100 000 and 1 000 000 records: the fill's
// reader (header, then the record lines) and the section editor's.
#include <benchmark/benchmark.h>

#include "bench/inputs/BenchInputs.h"
#include "core/SectionTable.h"

namespace {

void SectionArgs(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

void FillReader(benchmark::State& state) {
    const auto& file = verdan::bench::SyntheticSectionFile(static_cast<int>(state.range(0)));
    verdan::TBaseIndex index{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(verdan::ReadBaseHeader(file, index));
        const verdan::SectionFile section = verdan::ReadSectionFile(file);
        benchmark::DoNotOptimize(section.records.data());
    }
}
BENCHMARK(FillReader)->Apply(SectionArgs);

void EditorReader(benchmark::State& state) {
    const auto& file = verdan::bench::SyntheticSectionFile(static_cast<int>(state.range(0)));
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    for (auto _ : state) {
        table.Load(file);
        benchmark::DoNotOptimize(table.RecordCount());
    }
}
BENCHMARK(EditorReader)->Apply(SectionArgs);

}  // namespace

BENCHMARK_MAIN();
