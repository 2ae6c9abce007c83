// The section editor window on a section of 100 000 records, driven as the
// user drives it: opening the section, FindWord, adding one record at the
// front (every row after it moves), deleting it, saving the file, and a
// search typed letter by letter.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>

#include "bench/support/BenchProgram.h"
#include "core/SectionTable.h"
#include "ui/EditBaseWord/TFormEditBase.h"

namespace {

constexpr int kRecords = 100000;

class Editor {
public:
    Editor() {
        program_ = verdan::bench::StartProgramOnSection(kRecords);
        window().show();
        QCoreApplication::processEvents();
        word_ = verdan::bench::AbsentTwoLetterWord(verdan::ReadSectionFile(verdan::bench::GeneralSectionFile()));
    }
    ~Editor() {
        window().spSaveChange->setEnabled(false);  // closing asks nothing
        window().hide();
    }
    TFormEditBase& window() { return *program_->windows().FormEditBase; }
    const std::string& word() const { return word_; }

    // "Добавить", the word and its question typed, "Подтвердить".
    void Add() {
        window().spAddRecClick();
        window().eWord->setText(platform::FromCp(word_));
        window().mmEditQuest->setPlainText(QStringLiteral("Новый вопрос"));
        window().spChangeClick();
        QCoreApplication::processEvents();
    }
    // "Удалить" on the selected row: after Add, the added record.
    void Delete() {
        window().spDelRecClick();
        QCoreApplication::processEvents();
    }

private:
    std::unique_ptr<Program> program_;
    std::string word_;
};

void OpenSection(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        editor.window().FormShow();
        QCoreApplication::processEvents();
    }
    state.counters["records"] = editor.window().model().table().RecordCount();
}
BENCHMARK(OpenSection)->Unit(benchmark::kMillisecond)->UseRealTime();

void FindWord(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) benchmark::DoNotOptimize(editor.window().model().table().FindWord(editor.word()));
}
BENCHMARK(FindWord)->Unit(benchmark::kMicrosecond)->UseRealTime();

void AddRecord(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        editor.Add();
        state.PauseTiming();
        editor.Delete();
        state.ResumeTiming();
    }
}
BENCHMARK(AddRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void DeleteRecord(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Add();
        state.ResumeTiming();
        editor.Delete();
    }
}
BENCHMARK(DeleteRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

// One letter typed into the search field and the grid narrowed (every record
// read), then the search emptied again: the time of one key, twice.
void SearchALetter(benchmark::State& state) {
    Editor editor;
    QLineEdit* search = editor.window().eSearch;
    for (auto _ : state) {
        search->setText(QStringLiteral("р"));
        QCoreApplication::processEvents();
        search->clear();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(SearchALetter)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveSection(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        editor.window().spSaveChange->setEnabled(true);
        if (!editor.window().spSaveChangeClick()) state.SkipWithError("the section was not written");
    }
}
BENCHMARK(SaveSection)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return verdan::bench::RunWindowBenchmarks(argc, argv); }
