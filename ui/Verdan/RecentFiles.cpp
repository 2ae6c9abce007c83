#include "ui/Verdan/RecentFiles.h"

#include <QFileInfo>
#include <QStyleOptionMenuItem>

#include "ui/platform/CommandGuard.h"
#include "ui/platform/Messages.h"
#include "ui/platform/SettingKeys.h"

namespace {

const char kMissing[] = "missing";
constexpr int kFolderWidth = 360;  // pixels of the folder shown beside a name

}  // namespace

RecentFilesMenu::RecentFilesMenu(QWidget* parent) : QMenu(QStringLiteral("Последние &файлы"), parent) {
    setObjectName("miRecentFiles");
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::Rebuild);
    // On the menu, not on the entry, and with the name copied first: a load
    // keeps the window live, and the menu may be opened and rebuilt meanwhile.
    connect(this, &QMenu::triggered, this, [this](QAction* entry) {
        const QString file = entry->data().toString();
        if (!file.isEmpty()) platform::RunGuarded([this, file] { Choose(file); });
    });
}

// What the settings hold, without empty or repeated names and cut to eight.
QStringList RecentFilesMenu::Files() const {
    QStringList files;
    for (const QString& file : platform::ReadSetting(platform::setting::RecentFiles).toStringList())
        if (!file.isEmpty() && !files.contains(file) && files.size() < kMaxFiles) files << file;
    return files;
}

void RecentFilesMenu::Store(const QStringList& files) { platform::SaveSetting(platform::setting::RecentFiles, files); }

void RecentFilesMenu::Add(const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList files = Files();
    files.removeAll(path);
    files.prepend(path);
    Store(files.mid(0, kMaxFiles));
}

bool RecentFilesMenu::IsMissing(const QAction* entry) const { return entry->property(kMissing).toBool(); }

// Rebuilt before every showing, so that a file deleted meanwhile shows greyed.
void RecentFilesMenu::Rebuild() {
    clear();
    const QStringList files = Files();
    if (files.isEmpty()) addAction(QStringLiteral("&Список пуст"))->setEnabled(false);
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo info(files[i]);
        const QString folder = fontMetrics().elidedText(info.absolutePath(), Qt::ElideMiddle, kFolderWidth);
        QAction* entry = addAction(QStringLiteral("&%1 %2 — %3").arg(i + 1).arg(info.fileName(), folder));
        entry->setToolTip(info.exists() ? files[i] : files[i] + QStringLiteral(" (файл не найден)"));
        entry->setProperty(kMissing, !info.exists());
        entry->setData(files[i]);
    }
}

void RecentFilesMenu::Choose(const QString& file) {
    if (!QFileInfo::exists(file)) {
        QStringList files = Files();
        files.removeAll(file);
        Store(files);
        platform::ShowWarning("Файл " + file + " не найден.\rОн убран из списка последних файлов.");
        return;
    }
    if (onChosen) onChosen(file);
}

// A missing file's entry stays choosable, so it is drawn in the disabled
// colours by hand.
void RecentFilesMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    if (!action || !IsMissing(action)) return;
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText})
        for (auto group : {QPalette::Active, QPalette::Inactive})
            option->palette.setColor(group, role, option->palette.color(QPalette::Disabled, QPalette::Text));
}
