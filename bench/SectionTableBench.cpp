// The section editor's work on a section of 100 000 records: opening it,
// adding and deleting a record at the front (every record after it moves),
// and writing the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/SectionTable.h"
#include "core/TextFile.h"

namespace {

constexpr int kRecords = 100000;
// Records per length 2..9; two letters make only 1024 different words.
constexpr int kCounts[] = {1000, 14000, 14000, 14000, 14000, 14000, 14000, 15000};

// The n-th word of a length in ascending order: n written in base 32 with
// the letters "А".."Я", padded with "А".
std::string Word(int length, int n) {
    std::string word(length, static_cast<char>(0xC0));
    for (int i = length - 1; i >= 0 && n > 0; --i, n /= 32) word[i] = static_cast<char>(0xC0 + n % 32);
    return word;
}

std::filesystem::path BigSection() {
    static const auto file = [] {
        const auto path = std::filesystem::temp_directory_path() / "verdan-bench-section.bs";
        std::vector<std::string> lines = {std::to_string(kRecords), "", ""};
        for (int length = verdan::kMinWord; length <= verdan::kMaxWord; ++length) {
            lines[1] += (length > verdan::kMinWord ? "\t" : "") + std::string(1, static_cast<char>(95 + length)) +
                        std::to_string(kCounts[length - verdan::kMinWord]);
            for (int n = 1; n <= kCounts[length - verdan::kMinWord]; ++n) lines.push_back(verdan::JoinRecordLine(Word(length, n), "Вопрос"));
        }
        std::ofstream(path, std::ios::binary) << verdan::JoinLines(lines, false);
        return path;
    }();
    return file;
}

void Load(benchmark::State& state) {
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    for (auto _ : state) table.Load(BigSection());
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond);

void InsertAndDeleteAtTheFront(benchmark::State& state) {
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    table.Load(BigSection());
    const std::string word = Word(2, 0);  // sorts before every word of two letters
    for (auto _ : state) {
        const verdan::FoundWord where = table.FindWord(word);
        table.InsertRecord(where.p, {word, "Вопрос"});
        table.DeleteRecord(where.p + 1);
    }
}
BENCHMARK(InsertAndDeleteAtTheFront)->Unit(benchmark::kMicrosecond);

void Write(benchmark::State& state) {
    verdan::TBaseIndex index{};
    verdan::SectionTable table(index);
    table.Load(BigSection());
    const auto out = std::filesystem::temp_directory_path() / "verdan-bench-written.bs";
    for (auto _ : state) table.Write(out);
    std::filesystem::remove(out);
}
BENCHMARK(Write)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
