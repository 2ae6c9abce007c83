// Loading a template ("Открыть") and emptying the grid ("Очистить").
#include <QUndoStack>

#include "core/Project.h"
#include "core/TemplateFile.h"
#include "exchange/Ipuz.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/RecentFiles.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

namespace {

const DiscardQuestions kLoadQuestions = {
    "Шаблон не был сохранен в битовые образы.\r  Подтверждаете загрузку нового шаблона?",
    "    Текущая игра не была сохранена.\rПодтверждаете загрузку нового шаблона?",
    " Импортированный файл не был сохранен.\rПодтверждаете загрузку нового шаблона?"};

}  // namespace

// The file to open: the command line's, a dropped or imported one, else the
// open dialog's; nullopt when the dialog is cancelled.
namespace {
std::optional<std::filesystem::path> ChooseTemplateFile(TForm1& form) {
    if (!form.state.CommandLineFile.empty()) return form.state.CommandLineFile;
    if (!form.state.TemplateToOpen.empty()) return form.state.TemplateToOpen;
    platform::FileDialogOptions options;
    options.title = "Открыть шаблон";
    options.folder = form.TemplatesFolder();
    options.filter = "Файлы шаблонов (*.shab)";
    const auto chosen = platform::GetOpenFileName(&form, options);
    if (!chosen) return std::nullopt;
    return platform::ToPath(*chosen);
}

}  // namespace

void TForm1::LoadTemplateClick() {
    if (platform::IsBusy() || !ConfirmDiscard(crossword, kLoadQuestions)) return;
    const auto file = ChooseTemplateFile(*this);
    if (!file) return;

    platform::BusyScope busy;
    state.TemplateFile = *file;
    crossword.LoadProperties({});
    state.GameFile.clear();
    state.Filled = false;
    display->CoverGrid();
    ClearGrid();
    try {
        crossword.LoadDefaultClueLines();
        verdan::ReadTemplate(state.TemplateFile, state.grid);
    } catch (...) {
        // The old crossword is gone: none of its commands may write its
        // files again, so the window goes back to how it starts.
        display->RemoveCurtain();
        ShowNoCrossword();
        throw;
    }
    display->BuildGridDisplay();
    verdan::ExtractSlots(state.grid, state.slotList);
    verdan::OrderSlots(state.slotList);
    ShowFileName(state.TemplateFile);
    state.SaveDir.clear();
    mode.TemplateLoaded();
    state.ProjectFile.clear();
    state.ExportMakesProject = false;
    RecentFiles->Add(platform::FromPath(state.TemplateFile));
}

void TForm1::OpenRecentFile(const QString& file) {
    const std::filesystem::path path = platform::ToPath(file);
    if (path.extension() == std::filesystem::path(verdan::kProjectFileName).extension()) {
        ImportProject(path);
        return;
    }
    if (path.extension() == verdan::kIpuzExtension) {
        ImportIpuz(path);
        return;
    }
    // Opened as a dropped file is: without the dialog, through the discard
    // questions; TemplateToOpen is emptied again also when the load fails.
    state.TemplateToOpen = path;
    struct ClearOnExit {
        std::filesystem::path& file;
        ~ClearOnExit() { file.clear(); }
    } clear{state.TemplateToOpen};
    LoadTemplateClick();
}

void TForm1::ShowNoCrossword() {
    ClearGrid();
    state.slotList.SlotCount = 1;
    state.grid.GridWidth = 1;
    state.grid.GridHeight = 1;
    state.TemplateFile.clear();
    state.ProjectFile.clear();
    state.ExportMakesProject = false;
    state.SaveDir.clear();
    state.GameFile.clear();
    state.GameTemplateFile.clear();
    state.Filled = false;
    crossword.history()->clear();  // its steps would write the old crossword's letters
    ShowFileName({});
    mode.Start();
}

void TForm1::ClearGrid() {
    display->ClearDisplay();
    state.grid.Clear();
    state.slotList.Reset();
}

void TForm1::NewClick() {
    if (platform::IsBusy()) return;
    if (crossword.PicturesUnsaved() && !platform::AskWarning(kClearQuestion)) return;
    platform::BusyScope busy;
    state.grid.EmptyLetters();
    for (int y = 1; y <= state.grid.GridHeight; ++y)
        for (int x = 1; x <= state.grid.GridWidth; ++x) {
            if (display->CellPanels[x][y]) display->CellPanels[x][y]->clear();
            platform::PumpEvents();
        }
    crossword.LoadDefaultClueLines();
    state.SaveDir.clear();
    state.Filled = false;
    mode.GridCleared(!state.ProjectFile.empty());
}
