// Filling the template and choosing the section.
#include <chrono>

#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/Fill.h"
#include "core/WordBase.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/FillProgress.h"
#include "ui/Verdan/FillTimeLimits.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

// The common entrance of BuildClick, RefillClick and BuildCompleteClick. An empty result means
// that nothing may be filled: another command is running, or the header of the chosen section
// could not be read, which the user is told here. With a result the mode is already that of a
// running fill, and ShowFill has to end it.
std::optional<TForm1::FillInputs> TForm1::BeginFill() {
    if (platform::IsBusy()) return std::nullopt;
    if (!verdan::ReadBaseHeader(state.BaseFileName, state.BaseIndex)) {
        platform::ShowError(platform::FromUtf8(verdan::MissingSectionMessage(state.BaseFileName)));
        return std::nullopt;
    }
    FillInputs inputs;
    inputs.section = verdan::ReadSectionFile(state.BaseFileName);
    inputs.defLines = verdan::ReadDefLines(state.DataFile("Def.txt"));
    mode.FillStarted();
    // A true left from the previous fill would make the first tick of TimerForPrBar end the
    // progress display at once.
    state.FillFinished = false;
    return inputs;
}

// The filled grid and its clue list on screen, the mode after a fill.
void TForm1::ShowFill(const std::vector<std::string>& clueList) {
    display->ShowLetters();
    crossword.SetClueLines(clueList);
    mode.FillEnded(!state.ProjectFile.empty());
    state.FillFinished = true;
    state.Filled = true;
}

void TForm1::BuildClick() {
    if (std::optional<FillInputs> inputs = BeginFill()) Fill(std::move(*inputs));
}

void TForm1::Fill(FillInputs inputs) {
    platform::BusyScope busy;
    verdan::FillOptions options;
    options.seed = verdan::ClockSeed();
    // The fill runs on the window's own thread, so events are handled between slots: without this
    // the timer could not tick and the bar would stand still until the end.
    options.afterSlot = [] { platform::PumpEvents(); };

    ProgressBar->setValue(0);
    TimerForPrBar->start();
    ShowFill(verdan::FillTemplate(state, std::move(inputs.section), std::move(inputs.defLines), options));
}

// The letters and clues of the crossword on screen come back with one undo;
// a fill that fails leaves them as they were.
void TForm1::RefillClick() {
    if (platform::IsBusy() || (crossword.PicturesUnsaved() && !platform::AskWarning(kClearQuestion))) return;
    std::optional<FillInputs> inputs = BeginFill();
    if (!inputs) return;
    // Everything is copied before EmptyLetters: the text for the undo step, the clue lines and the
    // grid for the way back after a failure. BeginFill has succeeded by then, so a refused fill
    // loses no letters.
    CrosswordText before = crossword.Text();
    const std::vector<std::string> lines = crossword.ClueLines();
    const verdan::Grid grid = state.grid;
    state.grid.EmptyLetters();
    try {
        Fill(std::move(*inputs));
    } catch (...) {
        // The grid comes back before ShowLetters, which paints from it; FillEnded then ends the
        // mode that BeginFill started, and the error goes on to the caller.
        state.grid = grid;
        crossword.SetClueLines(lines);
        display->ShowLetters();
        mode.FillEnded(!state.ProjectFile.empty());
        throw;
    }
    crossword.RecordStep(QStringLiteral("заполнение заново"), std::move(before));
}

// The first reason that applies wins. The last text is given without a check of its own, so ask
// only when filling is known to be off.
QString TForm1::WhyNoFill() const {
    if (platform::IsBusy()) return QStringLiteral("Шаблон заполняется или загружается");
    if (crossword.InGame()) return QStringLiteral("Во время игры шаблон не заполняется");
    if (state.TemplateFile.empty()) return QStringLiteral("Сначала откройте шаблон: «Файл» → «Открыть»");
    return QStringLiteral(
        "Шаблон уже заполнен: «Заполнить заново» (Ctrl+R) заполняет его другими словами, "
        "«Очистить» (Ctrl+N) освобождает поля");
}

// The search runs on its own thread on a copy of the template; the window
// takes the result when it ends.
void TForm1::BuildCompleteClick() {
    std::optional<FillInputs> inputs = BeginFill();
    if (!inputs) return;
    platform::BusyScope busy;
    const int slotTotal = state.slotList.SlotCount - 1;
    // The search changes this copy, not the state the window paints from. The copy and the result
    // need no lock: Run joins the thread before it returns, and they are read after that.
    verdan::ProgramState work = state;
    verdan::CompleteFillResult result;
    FillProgress progress(this, slotTotal);
    const auto limit = std::chrono::milliseconds(FillTimeLimitMs);
    progress.Run([&](FillProgressState& shared) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        verdan::CompleteFillOptions options;
        options.seed = verdan::ClockSeed();
        options.stopRequested = [&] { return shared.stop || std::chrono::steady_clock::now() >= deadline; };
        options.bestImproved = [&](int filled) { shared.best = filled; };
        result = verdan::FillTemplateComplete(work, std::move(inputs->section), std::move(inputs->defLines), options);
    });
    // Just these fields are taken over from the copy; whatever else the search changes in it is
    // dropped, so a new field of the outcome has to be added here.
    state.grid = work.grid;
    state.BaseIndex = work.BaseIndex;
    state.FilledCount = work.FilledCount;
    state.HorizClueCount = work.HorizClueCount;
    ShowFill(result.clues);
    platform::ShowInformation(
        platform::FromUtf8(state.FilledCount == slotTotal
                               ? verdan::ProgressMessage(100)
                               : verdan::IncompleteFillMessage(state.FilledCount, slotTotal, result.impossible)));
}

void TForm1::TimeLimitClick(int item) {
    FillTimeLimitMs = kFillTimeLimits[item].ms;
    RememberTimeLimit();
}

void TForm1::ItemThemeClick(int section) {
    if (platform::IsBusy()) {
        // The group has already moved its check mark; put it back.
        for (size_t i = 0; i < verdan::kSections.size(); ++i)
            if (verdan::SectionFilePath(state.AppDir, verdan::kSections[i].name) == state.BaseFileName)
                ThemeItems[i]->setChecked(true);
        return;
    }
    state.BaseFileName = verdan::SectionFilePath(state.AppDir, verdan::kSections[section].name);
    StatusPanels[0]->setText(QString::fromUtf8(verdan::kSections[section].caption));
    RememberSection(section);
    platform::PumpEventsNow();
}

void TForm1::TimerForPrBarTimer() {
    const int percent = verdan::ProgressPercent(state.FilledCount, state.slotList.SlotCount - 1);
    ProgressBar->setValue(percent);
    platform::PumpEvents();
    if (percent == 100 || state.FillFinished) {
        // Stopped before the message, as a tick handled while it is open would bring up another
        // one. FillFinished ends the display below 100 percent too, when slots stayed empty.
        TimerForPrBar->stop();
        platform::ShowInformation(platform::FromUtf8(verdan::ProgressMessage(percent)));
        ProgressBar->setValue(0);
    }
}
