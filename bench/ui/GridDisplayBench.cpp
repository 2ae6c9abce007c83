// The grid display of the densest 40 × 40 template in the main window
// (offscreen, curtain animation off): building and revealing it, the whole
// "Открыть", and "Очистить" of a grid full of letters. Each measurement ends
// once the window has processed its events, so painting is included.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/support/BenchProgram.h"

namespace {

using verdan::bench::StartProgram;

// The template loaded through "Открыть", as the user loads it.
void Open(TForm1& form) {
    form.state.TemplateToOpen = verdan::bench::DensestTemplateFile();
    form.LoadTemplateClick();
    QCoreApplication::processEvents();
}

int CellPanelCount(const GridDisplay& display) {
    int count = 0;
    for (const auto& column : display.CellPanels)
        for (const QLabel* panel : column) count += panel != nullptr;
    return count;
}

void BuildAndRevealGrid(benchmark::State& state) {
    const auto program = StartProgram();
    TForm1& form = program->form1();
    Open(form);
    for (auto _ : state) {
        form.display->CoverGrid();
        form.display->ClearDisplay();
        form.display->BuildGridDisplay();
        QCoreApplication::processEvents();
    }
    state.counters["panels"] = CellPanelCount(*form.display);
}
BENCHMARK(BuildAndRevealGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenTemplate(benchmark::State& state) {
    const auto program = StartProgram();
    for (auto _ : state) Open(program->form1());
}
BENCHMARK(OpenTemplate)->Unit(benchmark::kMillisecond)->UseRealTime();

void ClearGrid(benchmark::State& state) {
    const auto program = StartProgram();
    TForm1& form = program->form1();
    Open(form);
    auto& grid = form.state.grid;
    for (auto _ : state) {
        state.PauseTiming();
        for (int y = 1; y <= grid.GridHeight; ++y)
            for (int x = 1; x <= grid.GridWidth; ++x)
                if (grid.GridChars[x][y] == verdan::kEmptyCell) grid.GridChars[x][y] = static_cast<char>(0xC0);
        form.display->ShowLetters();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form.NewClick();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ClearGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return verdan::bench::RunWindowBenchmarks(argc, argv); }
