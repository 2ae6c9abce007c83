#include "ui/platform/SettingKeys.h"

#include <QFileInfo>
#include <QFont>
#include <QStringList>

#include "core/WordBase.h"
#include "ui/platform/Settings.h"

namespace platform {
namespace {

bool AnyValue(const QVariant&) { return true; }

bool IsFont(const QVariant& value) {
    QFont font;
    return font.fromString(value.toString());
}

bool IsAlignment(const QVariant& value) { return QStringList{"left", "center", "right"}.contains(value.toString()); }

bool IsSection(const QVariant& value) {
    for (const auto& section : verdan::kSections)
        if (value.toString() == section.name) return true;
    return false;
}

bool IsPositiveWholeNumber(const QVariant& value) {
    bool ok = false;
    const int n = value.toString().toInt(&ok);
    return ok && n > 0;
}

bool IsGridScale(const QVariant& value) {
    bool ok = false;
    const int n = value.toString().toInt(&ok);
    return ok && n >= 25 && n <= 300;
}

bool IsFolder(const QVariant& value) { return !value.toString().isEmpty() && QFileInfo(value.toString()).isDir(); }

}  // namespace

namespace setting {

const SettingKey MainWindowGeometry{"MainWindow/geometry", QByteArray(), AnyValue};
const SettingKey MainWindowSplitter{"MainWindow/splitter", QByteArray(), AnyValue};
const SettingKey MemoFont{"Memo/font", QVariant(), IsFont};
const SettingKey MemoAlignment{"Memo/alignment", QString("left"), IsAlignment};
const SettingKey FillSection{"Fill/section", QString(verdan::kSections[0].name), IsSection};
const SettingKey FillTimeLimitMs{"Fill/timeLimitMs", kDefaultFillTimeLimitMs, IsPositiveWholeNumber};
const SettingKey RecentFiles{"RecentFiles/files", QStringList(), AnyValue};
const SettingKey GridScale{"MainWindow/gridScale", 100, IsGridScale};

SettingKey DialogFolder(const QString& dialog) {
    QString name = dialog;
    return {"Folders/" + name.replace('/', '_').replace('\\', '_'), QString(), IsFolder};
}

}  // namespace setting

QVariant ReadSetting(const SettingKey& key) {
    const QVariant value = Settings().value(key.key);
    return value.isValid() && key.accepts(value) ? value : key.fallback;
}

void SaveSetting(const SettingKey& key, const QVariant& value) { SaveSetting(key.key, value); }

}  // namespace platform
