// Template files dropped onto the main window.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "core/Paths.h"
#include "ui/FileListUnit/TFileList_FORM.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Text.h"

namespace {

// The local files of a drop, in drop order.
std::vector<std::filesystem::path> LocalFilesOf(const QMimeData* data) {
    std::vector<std::filesystem::path> files;
    if (!data) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(platform::ToPath(url.toLocalFile()));
    return files;
}

// Lists the templates among `files` and lets the user pick one; nullopt
// when the list is cancelled or closed.
std::optional<std::filesystem::path> ChooseDroppedTemplate(TFileList_FORM& list,
                                                           const std::vector<std::filesystem::path>& files) {
    list.lbFileList->clear();
    std::vector<std::filesystem::path> templates;
    for (const auto& file : files) {
        if (!verdan::HasTemplateExtension(file)) continue;
        list.lbFileList->addItem(QString::fromStdString(verdan::ShortenPath(file.string())));
        templates.push_back(file);
    }
    list.exec();
    if (list.FileListChoice < 0 || list.FileListChoice >= static_cast<int>(templates.size())) return std::nullopt;
    return templates[list.FileListChoice];
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFilesOf(event->mimeData()).empty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const auto files = LocalFilesOf(event->mimeData());
    if (files.empty()) return;
    event->acceptProposedAction();
    // Handled once the drop has finished, so the dragging program is not
    // kept waiting while the list or a question is on screen.
    QMetaObject::invokeMethod(
        this, [this, files] { platform::RunGuarded([&] { HandleDroppedFiles(files); }); }, Qt::QueuedConnection);
}

void TForm1::HandleDroppedFiles(const std::vector<std::filesystem::path>& files) {
    if (platform::IsBusy()) return;  // a drop loads a template: not while the grid is being built or filled
    if (files.size() >= 2) {
        const auto chosen = ChooseDroppedTemplate(*windows.FileList_FORM, files);
        if (!chosen) return;  // nothing is opened and nothing else changes
        state.TemplateToOpen = *chosen;
    } else {
        state.TemplateToOpen = files.empty() ? std::filesystem::path() : files.front();
    }
    const auto endDrop = [this] {
        state.TemplateToOpen.clear();
        mode.FileDropped();
    };
    try {
        if (verdan::HasTemplateExtension(state.TemplateToOpen))
            LoadTemplateClick();
        else
            platform::ShowError(QStringLiteral("Тип полученого файла не соответствует шаблону!"));
    } catch (...) {
        endDrop();
        throw;
    }
    endDrop();
}
