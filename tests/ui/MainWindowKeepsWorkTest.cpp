// The main window never lets a command destroy a crossword, its pictures or
// its project: driven through the keys, the tool bar and the menus.
#include <QLabel>
#include <QToolButton>
#include <map>

#include "core/ClueList.h"
#include "tests/support/UserInput.h"
#include "tests/ui/ProjectFixture.h"
#include "ui/Editing/TEditForm.h"

namespace verdan::test {
namespace {

using platform::Script;

using Files = std::map<std::filesystem::path, std::string>;

// Every file of the folders with its bytes.
Files Snapshot(std::initializer_list<std::filesystem::path> folders) {
    // The map is keyed by path, so comparing two snapshots reveals added, removed and changed
    // files alike. The directory iterator throws for a folder that does not exist, so the folders
    // have to be there before the call.
    Files files;
    for (const auto& folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files[entry.path()] = ReadBytes(entry.path());
    return files;
}

// Works on a shown, active window with real key and mouse events, so a command goes through the
// enabled state of its action or button as it would for a user. Helpers queue the dialog answer
// first and then trigger the command.
class MainWindowKeepsWork : public FilledCrossword {
protected:
    // Window shortcuts are matched only in the active window; without this the key presses would
    // reach no command.
    void SetUp() override {
        FilledCrossword::SetUp();
        ShowActive(form());
    }
    // hide() sends no close event, so work a test left unsaved raises no close question here.
    void TearDown() override {
        form().hide();
        FilledCrossword::TearDown();
    }

    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&form(), key, modifiers); }
    // A disabled button ignores the click, which TryEveryCrosswordCommand() relies on.
    void Click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // "Открыть" by its key, the dialog answered with `file`.
    void OpenByKey(const std::filesystem::path& file, Script& script) {
        // The answer is queued before the key press because the press runs the whole command, file
        // dialog included, before it returns.
        script.File(platform::FromPath(file));
        Keys(Qt::Key_O, Qt::ControlModifier);
    }
    // The template opened and filled from the shipped section.
    void OpenAndFill(Script& script) {
        OpenByKey(templateFile, script);
        Click(form().TBBuild);
        form().TimerForPrBar->stop();  // its report would only add a message
        // An ASSERT inside a helper leaves only the helper: the calling test is marked as failed
        // but goes on.
        ASSERT_TRUE(form().Save->isEnabled());
    }
    void SavePicturesInto(const std::string& folder, Script& script) {
        script.File(platform::FromPath(dir / folder));
        Click(form().TBSave);
    }
    std::filesystem::path ExportByMenu(const std::string& folder, Script& script) {
        // The returned path is put together from the folder and the fixed project name, not read
        // back from the program, so it does not prove that the export succeeded.
        script.File(platform::FromPath(dir / folder));
        ClickMenuItem(form(), form().miExport);
        return dir / folder / kProjectFileName;
    }
    void ImportByMenu(const std::filesystem::path& project, Script& script) {
        script.File(platform::FromPath(project));
        ClickMenuItem(form(), form().miImport);
    }

    // Every way the user has to the commands of a crossword: the tool
    // buttons, the keys and the menu items.
    void TryEveryCrosswordCommand() {
        // No answers are queued for these commands. One that was still alive would ask something,
        // report something or alter the files, and the caller checks for all three.
        auto& f = form();
        for (QToolButton* button : {f.TBNew, f.TBSave, f.TBBuild, f.TBBuildComplete}) Click(button);
        Keys(Qt::Key_N, Qt::ControlModifier);
        Keys(Qt::Key_S, Qt::ControlModifier);
        Keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        Keys(Qt::Key_Z, Qt::ControlModifier);
        for (QAction* item :
             {f.New, f.Save, f.SaveAs, f.miExport, f.miReWrite, f.EditRecord, f.Build, f.BuildComplete, f.miUndo})
            ClickMenuItem(f, item);
    }

    void ExpectTheStartOfTheProgram() {
        // EXPECT instead of ASSERT, so one run lists all the leftovers of the earlier crossword.
        // The paths matter most: a remembered project or picture folder would let a later save
        // write into it.
        auto& f = form();
        for (QAction* off : {f.New, f.Save, f.SaveAs, f.miExport, f.miReWrite, f.EditRecord, f.Build, f.BuildComplete,
                             f.miTestGame, f.miSaveResult, f.miUndo, f.miRedo})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        for (QToolButton* off : {f.TBNew, f.TBSave, f.TBBuild, f.TBBuildComplete}) EXPECT_FALSE(off->isEnabled());
        EXPECT_TRUE(f.Open->isEnabled());
        EXPECT_TRUE(state().TemplateFile.empty());
        EXPECT_TRUE(state().ProjectFile.empty());
        EXPECT_TRUE(state().SaveDir.empty());
        EXPECT_FALSE(state().Filled);
        EXPECT_TRUE(f.StatusPanels[1]->text().isEmpty());
        EXPECT_TRUE(f.StatusPanels[1]->toolTip().isEmpty());
        EXPECT_EQ(PanelCount(), 0);
        EXPECT_FALSE(f.display->CurtainPanel);
    }

    // The failed "Открыть" and every click after it leave the files whole.
    void ExpectFailedOpenKeeps(const Files& before, Script& script, int messagesBefore) {
        // `messagesBefore` counts the questions asked on the way to the failed open. After an
        // import that is 1, so the error makes 2, and the total must still be 2 once all the
        // commands have been tried.
        EXPECT_EQ(script.Messages().size(), size_t(messagesBefore) + 1);
        EXPECT_EQ(script.Messages().back().kind, platform::MessageKind::Error);
        EXPECT_TRUE(script.Texts().back().contains("abc.shab")) << script.Texts().back().toStdString();
        ExpectTheStartOfTheProgram();
        TryEveryCrosswordCommand();
        EXPECT_EQ(script.Messages().size(), size_t(messagesBefore) + 1) << script.Texts().back().toStdString();
        EXPECT_FALSE(program->windows().EditForm->isVisible());
        EXPECT_TRUE(script.AllConsumed());
        // Checked a second time because the commands in between must not have brought anything
        // back to life.
        ExpectTheStartOfTheProgram();
        EXPECT_EQ(Snapshot({dir / "proj", dir / "pics"}), before);
    }
};

// Exporting and importing back gives the program both a project file and a picture folder to
// remember. The failed open must drop both, and the clue lines must be those of Def.txt again.
TEST_F(MainWindowKeepsWork, FailedOpenAfterAnImportForgetsTheProject) {
    Script script;
    OpenAndFill(script);
    SavePicturesInto("pics", script);
    const auto project = ExportByMenu("proj", script);
    ImportByMenu(project, script);
    ASSERT_EQ(state().ProjectFile, project);
    // The text after << is evaluated only on failure, so Texts()[0] is read only when there is a
    // message.
    ASSERT_TRUE(script.Messages().empty()) << script.Texts()[0].toStdString();
    const Files before = Snapshot({dir / "proj", dir / "pics"});

    script.Answer(true);  // the imported crossword's pictures are not saved
    // abc.shab is written beside the two folders, not inside them, so it does not disturb the
    // snapshot.
    OpenByKey(dir.Write("abc.shab", "abc"), script);
    ExpectFailedOpenKeeps(before, script, 1);
    EXPECT_EQ(form().crossword.ClueLines(), ReadDefLines(dir / "Def.txt"));
}

TEST_F(MainWindowKeepsWork, FailedOpenAfterSavedPicturesForgetsTheirFolder) {
    Script script;
    OpenAndFill(script);
    SavePicturesInto("pics", script);
    // The trailing "" adds a separator at the end; without it the two paths would compare as
    // different.
    ASSERT_EQ(state().SaveDir, dir / "pics" / "");
    // Nothing is exported in this test, but the snapshot needs the folder to exist. It also shows
    // up a project file written by mistake.
    std::filesystem::create_directory(dir / "proj");
    const Files before = Snapshot({dir / "proj", dir / "pics"});

    OpenByKey(dir.Write("abc.shab", "abc"), script);
    // The pictures are saved, so the open asks nothing and the error is the only message.
    ExpectFailedOpenKeeps(before, script, 0);

    OpenByKey(templateFile, script);  // the next template loads as at start
    EXPECT_TRUE(form().Build->isEnabled());
    EXPECT_EQ(form().StatusPanels[1]->text(), "four.shab");
    EXPECT_EQ(script.Messages().size(), 1u);
}

// The template itself can be read, but the open also needs Def.txt. By the time it fails, an
// undoable change exists, and undo must not bring letters back into a grid that has been given up.
TEST_F(MainWindowKeepsWork, AnOpenThatCannotReadDefTxtForgetsTheRecordChangesToo) {
    Script script;
    OpenByKey(templateFile, script);
    Click(form().TBBuildComplete);  // every record gets a word, whatever the seed
    form().activateWindow();        // back from the fill's progress dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QTest::mouseClick(form().display->NumberButtons[3][1], Qt::LeftButton, Qt::ShiftModifier);  // empties record 2
    ASSERT_TRUE(form().miUndo->isEnabled());
    std::filesystem::remove(dir / "Def.txt");
    script.Answer(true);  // the emptied record is not saved as pictures
    // Counted here and not taken as 0, since the fill may have shown messages of its own. The open
    // adds two: the question at index `before` and the error at before + 1.
    const size_t before = script.Messages().size();
    OpenByKey(templateFile, script);
    ASSERT_EQ(script.Messages().size(), before + 2);
    EXPECT_TRUE(script.Texts()[before + 1].contains("Def.txt")) << script.Texts()[before + 1].toStdString();
    ExpectTheStartOfTheProgram();
    Keys(Qt::Key_Z, Qt::ControlModifier);
    // Both indices run up to and including kMaxGrid, so the border cells are covered too. ASSERT
    // stops at the first wrong cell instead of reporting hundreds.
    for (int y = 0; y <= kMaxGrid; ++y)
        for (int x = 0; x <= kMaxGrid; ++x) ASSERT_EQ(state().grid.GridChars[x][y], kNoCell) << x << "," << y;
    EXPECT_FALSE(form().Save->isEnabled());
}

// A fill that fails on a damaged file must leave the template open, the grid empty and both fill
// commands enabled, so that the user can repair the file and simply try again.
TEST_F(MainWindowKeepsWork, ARefusedSectionOrDefTxtLeavesBothFillsToBeRetried) {
    const auto section = dir / "Base/General.bs";
    const auto def = dir / "Def.txt";
    const std::pair<std::filesystem::path, std::string> broken[] = {
        {section, "5\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nABC\t\tq"}, {def, "H\r\na\r\nV"}};
    auto& f = form();
    Script script;
    for (const auto& [file, bytes] : broken) {
        // In the first round nothing is filled and no question comes. In the second the good fill
        // of the first is unsaved, so one yes is needed. AllConsumed() at the end proves that the
        // answers matched the questions.
        if (f.Save->isEnabled()) script.Answer(true);  // the fill before is not saved
        // The template is opened while the files are still whole. Opening reads Def.txt as well,
        // so damaging it earlier would fail the open and not the fill.
        OpenByKey(templateFile, script);
        const std::string good = ReadBytes(file);
        // Write() takes a name inside the test's folder, hence the relative path.
        dir.Write(file.lexically_relative(dir.path()).string(), bytes);
        for (QToolButton* fill : {f.TBBuild, f.TBBuildComplete}) {
            // Counted anew for each button: the second fill has to report the error again, not
            // stay silent after the first.
            const auto shown = script.Messages().size();
            Click(fill);
            ASSERT_EQ(script.Messages().size(), shown + 1) << fill->objectName().toStdString();
            EXPECT_EQ(script.Messages().back().kind, platform::MessageKind::Error);
            EXPECT_TRUE(script.Texts().back().contains(platform::FromPath(file)))
                << script.Texts().back().toStdString();
            for (QAction* on : {f.Build, f.BuildComplete})
                EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
            for (QToolButton* on : {f.TBBuild, f.TBBuildComplete}) EXPECT_TRUE(on->isEnabled());
            EXPECT_FALSE(f.Save->isEnabled());
            EXPECT_TRUE(Caption(1, 1).isEmpty());
        }

        // With the old bytes back the same click succeeds, with no reopening in between.
        dir.Write(file.lexically_relative(dir.path()).string(), good);
        const auto shown = script.Messages().size();
        Click(f.TBBuild);
        // Stopped for the same reason as in OpenAndFill(): the progress report would add a message
        // to the count.
        f.TimerForPrBar->stop();
        EXPECT_EQ(script.Messages().size(), shown);
        EXPECT_FALSE(f.TBBuild->isEnabled());
        EXPECT_FALSE(f.TBBuildComplete->isEnabled());
        EXPECT_TRUE(f.Save->isEnabled());
        EXPECT_TRUE(state().Filled);
    }
    EXPECT_TRUE(script.AllConsumed());
}

// The process's current folder for one test.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~CurrentFolder() { std::filesystem::current_path(before_); }

private:
    // The initializer runs before the constructor body, so this holds the folder from before the
    // change. Nested objects are destroyed in reverse order, each going back one step.
    std::filesystem::path before_ = std::filesystem::current_path();
};

TEST_F(MainWindowKeepsWork, ATemplateNamedRelativelyOnTheCommandLineIsExportedByItsFullPath) {
    CurrentFolder base(dir / "Base");
    // Taken from the process's own folder, so that a symbolic link in the test folder's path
    // cannot make the two spellings differ.
    const auto full = std::filesystem::current_path().parent_path() / "Templates" / "four.shab";
    // Replaces the fixture's program with one that gets a relative name. From Base,
    // "../Templates/four.shab" leads to Templates/four.shab in the test's folder.
    program = std::make_unique<Program>(platform::FromPath(dir.path()), QStringList{"../Templates/four.shab"});
    Script script;
    program->Start();
    QCoreApplication::processEvents();  // the start-up steps
    // form() now belongs to the new program, so its window has to be shown and activated as well.
    ShowActive(form());
    EXPECT_EQ(state().TemplateFile, full);
    Click(form().TBBuild);
    form().TimerForPrBar->stop();
    const auto project = ExportByMenu("proj", script);
    // The first line of the project file holds the template's path, which must be the full one.
    EXPECT_EQ(SplitLines(ReadBytes(project))[0], Cp(full.string()));

    CurrentFolder other(dir / "proj");  // the project imported from another folder
    script.Answer(true);                // the fill's pictures are not saved
    ImportByMenu(project, script);
    // The single message is the question about the pictures; an import that missed its template
    // would add an error.
    EXPECT_EQ(script.Messages().size(), 1u) << script.Texts().back().toStdString();
    EXPECT_EQ(state().ProjectFile, project);
    EXPECT_EQ(state().TemplateFile, full);
}

// The three ways out of the program: the close box, "Выход" and its key.
class WaysOut : public MainWindowKeepsWork {
protected:
    void CloseBox() { form().close(); }
    void ExitItem() { ClickMenuItem(form(), form().miExit); }
    void ExitKey() { Keys(Qt::Key_F4, Qt::AltModifier); }
    // Member pointers let one loop run the same checks for all three ways; the name labels a
    // failure. Alt+F4 is sent straight to the form, past any window manager, so the program itself
    // has to handle it.
    const std::vector<std::pair<const char*, void (WaysOut::*)()>> ways = {
        {"close box", &WaysOut::CloseBox}, {"Выход", &WaysOut::ExitItem}, {"Alt+F4", &WaysOut::ExitKey}};

    const QString pictures = "Шаблон не был сохранен в битовые образы.\r Подтверждаете закрытие формы?";
};

TEST_F(WaysOut, AnUnsavedFillIsAskedAboutAndNoKeepsTheWindow) {
    Script script;
    OpenAndFill(script);
    for (const auto& [name, way] : ways) {
        // Created inside the loop, so each way starts with an empty list of texts. It receives the
        // questions while it lives; afterwards `script` takes over again and serves the save
        // below.
        Script answers;
        answers.Answer(false);
        (this->*way)();
        EXPECT_EQ(answers.Texts(), QStringList{pictures}) << name;
        EXPECT_TRUE(form().isVisible()) << name;
        EXPECT_TRUE(form().Save->isEnabled()) << name;

        answers.Answer(true);
        (this->*way)();
        EXPECT_FALSE(form().isVisible()) << name;
        EXPECT_TRUE(answers.AllConsumed()) << name;
        // Saying yes closes the window but leaves the fill unsaved. Shown again, the window
        // therefore asks the same question for the next way.
        ShowActive(form());
    }
    SavePicturesInto("pics", script);
    CloseBox();  // saved: no question
    EXPECT_FALSE(form().isVisible());
}

TEST_F(WaysOut, EveryWayAsksTheCloseQuestionsInOrder) {
    Script script;
    Start();
    auto& f = form();
    // Set by hand, which avoids having to play a game and import a project just to reach all three
    // questions.
    f.crossword.SetPicturesUnsaved(true);
    f.crossword.SetGameUnsaved(true);
    f.crossword.SetProjectUnsaved(true);
    const QStringList questions = {pictures, "Текущая игра не была сохранена!\rПодтверждаете закрытие формы?",
                                   "Импортированный файл не был сохранен!\r      Подтверждаете закрытие формы?"};
    for (const auto& [name, way] : ways) {
        // For no = 2 the answers are yes, yes, no and all three questions appear. The refusal
        // keeps the window and the marks, so the next attempt begins with the first question
        // again.
        for (int no = 0; no < questions.size(); ++no) {
            Script answers;
            for (int i = 0; i < no; ++i) answers.Answer(true);
            answers.Answer(false);
            (this->*way)();
            EXPECT_EQ(answers.Texts(), questions.mid(0, no + 1)) << name;
            EXPECT_TRUE(f.isVisible()) << name;
        }
        Script yes;
        yes.Answer(true).Answer(true).Answer(true);
        (this->*way)();
        EXPECT_EQ(yes.Texts(), questions) << name;
        EXPECT_FALSE(f.isVisible()) << name;
        ShowActive(f);
    }
}

}  // namespace
}  // namespace verdan::test
