// The template generator with its check that the complete fill completes
// the template from the shipped general section (the section read once,
// outside the times), over seeds 1 to 100 for each size and density, central
// symmetry: the median and slowest time of one template, and then the
// complete fill of every template with its seed under a time limit of 1 s:
// how many it completes and the slowest of those fills. The budgets are
// printed as "Budget:" lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/TemplateGenerator.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSeeds = 100;
constexpr double kFillLimitMs = 1000;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const verdan::SectionFile& General() {
    static const verdan::SectionFile section = verdan::ReadSectionFile(VERDAN_DATA_DIR "/Base/General.bs");
    return section;
}

// The fill time, or a negative value when the fill left slots empty.
double CompleteFillMs(const verdan::Grid& grid, std::uint64_t seed) {
    verdan::ProgramState state;
    state.grid = grid;
    verdan::ExtractSlots(state.grid, state.slotList);
    verdan::OrderSlots(state.slotList);
    verdan::CompleteFillOptions options;
    options.seed = seed;
    const auto start = Clock::now();
    options.stopRequested = [&] { return MsSince(start) > kFillLimitMs; };
    verdan::FillTemplateComplete(state, General(), std::vector<std::string>(verdan::kDefLineCount), options);
    const double ms = MsSince(start);
    return state.FilledCount == state.slotList.SlotCount - 1 ? ms : -1;
}

const char* DensityName(verdan::TemplateDensity density) {
    switch (density) {
        case verdan::TemplateDensity::Low: return "low";
        case verdan::TemplateDensity::Medium: return "medium";
        case verdan::TemplateDensity::High: break;
    }
    return "high";
}

void Generate(benchmark::State& state, int size, verdan::TemplateDensity density, double budgetMs) {
    std::vector<double> ms;
    int filled = 0;
    double slowestFill = 0;
    for (auto _ : state) {
        ms.clear();
        filled = 0;
        slowestFill = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const verdan::TemplateRequest request{size, size, verdan::Symmetry::Central, density,
                                                  static_cast<std::uint64_t>(seed)};
            const auto start = Clock::now();
            const verdan::GeneratedTemplate made =
                verdan::GenerateTemplate(request, verdan::CompleteFillAcceptance(General(), request.seed));
            ms.push_back(MsSince(start));
            const double fill = CompleteFillMs(made.grid, request.seed);
            filled += fill >= 0;
            slowestFill = std::max(slowestFill, fill);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = (ms[kSeeds / 2 - 1] + ms[kSeeds / 2]) / 2;
    state.counters["slowest_ms"] = ms.back();
    state.counters["filled"] = filled;
    state.counters["of"] = kSeeds;
    state.counters["slowest_fill_ms"] = slowestFill;
    const bool holds = ms.back() < budgetMs && filled == kSeeds;
    std::printf(
        "Budget: %dx%d %s, slowest of %d templates under %.0f ms, every one filled whole within 1 s: "
        "%.1f ms, %d of %d (slowest fill %.1f ms): %s\n",
        size, size, DensityName(density), kSeeds, budgetMs, ms.back(), filled, kSeeds, slowestFill,
        holds ? "holds" : "DOES NOT HOLD");
}

const bool kRegistered = [] {
    const std::pair<int, double> sizes[] = {{15, 50}, {40, 300}};
    for (const auto& [size, budget] : sizes)
        for (const auto density :
             {verdan::TemplateDensity::Low, verdan::TemplateDensity::Medium, verdan::TemplateDensity::High})
            benchmark::RegisterBenchmark(
                ("GenerateTemplate/" + std::to_string(size) + "x" + std::to_string(size) + "/" + DensityName(density))
                    .c_str(),
                [size = size, budget = budget, density](benchmark::State& s) { Generate(s, size, density, budget); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
