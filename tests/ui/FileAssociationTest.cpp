/*
 * Registers the program's file type in a freedesktop data folder and checks what lands on disk:
 * the MIME package, the icon and the desktop entry, whose Exec line carries the program's path.
 * Tests that go through RegisterFileAssociation point XDG_DATA_HOME at a temporary place first and
 * hold a Script that collects the messages; the others hand WriteFileAssociation a folder or
 * compare returned text. The failure cases expect one error message and a program that still
 * starts. Because the environment belongs to the whole process, its old values are put back at the
 * end of a scope.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <optional>

#include "tests/support/TempDir.h"
#include "tests/support/UiFixture.h"
#include "ui/platform/FileAssociation.h"
#include "ui/platform/Script.h"

namespace {

using verdan::test::ReadBytes;
using verdan::test::TempDir;

// Sets an environment variable for one test and puts the old value back.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
        // getenv gives null for an unset variable, so old_ stays empty and the destructor unsets
        // the name again. The value is copied before setenv, which may invalidate the returned
        // pointer.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

// Compared as a whole, including the carriage return and the spaces after it, so a change of
// layout in the program must be repeated here.
const QString kRegistrationMessage =
    QStringLiteral("Не удалось зарегестрировать программу в реестре!\r    Возможно у Вас недостаточно прав доступа.");

TEST(FileAssociation, WritesMimePackageIconAndDesktopEntryIntoTheDataFolder) {
    TempDir data;
    // RegisterFileAssociation takes no folder, so the variable must be set before the call.
    EnvironmentVariable xdg("XDG_DATA_HOME", data.path().string());
    platform::Script script;
    platform::RegisterFileAssociation("/opt/Мои игры/verdan");
    EXPECT_TRUE(script.Messages().empty());

    const std::string mime = ReadBytes(data / "mime/packages/verdan.xml");
    EXPECT_NE(mime.find("<mime-type type=\"application/x-verdan-template\">"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.shab\"/>"), std::string::npos);
    const std::string entry = ReadBytes(data / "applications/verdan.desktop");
    // rfind with position 0 can match at the very start alone, which makes this a "starts with"
    // test.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(entry.find("\nName[ru]=Вердан\n"), std::string::npos);
    EXPECT_NE(entry.find("\nExec=\"/opt/Мои игры/verdan\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-verdan-template;\n"), std::string::npos);
    EXPECT_NE(ReadBytes(data / "icons/hicolor/scalable/apps/verdan.svg").find("<svg"), std::string::npos);
}

// The entry is one the applications menu shows, and one that the
// freedesktop tool accepts whatever the program's path.
TEST(FileAssociation, TheEntryIsShownInTheMenuAndValidates) {
    // An empty result means the tool is not installed; the test then fails instead of passing
    // without a check.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing: run scripts/deps.sh";
    for (const char* executable : {"/opt/verdan/verdan", "/home/u/Мои игры/verdan", R"(/tmp/a"b$c`d\100%/verdan)"}) {
        SCOPED_TRACE(executable);
        TempDir data;
        ASSERT_TRUE(platform::WriteFileAssociation(data.path(), executable));
        const std::string entry = ReadBytes(data / "applications/verdan.desktop");
        // The patterns that end in a line break fix the whole value; the two Comment patterns ask
        // just that the key is there.
        for (const char* line : {"\nName=Verdan\n", "\nName[ru]=Вердан\n",
                                 "\nComment=", "\nComment[ru]=", "\nIcon=verdan\n", "\nCategories=Game;LogicGame;\n"})
            EXPECT_NE(entry.find(line), std::string::npos) << line;
        EXPECT_EQ(entry.find("NoDisplay"), std::string::npos);
        QProcess validate;
        validate.start(validator, {platform::FromPath(data / "applications/verdan.desktop")});
        // False after ten seconds or when the tool could not start; an exit code would mean
        // nothing then.
        ASSERT_TRUE(validate.waitForFinished(10000));
        // Reading the output uses it up, but the text after << is evaluated on failure alone, so
        // after a pass the next check still sees all the output.
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
        EXPECT_TRUE(validate.readAllStandardOutput().isEmpty());
    }
}

TEST(FileAssociation, RewritesTheEntryForTheExecutableOfThisStart) {
    TempDir data;
    ASSERT_TRUE(platform::WriteFileAssociation(data.path(), "/old/verdan"));
    ASSERT_TRUE(platform::WriteFileAssociation(data.path(), "/new/verdan"));
    const std::string entry = ReadBytes(data / "applications/verdan.desktop");
    EXPECT_EQ(entry.find("/old/"), std::string::npos);
    EXPECT_NE(entry.find("Exec=\"/new/verdan\" %f"), std::string::npos);
}

TEST(FileAssociation, AFolderThatCannotBeWrittenGivesTheMessageOnce) {
    TempDir dir;
    // No folder can be made below a plain file, not even by root, so this case runs for every
    // user.
    const auto file = dir.Write("plain-file", "x");
    std::vector<std::filesystem::path> unwritable = {file / "share"};
    if (::geteuid() != 0) {  // root writes into read-only folders anyway
        std::filesystem::create_directory(dir / "read-only");
        std::filesystem::permissions(dir / "read-only",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        unwritable.push_back(dir / "read-only");
    }
    for (const auto& folder : unwritable) {
        SCOPED_TRACE(folder.string());
        EnvironmentVariable xdg("XDG_DATA_HOME", folder.string());
        platform::Script script;
        platform::RegisterFileAssociation("/opt/verdan/verdan");
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
        EXPECT_EQ(script.Messages()[0].text, kRegistrationMessage);
    }
}

// A whole program started while the user's data folder cannot be written.
class StartWithUnwritableDataFolder : public verdan::test::ProgramTest {
protected:
    // The variable and the Script must both stand before the base SetUp runs. dir is already used
    // here, so it has to be ready from construction.
    void SetUp() override {
        xdg_.emplace("XDG_DATA_HOME", (dir.Write("not-a-folder", "x") / "share").string());
        script_.emplace();
        ProgramTest::SetUp();
    }
    std::optional<EnvironmentVariable> xdg_;
    std::optional<platform::Script> script_;
};

TEST_F(StartWithUnwritableDataFolder, ShowsTheRegistrationMessageOnceAndStartsNormally) {
    Program::RegisterFileAssociation();
    Start();
    EXPECT_EQ(script_->Texts(), QStringList{kRegistrationMessage});
    const auto file = dir.Write("t.shab", "3\r\n2332\t1\t1\t\r\n1\t0\t0\t");
    Open(file, *script_);
    EXPECT_EQ(state().TemplateFile, file);
    // Still the one message from the start: opening a template added none.
    EXPECT_EQ(script_->Texts().size(), 1);
}

TEST(FileAssociation, DataFolderFallsBackToHomeWhenXdgIsUnsetOrRelative) {
    EnvironmentVariable home("HOME", "/home/tester");
    {
        // The XDG rules ignore a relative path, so HOME decides and gives
        // /home/tester/.local/share. The braces end this setting before the next one begins.
        EnvironmentVariable xdg("XDG_DATA_HOME", "relative/share");
        EXPECT_EQ(platform::UserDataFolder(), std::filesystem::path("/home/tester/.local/share"));
    }
    {
        EnvironmentVariable xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(platform::UserDataFolder(), std::filesystem::path("/data/xdg"));
    }
}

// Two rules apply one after the other. Quoting puts a backslash before a quote, a dollar, a
// backtick or a backslash; the string rule then doubles each backslash. So a quote gets two
// backslashes before it, and one backslash in the path becomes four. A percent sign is doubled
// instead, as it would start a field code like %f.
TEST(FileAssociation, ExecArgumentIsQuotedAndEscapedByTheDesktopEntryRules) {
    struct Case {
        const char* path;
        const char* exec;  // as it stands in the file, before the " %f"
    };
    const Case cases[] = {
        {"/usr/bin/verdan", R"("/usr/bin/verdan")"},
        {"/home/u/My Games/verdan", R"("/home/u/My Games/verdan")"},
        {R"(/tmp/a"b$c`d/verdan)", R"("/tmp/a\\"b\\$c\\`d/verdan")"},
        {R"(/tmp/back\slash/verdan)", R"("/tmp/back\\\\slash/verdan")"},
        {"/tmp/100%/verdan", R"("/tmp/100%%/verdan")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string entry = platform::DesktopEntryText(c.path);
        EXPECT_NE(entry.find("\nExec=" + std::string(c.exec) + " %f\n"), std::string::npos) << entry;
    }
}

}  // namespace
