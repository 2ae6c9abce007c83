// The main window's undo history over the record editor's changes: words
// written and records emptied, undone and redone exactly, and a new history
// for every new crossword.
#include <QAction>
#include <QUndoStack>
#include <functional>

#include "core/Project.h"
#include "tests/ui/RecordEditorFixture.h"
#include "ui/Verdan/Crossword.h"

namespace verdan::test {
namespace {

// Works the window through clicks and keys and reads the history's state off the undo and redo
// menu items, so a step counts here only once the menu shows it. Whole crosswords are compared
// through copies of crossword.Text() taken between steps.
class RecordHistory : public RecordEditorFixture {
protected:
    // The keys reach the main window's shortcuts while it is the active window.
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Qt matches shortcuts only in the active window, so the key waits for activation. A
        // failed ASSERT here leaves this helper alone: the calling test runs on without the key
        // having been sent.
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(form().Question, key, modifiers);
    }
    void Undo() { Keys(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    // Opens the record at the cell, fills it and confirms with sbOk. The editor is then hidden, so
    // each write ends with that window out of the way.
    void Write(int x, int y, const QString& answer, const QString& question) {
        Click(x, y);
        Type(answer, question);
        editor().sbOk->click();
        editor().hide();
    }
    bool CanUndo() { return form().miUndo->isEnabled(); }
    bool CanRedo() { return form().miRedo->isEnabled(); }
};

TEST_F(RecordHistory, AWrittenWordAndItsQuestionAreUndoneAndRedone) {
    const CrosswordText start = form().crossword.Text();
    EXPECT_FALSE(CanUndo());
    Write(4, 1, "ЫАБ", "Новый вопрос");
    const CrosswordText written = form().crossword.Text();
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(form().miUndo->statusTip(), "Отменить изменение записи 2 по вертикали");

    form().miUndo->trigger();
    EXPECT_TRUE(form().crossword.Text() == start);
    // The word runs down from (4, 1), so (4, 2) holds its second letter, the one in which ЫЖБ and
    // ЫАБ differ.
    EXPECT_EQ(Caption(4, 2), "Ж");
    EXPECT_EQ(Line(kV2Line), "2. *Загадка*");
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(CanRedo());
    EXPECT_EQ(form().miRedo->statusTip(), "Повторить изменение записи 2 по вертикали");

    form().miRedo->trigger();
    EXPECT_TRUE(form().crossword.Text() == written);
    EXPECT_EQ(Caption(4, 2), "А");
    EXPECT_EQ(Line(kV2Line), "2. *Новый вопрос*");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RecordHistory, EmptyingsAreUndoneInTurnByTheKeys) {
    const CrosswordText start = form().crossword.Text();
    Click(4, 1, Qt::ShiftModifier);
    const CrosswordText oneEmptied = form().crossword.Text();
    // The direction is queued before the click that asks for it. The click then empties the word
    // across and not one that runs down from the same cell.
    AnswerDirection('H');
    Click(1, 1, Qt::ShiftModifier);
    for (int x = 2; x <= 4; ++x) ASSERT_EQ(Caption(x, 1), "") << x;

    Undo();
    EXPECT_TRUE(form().crossword.Text() == oneEmptied);
    EXPECT_EQ(Caption(2, 1), "О");
    // Ы is back because it belongs to the word across, while Ж below it stays empty: that was the
    // earlier step, still in force.
    EXPECT_EQ(Caption(4, 1), "Ы");
    EXPECT_EQ(Line(kH1Line), "1. *Мурлыки*");
    EXPECT_EQ(Caption(4, 2), "");
    Undo();
    EXPECT_TRUE(form().crossword.Text() == start);
    EXPECT_EQ(Caption(4, 2), "Ж");
    EXPECT_EQ(Line(kV2Line), "2. *Загадка*");

    Redo();
    EXPECT_TRUE(form().crossword.Text() == oneEmptied);
    // The first redo used Ctrl+Shift+Z; this one uses Ctrl+Y, so both shortcuts are covered.
    Keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Line(kH1Line), "1. *???*");
    EXPECT_EQ(Caption(2, 1), "");
    EXPECT_FALSE(CanRedo());
}

TEST_F(RecordHistory, AStepCountsAsAChangeOfTheCrossword) {
    state().ProjectFile = dir / "p/Main.cpr";
    Write(4, 1, "ЫАБ", "Загадка");
    // Both unsaved marks set by the write are cleared here, so only the undo can turn the two
    // items on again.
    form().mode.PicturesSaved();
    form().mode.ProjectRewritten();
    form().miUndo->trigger();
    EXPECT_TRUE(form().Save->isEnabled());
    EXPECT_TRUE(form().miReWrite->isEnabled());
}

TEST_F(RecordHistory, AChangeThatChangesNothingIsNoStep) {
    // This is exactly the word and the question the record already holds.
    Write(4, 1, "ЫЖБ", "Загадка");
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(form().Save->isEnabled());  // Изменить itself still marks the pictures unsaved
}

// A new load, fill, import, game, or the emptied grid: the steps of the old
// crossword are gone.
TEST_F(RecordHistory, EveryNewCrosswordStartsANewHistory) {
    // The file name is queued before the export asks for it. The exported project is what the
    // import and game cases read later.
    script.File(platform::FromPath(dir / "proj"));
    form().miExport->trigger();
    const std::filesystem::path project = dir / "proj" / kProjectFileName;
    const auto other = dir.Write("other.shab", kCrossword);
    const struct {
        const char* what;
        std::function<void()> start;
    } cases[] = {
        {"load", [&] { Open(other, script); }},
        {"fill", [&] { form().BuildClick(); }},
        {"import",
         [&] {
             script.File(platform::FromPath(project));
             form().miImport->trigger();
         }},
        {"game",
         [&] {
             script.File(platform::FromPath(project));
             form().miLoadGame->trigger();
         }},
        {"clear", [&] { form().NewClick(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with the same loaded file, filled by hand and with one word emptied.
        // The ASSERT proves there is a step to lose, without which the checks below would pass for
        // nothing.
        Open(other, script);
        FillByHand();
        Click(4, 1, Qt::ShiftModifier);
        ASSERT_TRUE(CanUndo());
        form().mode.PicturesSaved();
        c.start();
        EXPECT_FALSE(CanUndo());
        EXPECT_FALSE(CanRedo());
        // Clears the marks the case may have left, so the next pass does not start with unsaved
        // pictures, game or project.
        form().mode.PicturesSaved();
        form().crossword.SetGameUnsaved(false);
        form().mode.ProjectRewritten();
    }
}

}  // namespace
}  // namespace verdan::test
