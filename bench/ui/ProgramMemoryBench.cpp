// Peak memory of the program with a section of 100 000 records open in the
// section editor: the main window and the editor shown, the section loaded,
// then the process's peak resident size (getrusage). The section is written
// by a child process first, so its generation does not count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>

#include "bench/support/BenchProgram.h"
#include "core/SectionTable.h"
#include "ui/EditBaseWord/TFormEditBase.h"

namespace {

constexpr int kRecords = 100000;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB
}

void PeakMemoryWithSectionOpen(benchmark::State& state) {
    const auto program = verdan::bench::StartProgram();
    TFormEditBase& editor = *program->windows().FormEditBase;
    for (auto _ : state) {
        editor.show();
        QCoreApplication::processEvents();
        editor.hide();
    }
    state.counters["records"] = editor.model().table().RecordCount();
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(PeakMemoryWithSectionOpen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const auto file = verdan::bench::GeneralSectionFile();
    verdan::bench::WriteInAChild([&] { verdan::WriteSectionFile(file, verdan::bench::SyntheticSection(kRecords)); });
    return verdan::bench::RunWindowBenchmarks(argc, argv);
}
