/*
 * Drops files on the main window and passes them on the command line, then checks which template
 * gets opened. A drop is handled in two stages: the event itself is accepted at once, and the
 * files are dealt with later from the event loop. One file is opened or refused directly, while
 * several go through the file list, where only templates are offered and the user picks one. The
 * path waiting to be opened is kept in state() and must be empty again afterwards, or the next
 * Open would not ask for its file.
 */
#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>

#include "core/Paths.h"
#include "tests/support/UiFixture.h"
#include "ui/FileListUnit/TFileList_FORM.h"
#include "ui/platform/CommandGuard.h"

namespace verdan::test {
namespace {

using platform::Script;

const QString kTypeMessage = QStringLiteral("Тип полученого файла не соответствует шаблону!");
constexpr std::string_view kTemplate = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";

class DroppedFiles : public ProgramTest {
protected:
    // The name may include subfolders, as in "Мои шаблоны/a.shab".
    std::filesystem::path Template(const std::string& name) { return dir.Write(name, kTemplate); }

    // The caller owns the result. The files need not exist, since only their paths are turned into
    // URLs.
    QMimeData* UrlsOf(const std::vector<std::filesystem::path>& files) {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const auto& file : files) urls << QUrl::fromLocalFile(platform::FromPath(file));
        data->setUrls(urls);
        return data;
    }

    // Drags the files onto the main window, drops them and lets the
    // deferred handling run.
    void Drop(const std::vector<std::filesystem::path>& files) {
        // The events keep just a pointer to the data, so it has to outlive both of them.
        std::unique_ptr<QMimeData> data(UrlsOf(files));
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form(), &enter);
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form(), &drop);
        // Holds for every drop, even one that is refused or ignored afterwards: acceptance says
        // nothing about the file being opened.
        EXPECT_TRUE(drop.isAccepted());
        // Runs the deferred handling, including the whole life of the file list if one appears.
        // Anything set by a WhenListShown handler is therefore ready when Drop returns.
        QCoreApplication::processEvents();
    }

    // What the user does in the file list once it is on screen.
    void WhenListShown(std::function<void(TFileList_FORM&)> act) {
        auto* poll = new QTimer(&form());
        QObject::connect(poll, &QTimer::timeout, [this, poll, act] {
            auto& list = *program->windows().FileList_FORM;
            if (!list.isVisible()) return;
            // The lambda and its copy of act belong to the timer's connection, so the timer must
            // not be deleted outright while they run. Stopping it before act keeps it from firing
            // again while act handles events.
            poll->deleteLater();
            poll->stop();
            act(list);
        });
        poll->start(5);
    }

    // Makes sense only in a test that has not opened a template yet, because it expects the state
    // right after Start().
    void ExpectNothingOpened() {
        EXPECT_TRUE(state().TemplateFile.empty());
        EXPECT_FALSE(form().Build->isEnabled());
    }
};

QStringList Entries(const QListWidget& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries << list.item(i)->text();
    return entries;
}

TEST_F(DroppedFiles, OneTemplateDroppedIsOpenedAndTestingIsTurnedOff) {
    Script script;
    Start();
    const auto file = Template("Мои шаблоны/a.shab");
    // Switched on by hand, so that finding it off after the drop proves that the drop did it.
    form().miTestGame->setEnabled(true);
    Drop({file});
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(state().TemplateFile, file);
    EXPECT_EQ(form().StatusPanels[1]->text(), "a.shab");
    EXPECT_TRUE(form().Build->isEnabled());
    EXPECT_TRUE(state().TemplateToOpen.empty());
    EXPECT_FALSE(form().miTestGame->isEnabled());
}

TEST_F(DroppedFiles, OneFileWithoutTheExactExtensionIsRefused) {
    std::filesystem::create_directory(dir / "folder");
    // The extension is compared with its case, so .SHAB and .Shab are refused just like .txt, and
    // so is a folder.
    for (const auto& file : {Template("A.SHAB"), Template("a.Shab"), Template("a.txt"), dir / "folder"}) {
        SCOPED_TRACE(file.string());
        Script script;
        Start();
        form().miTestGame->setEnabled(true);
        Drop({file});
        EXPECT_EQ(script.Texts(), QStringList{kTypeMessage});
        ExpectNothingOpened();
        EXPECT_TRUE(state().TemplateToOpen.empty());
        EXPECT_FALSE(form().miTestGame->isEnabled());
    }
}

TEST_F(DroppedFiles, SeveralFilesListTheTemplatesInDropOrderAndTheChosenOneOpens) {
    Script script;
    Start();
    const auto deep = Template("Games/Puzzles/Templates/b.shab");
    const auto shallow = Template("c.shab");
    QStringList entries;
    bool yesAtFirst = true;
    WhenListShown([&](TFileList_FORM& list) {
        entries = Entries(*list.lbFileList);
        yesAtFirst = list.sbYes->isEnabled();
        // Item views take mouse events in their viewport, and visualItemRect() gives its
        // coordinates there, so the click goes to the viewport and not to the list itself.
        QTest::mouseClick(list.lbFileList->viewport(), Qt::LeftButton, {},
                          list.lbFileList->visualItemRect(list.lbFileList->item(1)).center());
        EXPECT_TRUE(list.sbYes->isEnabled());
        QTest::mouseClick(list.sbYes, Qt::LeftButton);
    });
    // The two refused names are left out without a message. The last file dropped is fourth in the
    // drop but entry 1 in the list, and FileListChoice counts list entries.
    Drop({Template("notes.txt"), deep, Template("A.SHAB"), shallow});
    EXPECT_EQ(entries, (QStringList{QString::fromStdString(ShortenPath(deep.string())),
                                    QString::fromStdString(ShortenPath(shallow.string()))}));
    EXPECT_TRUE(entries[0].contains("/.../b.shab"));
    // Nothing is selected when the list opens, so the button stays off until an entry is chosen.
    EXPECT_FALSE(yesAtFirst);
    EXPECT_EQ(program->windows().FileList_FORM->FileListChoice, 1);
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(state().TemplateFile, shallow);
    EXPECT_TRUE(state().TemplateToOpen.empty());
}

TEST_F(DroppedFiles, AnEntryChosenWithTheKeyboardOpensToo) {
    Script script;
    Start();
    const auto last = Template("y.shab");
    WhenListShown([](TFileList_FORM& list) {
        // Moves to the last entry without the mouse; the button must react to the selection, not
        // to a click.
        QTest::keyClick(list.lbFileList, Qt::Key_End);
        QTest::mouseClick(list.sbYes, Qt::LeftButton);
    });
    Drop({Template("x.shab"), last});
    EXPECT_EQ(state().TemplateFile, last);
}

TEST_F(DroppedFiles, ListWithoutTemplatesIsEmptyAndCancellingOpensNothing) {
    Script script;
    Start();
    form().miTestGame->setEnabled(true);
    // Both start with the opposite of the expected value, so the test fails if the list never
    // appears.
    int count = -1;
    bool yesEnabled = true;
    WhenListShown([&](TFileList_FORM& list) {
        count = list.lbFileList->count();
        yesEnabled = list.sbYes->isEnabled();
        QTest::mouseClick(list.sbCancel, Qt::LeftButton);
    });
    // More than one file brings up the list even when none of them is a template; the refusal
    // message belongs to a single dropped file.
    Drop({Template("a.txt"), Template("B.SHAB"), dir / "missing.doc"});
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(yesEnabled);
    EXPECT_EQ(program->windows().FileList_FORM->FileListChoice, -1);
    EXPECT_TRUE(script.Messages().empty());
    ExpectNothingOpened();
    EXPECT_TRUE(state().TemplateToOpen.empty());
    EXPECT_TRUE(form().miTestGame->isEnabled());  // a cancelled list changes nothing

    // The next "Открыть" asks for its file as usual.
    const auto chosen = Template("chosen.shab");
    Open(chosen, script);
    // The queued file was used up, so Open really showed its dialog instead of taking a path left
    // over from the drop.
    EXPECT_TRUE(script.AllConsumed());
    EXPECT_EQ(state().TemplateFile, chosen);
}

TEST_F(DroppedFiles, ClosingTheListLeavesNoChoiceEvenAfterAnEarlierOne) {
    Script script;
    Start();
    WhenListShown([](TFileList_FORM& list) {
        QTest::keyClick(list.lbFileList, Qt::Key_Down);
        QTest::mouseClick(list.sbYes, Qt::LeftButton);
    });
    Drop({Template("p.shab"), Template("q.shab")});
    const auto opened = state().TemplateFile;
    WhenListShown([](TFileList_FORM& list) { list.close(); });
    Drop({Template("r.shab"), Template("s.shab")});
    // The first drop left a valid choice here. Closing the window without a button has to reset
    // it, or the old index would open a file of the new list.
    EXPECT_EQ(program->windows().FileList_FORM->FileListChoice, -1);
    EXPECT_EQ(state().TemplateFile, opened);
}

TEST_F(DroppedFiles, AFailedLoadStillEndsTheDrop) {
    Script script;
    Start();
    form().miTestGame->setEnabled(true);
    // The extension is right and the contents are not, so the failure comes from loading. The
    // pending path must be cleared and testing turned off all the same.
    Drop({dir.Write("broken.shab", "not a template")});
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(state().TemplateToOpen.empty());
    EXPECT_FALSE(form().miTestGame->isEnabled());
}

TEST_F(DroppedFiles, ADropWhileALongCommandRunsIsLeftAlone) {
    Script script;
    Start();
    // Stays in force to the end of the test, so the deferred handling inside Drop also runs while
    // the program is busy. Several files and a single one are both tried, as they take different
    // paths.
    platform::BusyScope busy;
    Drop({Template("a.txt"), Template("b.shab")});
    Drop({Template("c.shab")});
    EXPECT_TRUE(script.Messages().empty());
    ExpectNothingOpened();
}

TEST_F(DroppedFiles, OnlyDragsWithLocalFilesAreAccepted) {
    Start();
    std::unique_ptr<QMimeData> web(new QMimeData);
    web->setUrls({QUrl("https://example.org/a.shab")});
    std::unique_ptr<QMimeData> local(UrlsOf({Template("a.shab")}));
    for (auto [data, accepted] : {std::pair{web.get(), false}, std::pair{local.get(), true}}) {
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that an accepted event can only be the answer of the form.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(&form(), &enter);
        EXPECT_EQ(enter.isAccepted(), accepted);
    }
}

class CommandLine : public ProgramTest {};

TEST_F(CommandLine, ArgumentsSplitAtABlankAreJoinedAndOpenedAtStart) {
    const auto file = dir.Write("My Docs/t.shab", kTemplate);
    const auto folder = platform::FromPath(dir.path());
    // Set before Start(), which reads them. Joined with a blank, "<folder>/My" and "Docs/t.shab"
    // give "<folder>/My Docs/t.shab".
    form().CommandLineArguments = {folder + "/My", "Docs/t.shab"};
    Script script;
    Start();
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(state().TemplateFile, file);
    EXPECT_EQ(form().StatusPanels[1]->text(), "t.shab");
    EXPECT_TRUE(state().CommandLineFile.empty());

    // Later loads ask for their file again.
    const auto other = dir.Write("other.shab", kTemplate);
    Open(other, script);
    EXPECT_TRUE(script.AllConsumed());
    EXPECT_EQ(state().TemplateFile, other);
}

TEST_F(CommandLine, AMissingFileIsReportedAndTheProgramGoesOn) {
    form().CommandLineArguments = {platform::FromPath(dir / "nowhere.shab")};
    Script script;
    Start();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_TRUE(script.Texts()[0].contains("nowhere.shab"));
    // Cleared after a failure too, so the missing file is not tried again by the next load.
    EXPECT_TRUE(state().CommandLineFile.empty());
    EXPECT_TRUE(form().Open->isEnabled());
}

}  // namespace
}  // namespace verdan::test
