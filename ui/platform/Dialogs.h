#pragma once
// Open, save and font dialogs; nullopt when the user cancels. Tests script
// them through platform::Script. Every file dialog starts in the folder it
// was last confirmed in (remembered in the settings under its title, or
// under the memory it shares with dialogs of its kind), else in the folder
// its options give.
#include <QFont>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace platform {

struct FileDialogOptions {
    QString title;
    QString folder;             // initial folder
    QString filter;             // "Файлы шаблонов (*.shab)" style, ";;"-separated
    QString defaultSuffix;      // without the dot; empty for none
    QString fileName;           // save dialogs: the name offered, without a folder
    bool fileMustExist = true;  // open dialogs: the chosen file must exist
    // The memory of the last folder shared by dialogs of one kind
    // (kExportsFolder, kImportsFolder); the dialog's own when empty.
    QString memory;
    // Where a save just failed: the dialog starts in its folder, offering
    // its name, whatever it remembers.
    QString failedPath;
};

// The folders that saves and exports of every kind share, and imports.
inline const QString kExportsFolder = QStringLiteral("Сохранение и экспорт");
inline const QString kImportsFolder = QStringLiteral("Импорт");

// The folder the dialog of `options` starts in, and the name it offers.
QString DialogStartFolder(const FileDialogOptions& options);
QString DialogFileName(const FileDialogOptions& options);

std::optional<QString> GetOpenFileName(QWidget* parent, const FileDialogOptions& options);
std::optional<QString> GetSaveFileName(QWidget* parent, const FileDialogOptions& options);
// A save dialog whose typed name is the path of a folder, new or existing:
// confirming never opens the folder instead, and nothing asks to overwrite.
std::optional<QString> GetFolderName(QWidget* parent, const FileDialogOptions& options);
std::optional<QFont> GetFont(QWidget* parent, const QFont& initial);
// The font the font dialog starts on for `initial`: the real family, size in
// points and face name that `initial` resolves to.
QFont FontDialogStart(const QFont& initial);

// Runs a dialog of the program's own modally and gives its result; under a
// Script the queued driver fills and closes it (none queued: rejected, unshown).
int ExecDialog(QDialog& dialog);

}  // namespace platform
