#include "ui/platform/Settings.h"

#include <QStandardPaths>
#include <memory>

namespace platform {
namespace {

std::unique_ptr<QSettings>& Current() {
    static std::unique_ptr<QSettings> settings;
    return settings;
}

QString DefaultSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/verdan/verdan.ini";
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

void UseSettingsFile(const QString& file) { Current() = std::make_unique<QSettings>(file, QSettings::IniFormat); }

}  // namespace platform
