#pragma once
// The budgets of whole processes: the medians of a run, as Google Benchmark
// reports them, compared with the floors measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace verdan::bench {

// Prints what the console reporter prints and keeps, per benchmark, the
// median of its repetitions (or its only run): the time in milliseconds and
// the counters.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, so that the budget lines after the table
    // reach a pipe (./bench.sh greps them) without colour codes.
    MedianCollector();
    void ReportRuns(const std::vector<Run>& runs) override;

    struct Median {
        double milliseconds = 0;
        std::map<std::string, double> counters;
    };
    const Median* Find(const std::string& name) const;

private:
    std::map<std::string, Median> medians_;
};

// "Budget: <measured> <= <factor> x <floor>: <ratio> x (...): holds" or "... does not hold".
void PrintTimeRatioBudget(const MedianCollector& runs, const std::string& measured, const std::string& floor,
                          double factor);
// Peak memory (counter peak_MB) at most `factor` times the input file (counter file_MB).
void PrintMemoryBudget(const MedianCollector& runs, const std::string& measured, double factor);
// At most `limitMs` milliseconds.
void PrintTimeLimitBudget(const MedianCollector& runs, const std::string& measured, double limitMs);
// The peak memory (counter peak_MB) of `larger` at most `factor` times that of `smaller`.
void PrintMemoryGrowthBudget(const MedianCollector& runs, const std::string& larger, const std::string& smaller,
                             double factor);
// At most `marginMs` milliseconds over the floor.
void PrintTimeMarginBudget(const MedianCollector& runs, const std::string& measured, const std::string& floor,
                           double marginMs);

}  // namespace verdan::bench
