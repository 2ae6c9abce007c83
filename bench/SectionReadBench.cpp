// Reading a section of 10 000, 100 000 and 1 000 000 records: the fill's
// reader (header, then the record lines) and the section editor's, beside
// the floor of the fill's reader: the file mapped and its lines counted with
// memchr; and the header alone behind a first line of 1, 4 and 16 MB, which
// must take time in proportion to the line, not to its square.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>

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
        benchmark::DoNotOptimize(section.records.size());
    }
}
BENCHMARK(FillReader)->Apply(SectionArgs);

void ReaderFloor(benchmark::State& state) {
    const auto& file = verdan::bench::SyntheticSectionFile(static_cast<int>(state.range(0)));
    const size_t size = std::filesystem::file_size(file);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        const char* at = static_cast<const char*>(mapped);
        const char* end = at + size;
        size_t lines = 0;
        while (const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at))) {
            at = static_cast<const char*>(found) + 1;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
        ::munmap(mapped, size);
        ::close(fd);
    }
}
BENCHMARK(ReaderFloor)->Apply(SectionArgs);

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

// A file whose first line is `megabytes` MB of digits, then a header line.
const std::filesystem::path& LongFirstLineFile(int megabytes) {
    static std::map<int, std::filesystem::path> files;
    auto& file = files[megabytes];
    if (file.empty()) {
        file = verdan::bench::BenchDir() / ("long-line-" + std::to_string(megabytes) + ".bs");
        std::ofstream(file, std::ios::binary) << std::string(static_cast<size_t>(megabytes) << 20, '7') << "\r\n"
                                              << "a1\tb0\tc0\td0\te0\tf0\tg0\th0";
    }
    return file;
}

void HeaderAfterALongFirstLine(benchmark::State& state) {
    const int megabytes = static_cast<int>(state.range(0));
    const auto& file = LongFirstLineFile(megabytes);
    verdan::TBaseIndex index{};
    for (auto _ : state) benchmark::DoNotOptimize(verdan::ReadBaseHeader(file, index));
    state.SetBytesProcessed(state.iterations() * (static_cast<std::int64_t>(megabytes) << 20));
}
BENCHMARK(HeaderAfterALongFirstLine)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
