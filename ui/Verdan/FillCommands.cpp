// Filling the template and choosing the section.
#include "core/ClueList.h"
#include "core/Fill.h"
#include "core/WordBase.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

void TForm1::BuildClick() {
    if (platform::IsBusy()) return;
    if (!verdan::ReadBaseHeader(state.BaseFileName, state.BaseIndex)) {
        platform::ShowError(platform::FromUtf8(verdan::MissingSectionMessage(state.BaseFileName)));
        return;
    }
    mode.FillStarted();
    platform::BusyScope busy;
    state.FillFinished = false;
    verdan::FillOptions options;
    options.seed = verdan::ClockSeed();
    options.afterSlot = [] { platform::PumpEvents(); };
    verdan::SectionFile section;
    std::vector<std::string> defLines;
    try {
        section = verdan::ReadSectionFile(state.BaseFileName);
        defLines = verdan::ReadDefLines(state.DataFile("Def.txt"));
    } catch (...) {
        mode.FillRefused();
        throw;
    }

    ProgressBar->setValue(0);
    TimerForPrBar->start();
    const std::vector<std::string> clueList =
        verdan::FillTemplate(state, std::move(section), std::move(defLines), options);
    display->ShowLetters();
    Question->clear();
    SetQuestionLines(clueList);
    mode.FillEnded(!state.ProjectFile.empty());
    state.FillFinished = true;
    state.Filled = true;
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
        TimerForPrBar->stop();
        platform::ShowInformation(platform::FromUtf8(verdan::ProgressMessage(percent)));
        ProgressBar->setValue(0);
    }
}
