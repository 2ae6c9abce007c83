// The template editor's undo history: every kind of change undone and
// redone, the files saved after an undo, and the questions that follow the
// last save.
#include <QUndoStack>

#include "tests/ui/BuilderFixture.h"

namespace verdan::test {
namespace {

using platform::Script;

class BuilderHistory : public BuilderFiles {
protected:
    // The keys reach the window's shortcuts while it is the active window
    // (the direction dialog takes that away in the offscreen platform).
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        b().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&b()));
        QTest::keyClick(b().Table, key, modifiers);
    }
    void Undo() { Keys(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    std::string SaveAs(const char* name) {
        Script script;
        script.File(platform::FromPath(dir / name));
        b().SBSaveAsShab->click();
        return ReadBytes(dir / name);
    }
    bool Asks(QToolButton* command) {
        Script script;
        script.Answer(false);
        if (command == b().SBOpenShab) script.Cancel();
        command->click();
        return !script.Texts().isEmpty();
    }
};

TEST_F(BuilderHistory, EveryKindOfChangeIsUndoneAndRedoneExactly) {
    DrawExample();
    b().edScale->setValue(60);  // the scale is no change of the field
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"place", [&] { Draw(kVertical, 7, 5, 4); }},
        {"remove", [&] { WhenAskedPress(&TNaprav::Ver), Press(3, 5, Qt::ShiftModifier); }},
        {"displace", [&] { b().eDispX->setValue(20), b().eDispY->setValue(30), b().SBDisplace->click(); }},
        {"clear", [&] { b().SBSaveShab->setEnabled(false), b().SBClearTable->click(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        b().EditorFile = dir / "named.shab";
        const EditorField before = b().field;
        c.change();
        const EditorField after = b().field;
        ASSERT_FALSE(after == before);
        EXPECT_TRUE(b().SBUndo->isEnabled());
        EXPECT_FALSE(b().SBRedo->isEnabled());
        Undo();
        EXPECT_TRUE(b().field == before);
        EXPECT_EQ(b().EditorFile, dir / "named.shab");
        EXPECT_TRUE(b().SBRedo->isEnabled());
        Redo();
        EXPECT_TRUE(b().field == after);
        Undo();
    }
}

TEST_F(BuilderHistory, ARemovalAtADoubleStartAsksOnceAndRedoesTheChosenSlot) {
    DrawDoubleStart();
    WhenAskedPress(&TNaprav::Ver);
    Press(3, 3, Qt::ShiftModifier);
    EXPECT_EQ(Code(3, 3), 25);
    Undo();
    EXPECT_EQ(Code(3, 3), 2534);
    Redo();  // the dialog would fail the test: nothing answers it
    EXPECT_EQ(Code(3, 3), 25);
    EXPECT_EQ(Code(3, 4), 0);
}

TEST_F(BuilderHistory, TheFileSavedAfterAnUndoIsTheFileOfTheStepBefore) {
    DrawExample();
    const std::string example = SaveAs("example.shab");
    Draw(kHorizontal, 3, 8, 6);
    const std::string more = SaveAs("more.shab");  // "Сохранить" now writes more.shab
    Press(3, 8, Qt::ShiftModifier);
    b().eDispX->setValue(10);
    b().SBDisplace->click();
    Undo();
    Undo();
    b().SBSaveShab->click();
    EXPECT_EQ(ReadBytes(dir / "more.shab"), more);
    Undo();
    b().SBSaveShab->click();
    EXPECT_EQ(ReadBytes(dir / "more.shab"), example);
    Redo();
    Redo();
    b().SBSaveShab->click();
    EXPECT_EQ(ReadBytes(dir / "more.shab"), example);  // removed again
    EXPECT_EQ(Code(3, 5), 2532);
    Redo();  // moved: the file holds the template's box only
    b().SBSaveShab->click();
    EXPECT_EQ(ReadBytes(dir / "more.shab"), example);
    EXPECT_EQ(Code(10, 1), 2532);
}

TEST_F(BuilderHistory, QuestionsAskOnlyAboutChangesSinceTheLastSave) {
    DrawExample();
    Script script;
    script.File(platform::FromPath(dir / "t.shab"));
    b().SBSaveShab->click();
    Draw(kHorizontal, 3, 8, 3);
    EXPECT_TRUE(b().SBSaveShab->isEnabled());
    Undo();  // back to the saved field
    EXPECT_FALSE(b().SBSaveShab->isEnabled());
    EXPECT_FALSE(Asks(b().SBOpenShab));
    Undo();  // before the save
    EXPECT_TRUE(b().SBSaveShab->isEnabled());
    EXPECT_TRUE(Asks(b().SBOpenShab));
    Redo();
    // A press on an allowed place that changes nothing leaves nothing to ask about.
    Aim(kHorizontal, 2);
    MoveTo(20, 20);
    Press(20, 20, Qt::ControlModifier);
    EXPECT_TRUE(b().SBSaveShab->isEnabled());
    b().close();
    EXPECT_FALSE(b().isVisible());
}

TEST_F(BuilderHistory, UndoingAClearGivesTheTemplateAndItsFileBack) {
    DrawExample();
    Script script;
    script.File(platform::FromPath(dir / "t.shab"));
    b().SBSaveShab->click();
    b().SBClearTable->click();
    EXPECT_TRUE(b().EditorFile.empty());
    EXPECT_FALSE(b().SBSaveAsShab->isEnabled());
    Undo();
    EXPECT_EQ(b().EditorFile, dir / "t.shab");
    EXPECT_TRUE(b().SBClearTable->isEnabled() && b().SBSaveAsShab->isEnabled() && b().SBDisplace->isEnabled());
    EXPECT_FALSE(b().SBSaveShab->isEnabled());  // the field is the saved one
    Redo();
    EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
    EXPECT_FALSE(b().SBClearTable->isEnabled() || b().SBSaveShab->isEnabled() || b().SBDisplace->isEnabled());
}

TEST_F(BuilderHistory, RefusedChangesAddNoStep) {
    Draw(kHorizontal, 2, 5, 5);
    Draw(kVertical, 3, 3, 3);
    Draw(kVertical, 4, 5, 3);
    const int steps = b().History->count();
    Press(2, 5, Qt::ShiftModifier);  // crossings in neighbouring cells
    Aim(kHorizontal, 9);
    MoveTo(33, 1);
    Press(33, 1);
    Script script;
    b().eDispX->setValue(40);
    b().SBDisplace->click();
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(b().History->count(), steps);
}

TEST_F(BuilderHistory, ShowingAndOpeningStartANewHistory) {
    DrawExample();
    Script script;
    script.File(platform::FromPath(dir / "Templates" / "Mini.shab"));
    b().SBSaveShab->setEnabled(false);
    b().SBOpenShab->click();
    EXPECT_FALSE(b().SBUndo->isEnabled());
    Undo();
    EXPECT_EQ(TemplateBounds(b().field), (TemplateBox{1, 1, 3, 2}));
    Draw(kHorizontal, 5, 5, 2);
    b().SBSaveShab->setEnabled(false);
    b().close();
    b().show();
    EXPECT_FALSE(b().SBUndo->isEnabled());
    EXPECT_EQ(b().History->count(), 0);
}

TEST_F(BuilderHistory, ButtonsAndKeysNameTheStepAndOtherCtrlKeysAreStillKept) {
    EXPECT_EQ(b().SBUndo->text(), "Отменить");
    EXPECT_EQ(b().SBRedo->text(), "Повторить");
    EXPECT_EQ(b().SBUndo->toolTip(), "Отменить (Ctrl+Z)");
    Draw(kHorizontal, 5, 5, 3);
    EXPECT_EQ(b().SBUndo->toolTip(), "Отменить размещение слова (Ctrl+Z)");
    b().SBUndo->click();
    EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
    EXPECT_EQ(b().SBRedo->toolTip(), "Повторить размещение слова (Ctrl+Shift+Z, Ctrl+Y)");
    Keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Code(5, 5), 23);
    // The preview is checked again on the field the step left.
    EXPECT_FALSE(b().PlacementAllowed);
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_W, Qt::Key_Q}) Keys(key, Qt::ControlModifier);
    EXPECT_TRUE(b().isVisible());
    EXPECT_EQ(Code(5, 5), 23);
}

// An undone slot leaves cream cells, by key with the pointer resting on them
// and by the button; the next movement over the grid previews again.
TEST_F(BuilderHistory, AnUndoneSlotLeavesNoGreenPreviewBehind) {
    Draw(kHorizontal, 5, 5, 3);
    Undo();
    for (int x = 5; x <= 7; ++x) EXPECT_EQ(ColorOf(x, 5), kCream) << x;
    Redo();
    Draw(kVertical, 10, 10, 4);
    QTest::mouseMove(b().SBUndo);
    QTest::mouseClick(b().SBUndo, Qt::LeftButton);
    EXPECT_EQ(Code(10, 10), 0);
    for (int y = 10; y <= 13; ++y) EXPECT_EQ(ColorOf(10, y), kCream) << y;
    EXPECT_NE(ColorOf(5, 5), kCream);  // the slot placed before is still there
    MoveTo(10, 10);
    EXPECT_EQ(ColorOf(10, 13), kGreen);
}

}  // namespace
}  // namespace verdan::test
