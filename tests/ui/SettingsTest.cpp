#include <sys/stat.h>
#include <QAction>
#include <QSplitter>
#include <QTextDocument>
#include <functional>
#include <string_view>

#include "tests/support/UiFixture.h"
#include "tests/support/Watchdog.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Fonts.h"

namespace verdan::test {
namespace {

using platform::Script;

constexpr std::string_view kTemplate = "2\r\n22\t1\t\r\n0\t0\t";

platform::FileDialogOptions OpenTemplateDialog(const TForm1& form) {
    platform::FileDialogOptions options;
    options.title = "Открыть шаблон";
    options.folder = form.TemplatesFolder();
    return options;
}

class Settings : public ProgramTest {
protected:
    Qt::Alignment MemoAlignment() { return form().Question->document()->defaultTextOption().alignment(); }
    std::filesystem::path SettingsPath() const { return platform::ToPath(SettingsFile()); }
};

TEST_F(Settings, WhatTheUserChoseIsBackAfterARestart) {
    Script script;
    Start();
    form().resize(900, 600);
    form().move(40, 30);
    form().Splitter1->setSizes({500, 395});
    const QList<int> splitter = form().Splitter1->sizes();
    QFont font("Liberation Mono");
    font.setPointSize(15);
    script.Font(font);
    form().Font->trigger();
    form().RightJustify->trigger();
    form().ThemeItems[3]->trigger();
    Open(dir.Write("mine/small.shab", kTemplate), script);
    form().close();

    Restart();
    Start();
    auto& f = form();
    EXPECT_EQ(f.size(), QSize(900, 600));
    EXPECT_EQ(f.pos(), QPoint(40, 30));
    EXPECT_EQ(f.Splitter1->sizes(), splitter);
    EXPECT_EQ(f.Question->font().family(), "Liberation Mono");
    EXPECT_EQ(f.Question->font().pointSize(), 15);
    EXPECT_EQ(MemoAlignment(), Qt::AlignRight);
    EXPECT_TRUE(f.ThemeItems[3]->isChecked());
    EXPECT_EQ(f.StatusPanels[0]->text(), "<Исторический>");
    EXPECT_EQ(state().BaseFileName, dir / "Base/History.bs");
    EXPECT_EQ(platform::DialogStartFolder(OpenTemplateDialog(f)), platform::FromPath(dir / "mine"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Settings, ARememberedSectionWhoseFileIsGoneIsReportedLikeTheDefaultOne) {
    {
        Script script;
        Start();
        form().ThemeItems[6]->trigger();
    }
    std::filesystem::remove(dir / "Base/Child.bs");
    Restart();
    Script script;
    Start();
    EXPECT_EQ(script.Texts(), QStringList{"Не обнаружен файл " + platform::FromPath(dir / "Base/Child.bs") +
                                          " текущего раздела данных!"});
    EXPECT_TRUE(form().ThemeItems[6]->isChecked());
    EXPECT_TRUE(form().StatusPanels[0]->text().isEmpty());
}

// What stands at a path: its kind, size and time of change.
std::string Footprint(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "none";
    return std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) +
           "." + std::to_string(st.st_mtim.tv_nsec);
}

// Whatever stands in the file, the program starts on the defaults at once,
// without a message; what is no regular file of at most a megabyte is not
// written over by the next choice (a garbled file is, see below).
TEST_F(Settings, ABrokenOrUnreadableFileGivesTheDefaults) {
    const std::string garbled =
        "\xff\xfe[MainWindow]\ngeometry=@ByteArray(\x01\x02\x03)\nsplitter=nonsense\n[Memo]\nfont=,,,,\n"
        "alignment=diagonal\n[Fill]\nsection=Nowhere\n[Folders]\n%U041E=/no/such/folder\n[[[=\n";
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"garbled", [&] { dir.Write("config/verdan/verdan.ini", garbled); }},
        {"a folder in its place", [&] { std::filesystem::create_directories(SettingsPath()); }},
        {"a named pipe",
         [&] {
             std::filesystem::create_directories(SettingsPath().parent_path());
             ASSERT_EQ(::mkfifo(SettingsPath().c_str(), 0600), 0);
         }},
        {"a 1 GB sparse file",
         [&] {
             dir.Write("config/verdan/verdan.ini", "[Fill]\nsection=Child\n");
             std::filesystem::resize_file(SettingsPath(), std::uintmax_t(1) << 30);
         }},
        {"a link to /dev/zero",
         [&] {
             std::filesystem::create_directories(SettingsPath().parent_path());
             std::filesystem::create_symlink("/dev/zero", SettingsPath());
         }},
    };
    const QFont memoFont = platform::PixelFont(platform::kTimes, 16, true, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        std::filesystem::remove_all(SettingsPath());
        c.spoil();
        const std::string spoilt = Footprint(SettingsPath());
        const test::Watchdog watchdog(std::string("start beside ") + c.what, std::chrono::seconds(20));
        Restart();
        Script script;
        Start();
        auto& f = form();
        EXPECT_EQ(f.size(), QSize(780, 485));
        EXPECT_EQ(f.Question->font().family(), memoFont.family());
        EXPECT_EQ(f.Question->font().pixelSize(), memoFont.pixelSize());
        EXPECT_EQ(MemoAlignment(), Qt::AlignLeft);
        EXPECT_TRUE(f.ThemeItems[0]->isChecked());
        EXPECT_EQ(f.StatusPanels[0]->text(), "<Общий>");
        EXPECT_EQ(platform::DialogStartFolder(OpenTemplateDialog(f)), f.TemplatesFolder());
        EXPECT_TRUE(script.Messages().empty());
        if (std::string_view(c.what) == "garbled") continue;
        f.ThemeItems[5]->trigger();
        f.close();
        EXPECT_TRUE(f.ThemeItems[5]->isChecked());  // the choice holds for the run
        EXPECT_EQ(Footprint(SettingsPath()), spoilt);
    }
}

TEST_F(Settings, AGarbledFileIsWrittenAnewAtTheNextChoice) {
    program.reset();
    dir.Write("config/verdan/verdan.ini", "\xff\xfe[Fill]\nsection=\"\n\x01[[[=\n");
    Restart();
    Script script;
    Start();
    form().ThemeItems[5]->trigger();
    Restart();
    Start();
    EXPECT_TRUE(form().ThemeItems[5]->isChecked());
}

}  // namespace
}  // namespace verdan::test
