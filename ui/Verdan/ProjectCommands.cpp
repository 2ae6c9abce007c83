// Project export, import and rewrite, and the import of ipuz crosswords.

#include "core/AtomicFile.h"
#include "core/ClueList.h"
#include "core/Project.h"
#include "core/TextFile.h"
#include "exchange/Ipuz.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/RecentFiles.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Messages.h"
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
    options.memory = platform::kExportsFolder;
    options.fileMustExist = false;
    const auto chosen = platform::GetFolderName(&form, options);
    if (!chosen) return std::nullopt;
    const std::filesystem::path folder = platform::ToPath(*chosen);
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
    return folder;
}

// Writes the template of an imported ipuz file; false when the user keeps
// another file of that name. The same bytes already there are kept without asking.
bool WriteIpuzTemplate(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        if (std::filesystem::is_regular_file(file, ec) && verdan::ReadFileBytes(file) == text) return true;
        if (!platform::AskWarning("Файл шаблона " + platform::FromPath(file) +
                                  " уже существует.\rЗаменить его шаблоном импортируемого кроссворда?"))
            return false;
    }
    verdan::WriteFileAtomically(file, text);
    return true;
}

}  // namespace

// The discard questions, the file choice and the project read and checked
// whole; nullopt when a question is answered No or the choice cancelled. A
// refused project throws before anything on screen is replaced.
std::optional<verdan::LoadedProject> TForm1::ChooseProject(const DiscardQuestions& questions,
                                                           const std::filesystem::path& file) {
    if (platform::IsBusy() || !ConfirmDiscard(crossword, questions)) return std::nullopt;
    if (!file.empty()) return verdan::ReadProject(file);
    platform::FileDialogOptions options;
    options.title = "Открыть проект";
    options.folder = TemplatesFolder();
    options.filter = "Файлы проэктов (*.cpr)";
    options.memory = platform::kImportsFolder;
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
    // The properties go with the project once given, and are kept up to date
    // where a project has them.
    std::error_code ec;
    const bool keepProperties = crossword.GivenProperties() != verdan::CrosswordProperties{} ||
                                std::filesystem::exists(*folder / verdan::kPropertiesFileName, ec);
    verdan::ExportProject(*folder, state.TemplateFile, state.grid, crossword.ClueLines(),
                          keepProperties ? std::optional(crossword.GivenProperties()) : std::nullopt);
    if (state.ExportMakesProject) {
        state.ProjectFile = *folder / verdan::kProjectFileName;
        state.ExportMakesProject = false;
    }
    ShowWritten(QStringLiteral("Проект записан в папку"), *folder);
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
    verdan::CrosswordProperties properties = verdan::ReadProjectProperties(project.ProjectFile.parent_path(), {});

    platform::BusyScope busy;
    crossword.LoadProperties(std::move(properties));
    state.ProjectFile = project.ProjectFile;
    state.ExportMakesProject = false;
    state.TemplateFile = project.TemplateFile;
    ShowImportedCrossword(project.grid, project.cells, project.clues, project.ProjectFile);
}

void TForm1::ShowImportedCrossword(const verdan::Grid& templateGrid, const verdan::ProjectCells& cells,
                                   const std::vector<std::string>& clues, const std::filesystem::path& shownFile) {
    state.GameFile.clear();
    state.Filled = true;
    display->CoverGrid();
    ClearGrid();
    crossword.SetClueLines(clues);
    state.grid = templateGrid;
    display->BuildGridDisplay();
    verdan::ExtractSlots(state.grid, state.slotList);
    verdan::OrderSlots(state.slotList);
    ShowFileName(shownFile);
    state.HorizClueCount = verdan::CountHorizontalStarts(state.grid);
    verdan::PlaceProjectLetters(cells, state.grid);
    display->ShowLetters();
    state.SaveDir.clear();
    mode.ProjectImported();
    RecentFiles->Add(platform::FromPath(shownFile));
}

void TForm1::miImportIpuzClick() { ImportIpuz({}); }

// The crossword of an ipuz file, with its grid written as the template
// "<name>.shab" beside it (after a question when another file of that name
// is there); it is then on screen as an imported project without a project
// folder, so "Перезаписать" stays off until an export has made one.
void TForm1::ImportIpuz(const std::filesystem::path& file) {
    if (platform::IsBusy() || !ConfirmDiscard(crossword, kImportQuestions)) return;
    std::filesystem::path ipuzFile = file;
    if (ipuzFile.empty()) {
        platform::FileDialogOptions options;
        options.title = "Импорт из ipuz";
        options.folder = TemplatesFolder();
        options.filter = "Файлы ipuz (*.ipuz)";
        options.memory = platform::kImportsFolder;
        const auto chosen = platform::GetOpenFileName(this, options);
        if (!chosen) return;
        ipuzFile = platform::ToPath(*chosen);
    }
    const verdan::IpuzCrossword crossword = verdan::ReadIpuz(ipuzFile, verdan::ReadDefLines(state.DataFile("Def.txt")));
    const std::filesystem::path templateFile = verdan::IpuzTemplateFile(ipuzFile);
    if (!WriteIpuzTemplate(templateFile, crossword.templateText)) return;

    platform::BusyScope busy;
    this->crossword.LoadProperties(crossword.properties);
    state.ProjectFile.clear();
    state.ExportMakesProject = true;
    state.TemplateFile = templateFile;
    ShowImportedCrossword(crossword.grid, crossword.cells, crossword.clues, ipuzFile);
    if (!crossword.repairs.empty()) platform::ShowInformation(QString::fromStdString(crossword.repairs));
}
