// Saving the crossword as pictures and a clue list.
#include <QThread>
#include <system_error>

#include "core/AtomicFile.h"
#include "render/Pictures.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

namespace {
constexpr int kPauseAfterSaveMs = 300;
}

// SaveDialog: the name the user enters is the folder of the pictures. The
// folder is created (one level; an existing one is simply used) and becomes
// SaveDir; false when the dialog is cancelled. After a failed save it
// starts at the folder that failed.
bool TForm1::ChooseSaveDir() {
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Папка для рисунков кроссворда");
    options.folder = TemplatesFolder();
    options.filter = QStringLiteral("DirectoryName (*)");
    options.failedPath = platform::FromPath(failedSaveDir_);
    options.memory = platform::kExportsFolder;
    const auto chosen = platform::GetFolderName(this, options);
    if (!chosen) return false;
    const std::filesystem::path folder = platform::ToPath(*chosen);
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
    state.SaveDir = folder / "";
    return true;
}

// The three files, all or none: a missing cell picture or a folder that
// cannot be written ends the command with its message. The folder is then
// forgotten, so that the next "Сохранить" asks where instead of failing
// again in the same place.
void TForm1::SavePictures() {
    const QImage cellPicture = verdan::LoadCellPicture(state.DataFile(verdan::kBigCellPicture));
    try {
        verdan::AtomicFileSet files;
        verdan::AddCrosswordFiles(files, state.SaveDir, state.grid, cellPicture, verdan::PictureFonts(),
                                  crossword.ClueLines());
        files.Commit();
    } catch (...) {
        failedSaveDir_ = state.SaveDir.parent_path();
        state.SaveDir.clear();
        throw;
    }
    failedSaveDir_.clear();
    mode.PicturesSaved();
    ShowWritten(QStringLiteral("Кроссворд сохранён в папку"), state.SaveDir.parent_path());
}

void TForm1::SaveClick() {
    if (platform::IsBusy()) return;
    if (state.SaveDir.empty()) ChooseSaveDir();
    if (!state.SaveDir.empty()) SavePictures();
    platform::PumpEventsNow();
    QThread::msleep(kPauseAfterSaveMs);
}

void TForm1::SaveAsClick() {
    if (platform::IsBusy() || !ChooseSaveDir()) return;
    SavePictures();
}
