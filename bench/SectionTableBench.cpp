// The section editor's records (core) on a section of 100 000 records:
// opening it, FindWord, one insertion and one deletion at the front (every
// record after it moves), and writing the file.
#include <benchmark/benchmark.h>

#include "bench/inputs/BenchInputs.h"
#include "core/SectionTable.h"

namespace {

constexpr int kRecords = 100000;

const std::filesystem::path& Section() { return verdan::bench::SyntheticSectionFile(kRecords); }

// A word the section lacks, sorting before most of its two-letter words.
const std::string& NewWord() {
    static const std::string word = verdan::bench::AbsentTwoLetterWord(verdan::ReadSectionFile(Section()));
    return word;
}

void Load(benchmark::State& state) {
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    for (auto _ : state) table.Load(Section());
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond);

void FindWord(benchmark::State& state) {
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    table.Load(Section());
    for (auto _ : state) benchmark::DoNotOptimize(table.FindWord(NewWord()));
}
BENCHMARK(FindWord)->Unit(benchmark::kMicrosecond);

void InsertRecord(benchmark::State& state) {
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    table.Load(Section());
    const verdan::FoundWord where = table.FindWord(NewWord());
    for (auto _ : state) {
        table.InsertRecord(where.p, {NewWord(), "Вопрос"});
        state.PauseTiming();
        table.DeleteRecord(where.p + 1);
        state.ResumeTiming();
    }
}
BENCHMARK(InsertRecord)->Unit(benchmark::kMicrosecond);

void DeleteRecord(benchmark::State& state) {
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    table.Load(Section());
    const verdan::FoundWord where = table.FindWord(NewWord());
    for (auto _ : state) {
        state.PauseTiming();
        table.InsertRecord(where.p, {NewWord(), "Вопрос"});
        state.ResumeTiming();
        table.DeleteRecord(where.p + 1);
    }
}
BENCHMARK(DeleteRecord)->Unit(benchmark::kMicrosecond);

void Write(benchmark::State& state) {
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    table.Load(Section());
    const auto out = verdan::bench::BenchDir() / "written.bs";
    for (auto _ : state) table.Write(out);
}
BENCHMARK(Write)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
