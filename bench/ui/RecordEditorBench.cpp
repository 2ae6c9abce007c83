// The record editor over the densest 40 × 40 template filled from a section
// of 100 000 records: loading a record with its "Подходящие слова" (the
// section already read), the same just after the section file changed (read
// and indexed again), and one letter typed into the answer and erased (two
// refreshes of the list). Each measurement ends once the events are processed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QListView>

#include "bench/support/BenchProgram.h"
#include "core/Grid.h"
#include "ui/Editing/FittingWordsList.h"
#include "ui/Editing/TEditForm.h"
#include "ui/platform/FilteredInputs.h"

namespace {

constexpr int kRecords = 100000;

class FilledCrossword {
public:
    FilledCrossword() {
        program_ = verdan::bench::StartProgramOnSection(kRecords);
        TForm1& form = program_->form1();
        form.state.TemplateToOpen = verdan::bench::DensestTemplateFile();
        form.LoadTemplateClick();
        form.state.TemplateToOpen.clear();
        form.BuildClick();
        QCoreApplication::processEvents();
        button_ = SingleStartButton();
    }
    ~FilledCrossword() { editor().hide(); }

    TEditForm& editor() { return *program_->windows().EditForm; }
    void LoadRecord() {
        editor().NumberButtonClick(button_);
        QCoreApplication::processEvents();
    }
    int Entries() { return editor().Words->lbWords->model()->rowCount(); }

private:
    // A first cell of one slot only, so that no direction question comes.
    QToolButton* SingleStartButton() {
        const auto& g = program_->state().grid;
        for (int y = 1; y <= g.GridHeight; ++y)
            for (int x = 1; x <= g.GridWidth; ++x)
                if (verdan::IsSingleStart(g.GridCodes[x][y])) return program_->form1().display->NumberButtons[x][y];
        return nullptr;
    }

    std::unique_ptr<Program> program_;
    QToolButton* button_ = nullptr;
};

void LoadRecord(benchmark::State& state) {
    FilledCrossword crossword;
    crossword.LoadRecord();
    for (auto _ : state) crossword.LoadRecord();
    state.counters["words"] = crossword.Entries();
}
BENCHMARK(LoadRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadRecordAfterTheSectionChanged(benchmark::State& state) {
    FilledCrossword crossword;
    const auto file = verdan::bench::GeneralSectionFile();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
        state.ResumeTiming();
        crossword.LoadRecord();
    }
}
BENCHMARK(LoadRecordAfterTheSectionChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void TypeAndEraseALetter(benchmark::State& state) {
    FilledCrossword crossword;
    crossword.LoadRecord();
    platform::AnswerEdit& answer = *crossword.editor().eAnswer1;
    const QString first = crossword.editor().eMask1->text().left(1) == "*" ? QStringLiteral("К")
                                                                           : crossword.editor().eMask1->text().left(1);
    for (auto _ : state) {
        answer.setText(first);
        answer.clear();
        QCoreApplication::processEvents();
    }
    state.counters["words"] = crossword.Entries();
}
BENCHMARK(TypeAndEraseALetter)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return verdan::bench::RunWindowBenchmarks(argc, argv); }
