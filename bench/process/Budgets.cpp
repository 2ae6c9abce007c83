#include "bench/process/Budgets.h"

#include <unistd.h>

#include <cstdio>

namespace verdan::bench {
namespace {

double Milliseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000.0;
}

void PrintVerdict(const std::string& budget, bool holds, const std::string& figures) {
    std::printf("Budget: %s: %s: %s\n", budget.c_str(), figures.c_str(), holds ? "holds" : "DOES NOT HOLD");
}

std::string Format(const char* format, double a, double b, double c) {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// The two medians, or a line saying which one is missing.
bool BothMeasured(const MedianCollector::Median* a, const std::string& aName, const MedianCollector::Median* b,
                  const std::string& bName) {
    if (a && b) return true;
    std::printf("Budget: not measured: %s\n", (a ? bName : aName).c_str());
    return false;
}

}  // namespace

MedianCollector::MedianCollector() : ConsoleReporter(::isatty(STDOUT_FILENO) == 1 ? OO_Defaults : OO_Tabular) {}

void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Without the "/manual_time" and "/repeats:" parts.
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        // A single run stands for its median until a median comes.
        if (!median && (run.run_type != Run::RT_Iteration || medians_.contains(name))) continue;
        Median& kept = medians_[name];
        kept.milliseconds = Milliseconds(run);
        for (const auto& [counter, value] : run.counters) kept.counters[counter] = value.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

const MedianCollector::Median* MedianCollector::Find(const std::string& name) const {
    const auto it = medians_.find(name);
    return it == medians_.end() ? nullptr : &it->second;
}

void PrintTimeRatioBudget(const MedianCollector& runs, const std::string& measured, const std::string& floor,
                          double factor) {
    const auto* m = runs.Find(measured);
    const auto* f = runs.Find(floor);
    if (!BothMeasured(m, measured, f, floor)) return;
    const double ratio = m->milliseconds / f->milliseconds;
    PrintVerdict(measured + " <= " + Format("%.0f", factor, 0, 0) + " x " + floor, ratio <= factor,
                 Format("%.2f x (%.1f ms against %.1f ms)", ratio, m->milliseconds, f->milliseconds));
}

void PrintMemoryBudget(const MedianCollector& runs, const std::string& measured, double factor) {
    const auto* m = runs.Find(measured);
    if (!BothMeasured(m, measured, m, measured)) return;
    const double peak = m->counters.at("peak_MB");
    const double file = m->counters.at("file_MB");
    PrintVerdict("peak memory of " + measured + " <= " + Format("%.0f", factor, 0, 0) + " x its section file",
                 peak <= factor * file, Format("%.2f x (%.1f MB against %.1f MB)", peak / file, peak, file));
}

void PrintTimeMarginBudget(const MedianCollector& runs, const std::string& measured, const std::string& floor,
                           double marginMs) {
    const auto* m = runs.Find(measured);
    const auto* f = runs.Find(floor);
    if (!BothMeasured(m, measured, f, floor)) return;
    const double over = m->milliseconds - f->milliseconds;
    PrintVerdict(measured + " <= " + floor + Format(" + %.0f ms", marginMs, 0, 0), over <= marginMs,
                 Format("+%.1f ms (%.1f ms against %.1f ms)", over, m->milliseconds, f->milliseconds));
}

void PrintTimeLimitBudget(const MedianCollector& runs, const std::string& measured, double limitMs) {
    const auto* m = runs.Find(measured);
    if (!BothMeasured(m, measured, m, measured)) return;
    PrintVerdict(measured + " <= " + Format("%.0f ms", limitMs, 0, 0), m->milliseconds <= limitMs,
                 Format("%.0f ms", m->milliseconds, 0, 0));
}

void PrintMemoryGrowthBudget(const MedianCollector& runs, const std::string& larger, const std::string& smaller,
                             double factor) {
    const auto* l = runs.Find(larger);
    const auto* s = runs.Find(smaller);
    if (!BothMeasured(l, larger, s, smaller)) return;
    const double big = l->counters.at("peak_MB"), small = s->counters.at("peak_MB");
    PrintVerdict("peak memory of " + larger + " <= " + Format("%.1f", factor, 0, 0) + " x that of " + smaller,
                 big <= factor * small, Format("%.2f x (%.1f MB against %.1f MB)", big / small, big, small));
}

}  // namespace verdan::bench
