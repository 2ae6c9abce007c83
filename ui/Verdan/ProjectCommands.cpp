// Project export, import and rewrite.

#include "core/Project.h"
#include "ui/Verdan/RecentFiles.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Text.h"

namespace {

const DiscardQuestions kImportQuestions = {
    "Шаблон не был сохранен в битовые образы.\r   Подтверждаете импортирование файла?",
    "  Текущая игра не была сохранена.\rПодтверждаете импортирование файла?",
    "Текущий импортированный файл не был сохранен.\r   Подтверждаете нового импортирование файла?"};

// The folder a project goes into: the imported project's, else the name the
// user gives, created as a folder (it may exist already); nullopt on cancel.
std::optional<std::filesystem::path> ChooseExportFolder(TForm1& form) {
    if (!form.state.ProjectFile.empty()) return form.state.ProjectFile.parent_path();
    platform::FileDialogOptions options;
    options.title = "Экспорт проекта";
    options.folder = form.TemplatesFolder();
    options.filter = "DirectoryName (*)";
    options.fileMustExist = false;
    const auto chosen = platform::GetFolderName(&form, options);
    if (!chosen) return std::nullopt;
    const std::filesystem::path folder = platform::ToPath(*chosen);
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
    return folder;
}

}  // namespace

// The discard questions, the file choice and the project read and checked
// whole; nullopt when a question is answered No or the choice cancelled. A
// refused project throws before anything on screen is replaced.
std::optional<verdan::LoadedProject> TForm1::ChooseProject(const DiscardQuestions& questions,
                                                           const std::filesystem::path& file) {
    if (platform::IsBusy() || !ConfirmDiscard(mode, questions)) return std::nullopt;
    if (!file.empty()) return verdan::ReadProject(file);
    platform::FileDialogOptions options;
    options.title = "Открыть проект";
    options.folder = TemplatesFolder();
    options.filter = "Файлы проэктов (*.cpr)";
    const auto chosen = platform::GetOpenFileName(this, options);
    if (!chosen) return std::nullopt;
    return verdan::ReadProject(platform::ToPath(*chosen));
}

// Export and rewrite; false when the folder choice was cancelled or a long
// loop (a fill, a load) is still building the grid. A failed write throws,
// so nothing after it runs.
bool TForm1::WriteProject() {
    if (platform::IsBusy()) return false;
    const auto folder = ChooseExportFolder(*this);
    if (!folder) return false;
    verdan::ExportProject(*folder, state.TemplateFile, state.grid, QuestionLines());
    return true;
}

void TForm1::miExportClick() { WriteProject(); }

void TForm1::miReWriteClick() {
    if (WriteProject()) mode.ProjectRewritten();
}

void TForm1::miImportClick() { ImportProject({}); }

void TForm1::ImportProject(const std::filesystem::path& file) {
    const auto chosen = ChooseProject(kImportQuestions, file);
    if (!chosen) return;
    const verdan::LoadedProject& project = *chosen;

    platform::BusyScope busy;
    state.GameFile.clear();
    state.ProjectFile = project.ProjectFile;
    state.TemplateFile = project.TemplateFile;
    state.Filled = true;
    display->CoverGrid();
    ClearGrid();
    SetQuestionLines(project.clues);
    state.grid = project.grid;
    display->BuildGridDisplay();
    verdan::ExtractSlots(state.grid, state.slotList);
    verdan::OrderSlots(state.slotList);
    ShowFileName(project.ProjectFile);
    state.HorizClueCount = verdan::CountHorizontalStarts(state.grid);
    verdan::PlaceProjectLetters(project.cells, state.grid);
    display->ShowLetters();
    state.SaveDir.clear();
    mode.ProjectImported();
    RecentFiles->Add(platform::FromPath(project.ProjectFile));
}
