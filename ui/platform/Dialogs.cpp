#include "ui/platform/Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>

#include "ui/platform/Messages.h"
#include "ui/platform/Script.h"
#include "ui/platform/SettingKeys.h"

namespace platform {
namespace {

SettingKey FolderKey(const FileDialogOptions& o) {
    if (!o.memory.isEmpty()) return setting::DialogFolder(o.memory);
    return setting::DialogFolder(o.title.isEmpty() ? o.filter : o.title);
}

// The folder to start in next time: the chosen file's folder; for a folder
// name, the folder it was typed in.
std::optional<QString> Remember(const FileDialogOptions& o, std::optional<QString> chosen) {
    if (chosen && !chosen->isEmpty()) SaveSetting(FolderKey(o), QFileInfo(*chosen).absolutePath());
    return chosen;
}

std::optional<QString> Scripted(const FileDialogOptions& o) {
    Script::Active()->Record(ShownFileDialog{o.title, DialogStartFolder(o), DialogFileName(o)});
    return Remember(o, Script::Active()->TakeFile(o.title.isEmpty() ? o.filter : o.title));
}

std::optional<QString> Run(QWidget* parent, const FileDialogOptions& o, QFileDialog::AcceptMode mode) {
    if (Script::Active()) return Scripted(o);
    QFileDialog dialog(parent, o.title, DialogStartFolder(o), o.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen && o.fileMustExist ? QFileDialog::ExistingFile
                                                                          : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!o.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(o.defaultSuffix);
    if (!DialogFileName(o).isEmpty()) dialog.selectFile(DialogFileName(o));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Remember(o, dialog.selectedFiles().front());
}

// Takes the typed name as the answer even when it names an existing folder,
// which the plain save dialog would open instead.
class FolderNameDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        if (selectedFiles().isEmpty()) return;
        const QFileInfo chosen(selectedFiles().front());
        if (chosen.exists() && !chosen.isDir()) {
            ShowError("«" + chosen.fileName() + "» — это файл, а не папка.\rУкажите имя папки.");
            return;
        }
        QDialog::accept();
    }
};

}  // namespace

QString DialogStartFolder(const FileDialogOptions& o) {
    if (!o.failedPath.isEmpty()) return QFileInfo(o.failedPath).absolutePath();
    const QString last = ReadSetting(FolderKey(o)).toString();
    return last.isEmpty() ? o.folder : last;
}

QString DialogFileName(const FileDialogOptions& o) {
    return o.failedPath.isEmpty() ? o.fileName : QFileInfo(o.failedPath).fileName();
}

std::optional<QString> GetFolderName(QWidget* parent, const FileDialogOptions& o) {
    if (Script::Active()) return Scripted(o);
    FolderNameDialog dialog(parent, o.title, DialogStartFolder(o), o.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    if (!DialogFileName(o).isEmpty()) dialog.selectFile(DialogFileName(o));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Remember(o, dialog.selectedFiles().front());
}

std::optional<QString> GetOpenFileName(QWidget* parent, const FileDialogOptions& options) {
    return Run(parent, options, QFileDialog::AcceptOpen);
}

std::optional<QString> GetSaveFileName(QWidget* parent, const FileDialogOptions& options) {
    return Run(parent, options, QFileDialog::AcceptSave);
}

QFont FontDialogStart(const QFont& initial) {
    const QFontInfo resolved(initial);
    QFont start(resolved.family(), resolved.pointSize());
    start.setBold(resolved.bold());
    start.setItalic(resolved.italic());
    // The dialog matches its face list by name, and with Qt's Russian texts
    // the name it derives from the weight is translated ("Жирный Курсив")
    // while the list keeps the font's own names: give it the own name.
    start.setStyleName(resolved.styleName());
    return start;
}

std::optional<QFont> GetFont(QWidget* parent, const QFont& initial) {
    if (Script* script = Script::Active()) return script->TakeFont();
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, FontDialogStart(initial), parent, QStringLiteral("Шрифт"),
                                            QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    return font;
}

int ExecDialog(QDialog& dialog) {
    if (Script* script = Script::Active()) {
        const auto drive = script->TakeDialog(dialog.windowTitle());
        if (!drive) return QDialog::Rejected;
        QTimer::singleShot(0, &dialog, [&dialog, drive] { (*drive)(dialog); });
    }
    return dialog.exec();
}

}  // namespace platform
