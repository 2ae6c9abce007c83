#pragma once
// Every value the program keeps between runs, in one table: its key in the
// settings file, its default, and the check a value read back must pass. A
// missing value, or one that fails its check, reads as the default, so a
// spoilt file changes nothing beyond the values it spoils.
#include <QString>
#include <QVariant>

namespace platform {

struct SettingKey {
    QString key;
    QVariant fallback;  // null: the window keeps what it starts with
    bool (*accepts)(const QVariant& value);
};

// The complete fill's search time a window starts with.
inline constexpr int kDefaultFillTimeLimitMs = 10000;

namespace setting {

extern const SettingKey MainWindowGeometry;  // saveGeometry(); restoreGeometry() refuses a broken one
extern const SettingKey MainWindowSplitter;  // saveState() of the splitter
extern const SettingKey MemoFont;            // QFont::toString()
extern const SettingKey MemoAlignment;       // "left", "center" or "right"
extern const SettingKey FillSection;         // the name of one of the seven sections
extern const SettingKey FillTimeLimitMs;     // milliseconds, more than 0
extern const SettingKey RecentFiles;         // paths, newest first
extern const SettingKey GridScale;           // the main window's grid display, percent, 25..300
// The folder the file dialog named `dialog` (its title, else its filter)
// starts in next time: a folder that exists.
SettingKey DialogFolder(const QString& dialog);

}  // namespace setting

// The value kept under the key when it passes the key's check, else its default.
QVariant ReadSetting(const SettingKey& key);
// Sets the value and writes the file at once.
void SaveSetting(const SettingKey& key, const QVariant& value);

}  // namespace platform
