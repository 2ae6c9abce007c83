// Whole processes, as a user or a script runs them, each beside the floor it
// is held against in the same run:
//   - verdan-batch fill of the densest 40 × 40 template from a section of
//     1 000 000 records, against section-pass-floor on the same file (a
//     process that maps the file and makes one pass over it);
//   - its peak memory against the size of the section file;
//   - verdan-batch fill of "Большой 40x40" from General, against
//     verdan-batch info of the same template;
//   - verdan-batch book of 100 and of 1 000 crosswords of "Классический
//     15x15" with the book's PDF, against fixed limits, and the peak memory
//     of the larger book against that of the smaller (it must stay flat).
// After the measurements the budgets are printed with their ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/inputs/BenchInputs.h"
#include "bench/process/Budgets.h"
#include "bench/process/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using verdan::bench::ChildRun;
using verdan::bench::RunChild;

constexpr int kLargeSection = 1000000;
constexpr const char* kSeed = "20240501";

const fs::path& LargeTemplate() {
    static const fs::path file = fs::path(VERDAN_DATA_DIR) / "Templates" / "Большой 40x40.shab";
    return file;
}

fs::path OutputFolder(const char* name) { return verdan::bench::BenchDir() / name; }

// Runs `arguments` once per iteration; the time is the child's wall time.
void MeasureProcess(benchmark::State& state, const std::vector<std::string>& arguments) {
    ChildRun run{};
    for (auto _ : state) {
        run = RunChild(arguments);
        if (run.exitStatus != 0) {
            state.SkipWithError(("exit status " + std::to_string(run.exitStatus) + ": " + arguments[0]).c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_MB"] = run.peakMegabytes;
}

void DenseFill(benchmark::State& state) {
    const fs::path& section = verdan::bench::SyntheticSectionFile(static_cast<int>(state.range(0)));
    MeasureProcess(state, {VERDAN_BATCH_TOOL, "fill", verdan::bench::DensestTemplateFile().string(), "--section",
                           section.string(), "--seed", kSeed, "--out", OutputFolder("dense").string()});
    state.counters["file_MB"] = static_cast<double>(fs::file_size(section)) / (1024 * 1024);
}
BENCHMARK(DenseFill)->Arg(kLargeSection)->Unit(benchmark::kMillisecond)->UseManualTime();

void SectionPassFloor(benchmark::State& state) {
    const fs::path& section = verdan::bench::SyntheticSectionFile(static_cast<int>(state.range(0)));
    MeasureProcess(state, {VERDAN_PASS_FLOOR, section.string()});
}
BENCHMARK(SectionPassFloor)->Arg(kLargeSection)->Unit(benchmark::kMillisecond)->UseManualTime();

void LargeFill(benchmark::State& state) {
    MeasureProcess(state, {VERDAN_BATCH_TOOL, "fill", LargeTemplate().string(), "--section", "General", "--seed", kSeed,
                           "--out", OutputFolder("large").string()});
}
BENCHMARK(LargeFill)->Unit(benchmark::kMillisecond)->UseManualTime();

void LargeInfo(benchmark::State& state) {
    MeasureProcess(state, {VERDAN_BATCH_TOOL, "info", LargeTemplate().string()});
}
BENCHMARK(LargeInfo)->Unit(benchmark::kMillisecond)->UseManualTime();

// A book of `state.range(0)` crosswords of the classic 15 x 15 with its PDF, made afresh each time.
void Book(benchmark::State& state) {
    const fs::path folder = OutputFolder("book");
    const fs::path classic = fs::path(VERDAN_DATA_DIR) / "Templates" / "Классический 15x15.shab";
    ChildRun run{};
    for (auto _ : state) {
        fs::remove_all(folder);
        run = RunChild({VERDAN_BATCH_TOOL, "book", "--count", std::to_string(state.range(0)), "--template",
                        classic.string(), "--seed", kSeed, "--out", folder.string(), "--pdf",
                        (folder / "book.pdf").string()});
        if (run.exitStatus != 0) {
            state.SkipWithError(("exit status " + std::to_string(run.exitStatus)).c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_MB"] = run.peakMegabytes;
}
BENCHMARK(Book)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    verdan::bench::WriteInAChild([] { verdan::bench::SyntheticSectionFile(kLargeSection); });
    verdan::bench::MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    const std::string dense = "DenseFill/" + std::to_string(kLargeSection);
    const std::string floor = "SectionPassFloor/" + std::to_string(kLargeSection);
    verdan::bench::PrintTimeRatioBudget(collector, dense, floor, 3.0);
    verdan::bench::PrintMemoryBudget(collector, dense, 2.0);
    verdan::bench::PrintTimeMarginBudget(collector, "LargeFill", "LargeInfo", 40.0);
    verdan::bench::PrintTimeLimitBudget(collector, "Book/100", 10000);
    verdan::bench::PrintTimeLimitBudget(collector, "Book/1000", 60000);
    verdan::bench::PrintMemoryGrowthBudget(collector, "Book/1000", "Book/100", 1.1);
    return 0;
}
