// Loading the densest 40 × 40 template: ReadTemplate, ExtractSlots, OrderSlots.
#include <benchmark/benchmark.h>

#include "bench/inputs/BenchInputs.h"
#include "core/TemplateFile.h"

namespace {

int DoubleStarts(const verdan::Grid& grid) {
    int count = 0;
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) count += verdan::IsDoubleStart(grid.GridCodes[x][y]);
    return count;
}

void LoadDensestTemplate(benchmark::State& state) {
    const auto& file = verdan::bench::DensestTemplateFile();
    verdan::Grid grid;
    verdan::SlotList list;
    for (auto _ : state) {
        grid.Clear();
        list.Reset();
        verdan::ReadTemplate(file, grid);
        verdan::ExtractSlots(grid, list);
        verdan::OrderSlots(list);
        benchmark::DoNotOptimize(list.Slots.data());
    }
    state.counters["width"] = grid.GridWidth;
    state.counters["height"] = grid.GridHeight;
    state.counters["slots"] = list.SlotCount - 1;
    state.counters["double_starts"] = DoubleStarts(grid);
}
BENCHMARK(LoadDensestTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
