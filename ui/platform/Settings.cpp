#include "ui/platform/Settings.h"

#include <sys/stat.h>

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <memory>

namespace platform {
namespace {

// A settings file is a few kilobytes; one larger than this was not written by us.
constexpr off_t kMaxSettingsBytes = 1 << 20;

// Where the settings go when their file cannot be used: below a device, a
// name that can be neither read nor created, so that the values set during
// the run stay in memory only.
constexpr char kNowhere[] = "/dev/null/verdan.ini";

std::unique_ptr<QSettings>& Current() {
    static std::unique_ptr<QSettings> settings;
    return settings;
}

QString DefaultSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/verdan/verdan.ini";
}

// Only a regular file of at most a megabyte is read and written over, or a
// file not yet there: a named pipe would keep the program waiting in open()
// for a writer, a huge file would be read whole into memory, and a device or
// a folder is nothing to write settings into.
bool IsUsableSettingsFile(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_size <= kMaxSettingsBytes;
}

}  // namespace

QSettings& Settings() {
    if (!Current()) UseSettingsFile(DefaultSettingsFile());
    return *Current();
}

void SaveSetting(const QString& key, const QVariant& value) {
    Settings().setValue(key, value);
    Settings().sync();
}

void UseSettingsFile(const QString& file) {
    if (IsUsableSettingsFile(file)) {
        Current() = std::make_unique<QSettings>(file, QSettings::IniFormat);
        return;
    }
    Current() = std::make_unique<QSettings>(QString(kNowhere), QSettings::IniFormat);
    Current()->clear();  // QSettings keeps what an earlier run of the process set there
}

}  // namespace platform
