// The table of remembered values: a value read back is used only when it
// passes its key's check; a missing or spoilt one reads as the key's default.
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "ui/platform/SettingKeys.h"
#include "ui/platform/Settings.h"
#include "ui/platform/Text.h"

namespace verdan::test {
namespace {

namespace setting = platform::setting;

TEST(SettingKeys, AValueIsReadBackOnlyWhenItPassesItsKeysCheck) {
    TempDir dir;
    const auto folder = dir.path() / "folder";
    std::filesystem::create_directories(folder);
    const auto file = dir.Write("file.shab", "x");
    const platform::SettingKey openFolder = setting::DialogFolder("Открыть шаблон");
    const QString font = "Liberation Mono,15,-1,5,400,0,0,0,0,0,0,0,0,0,0,1";
    const struct {
        const platform::SettingKey& key;
        QVariant stored;
        QVariant read;
    } cases[] = {
        {setting::MemoAlignment, "center", "center"},
        {setting::MemoAlignment, "middle", "left"},
        {setting::MemoAlignment, {}, "left"},
        {setting::FillSection, "Child", "Child"},
        {setting::FillSection, "child", "General"},
        {setting::FillSection, "Base/../General", "General"},
        {setting::FillTimeLimitMs, "30000", "30000"},
        {setting::FillTimeLimitMs, "-5", platform::kDefaultFillTimeLimitMs},
        {setting::FillTimeLimitMs, "0", platform::kDefaultFillTimeLimitMs},
        {setting::FillTimeLimitMs, "ten", platform::kDefaultFillTimeLimitMs},
        {setting::MemoFont, font, font},
        {setting::MemoFont, "", QVariant()},
        {openFolder, platform::FromPath(folder), platform::FromPath(folder)},
        {openFolder, platform::FromPath(file), QString()},
        {openFolder, platform::FromPath(dir.path() / "gone"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.key.toStdString() + " = " + c.stored.toString().toStdString());
        platform::UseSettingsFile(platform::FromPath(dir.path() / "verdan.ini"));
        platform::Settings().clear();
        if (c.stored.isValid()) platform::SaveSetting(c.key, c.stored);
        platform::UseSettingsFile(platform::FromPath(dir.path() / "verdan.ini"));  // read back from the file
        const QVariant read = platform::ReadSetting(c.key);
        EXPECT_EQ(read.isNull(), c.read.isNull());
        EXPECT_EQ(read.toString(), c.read.toString());
    }
}

}  // namespace
}  // namespace verdan::test
