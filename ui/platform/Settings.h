#pragma once
// The user's settings between runs: one INI file in the user's config
// folder ($XDG_CONFIG_HOME, default ~/.config, + "/verdan/verdan.ini"),
// never beside the program. A missing, unreadable or garbled file reads as
// no settings: every reader checks its value and falls back to the default.
// Anything but a regular file of at most 1 MB (a named pipe, a device, a
// folder, a huge file) gives the defaults at once and is never written.
#include <QSettings>
#include <QString>

namespace platform {

QSettings& Settings();

// Sets one value and writes the file at once, so that nothing depends on
// how the program ends.
void SaveSetting(const QString& key, const QVariant& value);

// Keeps the settings in `file` from now on (tests give each program its own).
void UseSettingsFile(const QString& file);

}  // namespace platform
