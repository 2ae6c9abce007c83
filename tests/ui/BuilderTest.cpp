/*
 * Drives the template editor with simulated mouse, wheel and keyboard input, then checks the cell
 * codes, preview colours, buttons, messages and files that result. A placement goes from the
 * chosen direction and length, through the preview that follows the pointer, to a press that
 * writes the slot into the field. Dialog answers and file names are queued in a Script before the
 * action that needs them, and the messages it collects are compared afterwards. In the cell codes
 * 2 marks a horizontal start and 3 a vertical one, each followed by the length, so 2534 starts a
 * horizontal of 5 and a vertical of 4; a further letter is 1 and an empty cell 0. The enabled
 * state of SBSaveShab doubles as the mark of unsaved changes, which is why tests switch it by
 * hand.
 */
#include <QLabel>
#include <QScrollBar>
#include <QUndoStack>
#include <QWheelEvent>
#include <cstring>

#include "tests/support/UserInput.h"
#include "tests/ui/BuilderFixture.h"

namespace verdan::test {
namespace {

using platform::Script;

TEST_F(Builder, ShowingStartsFromAnEmptyFieldAtScale100) {
    Draw(kHorizontal, 3, 3, 4);
    b().edScale->setValue(120);
    b().EditorFile = "x.shab";
    // With the save button disabled the drawing counts as saved, so the close below goes through
    // without its question.
    b().SBSaveShab->setEnabled(false);
    b().close();
    b().show();
    EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
    EXPECT_EQ(b().EditorScale, 100);
    EXPECT_EQ(b().edScale->value(), 100);
    EXPECT_EQ(b().Table->CellSize(), 25);
    EXPECT_TRUE(b().EditorFile.empty());
    EXPECT_FALSE(b().SBClearTable->isEnabled() || b().SBSaveShab->isEnabled() || b().SBSaveAsShab->isEnabled() ||
                 b().SBDisplace->isEnabled());
    EXPECT_TRUE(b().SBOpenShab->isEnabled());
    EXPECT_TRUE(b().CellPicture.has_value());
    EXPECT_EQ(b().windowTitle(), "Редактор шаблонов");
}

TEST_F(Builder, PreviewIsGreenWhereTheSlotFitsAndRedWhereItDoesNot) {
    Aim(kHorizontal, 9);
    MoveTo(32, 5);
    EXPECT_TRUE(b().PlacementAllowed);
    // The field has 40 columns: 9 letters from column 32 end exactly at 40, while from 33 they
    // would need column 41. The refused preview is cut to the 8 cells that exist.
    EXPECT_EQ(b().Table->Selection(), QRect(32, 5, 9, 1));
    EXPECT_EQ(ColorOf(40, 5), kGreen);
    MoveTo(33, 5);
    EXPECT_FALSE(b().PlacementAllowed);
    EXPECT_EQ(b().Table->Selection(), QRect(33, 5, 8, 1));
    EXPECT_EQ(ColorOf(33, 5), kRed);
    // Column 32 belonged only to the previous preview, so it must be repainted when the preview
    // moves on.
    EXPECT_EQ(ColorOf(32, 5), kCream);
    Press(33, 5);
    EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
    EXPECT_FALSE(b().SBSaveShab->isEnabled());
    MoveTo(32, 5);
    MoveTo(0, 5);  // a header cell: placement refused, the preview stays
    EXPECT_FALSE(b().PlacementAllowed);
    EXPECT_EQ(b().Table->Selection(), QRect(32, 5, 9, 1));
    Press(0, 5);
    EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
}

TEST_F(Builder, EditsAndDirectionButtonsGiveTheFocusBackToTheGrid) {
    b().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b()));
    for (QWidget* w : std::initializer_list<QWidget*>{b().CountLetter, b().eDispX, b().eDispY, b().edScale}) {
        // Focus is handed on as soon as the widget receives it, so arrow keys keep reaching the
        // grid, which turns them into direction and length.
        w->setFocus();
        EXPECT_EQ(b().focusWidget(), b().Table) << w->objectName().toStdString();
    }
    QTest::mouseClick(b().RBV, Qt::LeftButton);
    EXPECT_TRUE(b().RBV->isChecked());
    EXPECT_EQ(b().focusWidget(), b().Table);
}

TEST_F(Builder, PlacedCellsShowThePictureAndTheCodesOfTheRules) {
    DrawDoubleStart();
    EXPECT_EQ(Code(3, 3), 2534);
    // The horizontal of 5 covers columns 3..7, so this is its last letter, which carries no start
    // code.
    EXPECT_EQ(Code(7, 3), 1);
    EXPECT_EQ(b().field.EditorMarks[3][6], 1);
    EXPECT_NE(ColorOf(5, 3), kCream);
    EXPECT_NE(ColorOf(5, 3), kGreen);
    EXPECT_TRUE(EditCommandsEnabled());
    // A letter cell under a red preview still shows the picture.
    Aim(kHorizontal, 3);
    // The preview covers columns 2..4 and runs into the letters at 3 and 4; only the empty cell at
    // column 2 takes the red.
    MoveTo(2, 3);
    EXPECT_FALSE(b().PlacementAllowed);
    EXPECT_EQ(ColorOf(2, 3), kRed);
    EXPECT_NE(ColorOf(3, 3), kRed);
}

TEST_F(Builder, OnlyAPlainLeftPressPlacesButAnyPressOnAnAllowedPreviewEnablesTheButtons) {
    const struct {
        const char* name;
        Qt::KeyboardModifiers keys;
        Qt::MouseButton button;
    } cases[] = {
        {"Ctrl without Space", Qt::ControlModifier, Qt::LeftButton},
        {"Alt", Qt::AltModifier, Qt::LeftButton},
        {"right button", {}, Qt::RightButton},
        {"Shift on an empty cell", Qt::ShiftModifier, Qt::LeftButton},
    };
    for (const auto& c : cases) {
        // The buttons are switched off before each case, so finding them enabled afterwards is due
        // to this press and not to the previous one.
        DisableEditCommands();
        Aim(kHorizontal, 4);
        MoveTo(5, 5);
        Press(5, 5, c.keys, c.button);
        EXPECT_EQ(TemplateBounds(b().field), std::nullopt) << c.name;
        EXPECT_TRUE(EditCommandsEnabled()) << c.name;
    }
}

TEST_F(Builder, SecondPressOfADoubleClickPlacesNothing) {
    Aim(kHorizontal, 4);
    MoveTo(5, 5);
    ASSERT_TRUE(b().PlacementAllowed);
    // The double-click event is sent by itself because QTest::mouseDClick also sends an ordinary
    // press first, and that press would place the slot.
    QMouseEvent second(QEvent::MouseButtonDblClick, At(5, 5), b().Table->viewport()->mapToGlobal(At(5, 5)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b().Table->viewport(), &second);
    EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
}

TEST_F(Builder, LengthChangedByKeyAfterThePreviewIsCheckedAgainOnThePress) {
    Draw(kHorizontal, 10, 5, 3);
    Aim(kHorizontal, 2);
    // Two letters fill columns 7 and 8 and leave column 9 empty before the slot at 10.
    MoveTo(7, 5);  // ends before the gap at column 9
    ASSERT_TRUE(b().PlacementAllowed);
    QTest::keyClick(b().Table, Qt::Key_Up);  // 3 letters would touch the slot at column 10
    // The key changes the length but not the drawn preview, which still shows 2 cells. The press
    // therefore can't rely on the earlier verdict and has to check the length of 3, which reaches
    // column 9.
    EXPECT_EQ(b().Table->Selection(), QRect(7, 5, 2, 1));
    Press(7, 5);
    EXPECT_EQ(Code(7, 5), 0);
    EXPECT_FALSE(b().PlacementAllowed);
}

TEST_F(Builder, ShiftClickRemovesAndAsksTheDirectionOnADoubleStart) {
    DrawDoubleStart();
    // The answer is arranged before the press, because the press does not return while the dialog
    // is open.
    WhenAskedPress(&TNaprav::Hor);
    Press(3, 3, Qt::ShiftModifier);
    // Removing the horizontal of 5 strips 25 from 2534 and leaves the vertical start 34 in the
    // shared cell; the next cell belonged to the horizontal alone and becomes empty.
    EXPECT_EQ(Code(3, 3), 34);
    EXPECT_EQ(Code(4, 3), 0);
    EXPECT_EQ(state().DirectionChoice, 'H');
    Press(3, 3, Qt::ShiftModifier);  // a single start: no question
    EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
    EXPECT_TRUE(b().PlacementAllowed);
}

TEST_F(Builder, RefusedRemovalChangesNothingAndEnablesNothing) {
    Draw(kHorizontal, 2, 5, 5);
    Draw(kVertical, 3, 3, 3);
    // The verticals in columns 3 and 4 meet the horizontal at row 5, one with its last letter and
    // the other with its first. Without the horizontal those two letters would stand side by side
    // with no slot joining them, so its removal is refused.
    Draw(kVertical, 4, 5, 3);
    DisableEditCommands();
    const EditorField before = b().field;
    Press(2, 5, Qt::ShiftModifier);
    // The comparison covers the whole field structure byte for byte, so a removal that was tried
    // and only partly undone would show up too.
    EXPECT_EQ(std::memcmp(&before, &b().field, sizeof before), 0);
    EXPECT_FALSE(b().PlacementAllowed);
    EXPECT_FALSE(b().SBSaveShab->isEnabled());
}

TEST_F(Builder, ArrowKeysChangeDirectionAndLengthAndEveryKeyIsKept) {
    Aim(kHorizontal, 9);
    // The length runs from 2 to 9 and wraps round: Up from 9 gives 2, and Down from 2 gives 9.
    QTest::keyClick(b().Table, Qt::Key_Up);
    EXPECT_EQ(b().CountLetter->value(), 2);
    QTest::keyClick(b().Table, Qt::Key_Down);
    EXPECT_EQ(b().CountLetter->value(), 9);
    QTest::keyClick(b().Table, Qt::Key_Down);
    EXPECT_EQ(b().CountLetter->value(), 8);
    QTest::keyClick(b().Table, Qt::Key_Right);
    EXPECT_TRUE(b().RBV->isChecked());
    QTest::keyClick(b().Table, Qt::Key_Left);
    EXPECT_TRUE(b().RBH->isChecked());
    // Neither Alt+F4 nor Escape pressed in the grid closes the window.
    QTest::keyClick(b().Table, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(b().Table, Qt::Key_Escape);
    EXPECT_TRUE(b().isVisible());
    Draw(kHorizontal, 3, 3, 3);
    Script script;
    // The answer "no" to the close question keeps the window open with its unsaved drawing.
    script.Answer(false);
    b().close();
    EXPECT_TRUE(b().isVisible());
    EXPECT_EQ(script.Texts(), QStringList{kCloseQuestion});
}

TEST_F(Builder, ZoomClicksStepTheScaleWithinItsLimits) {
    // A click with Space and Ctrl adds 4 to the scale, and with Alt as well it subtracts 4. At the
    // limits 140 and 48 the click leaves the scale as it is.
    const struct {
        int from;
        Qt::KeyboardModifiers keys;
        int to;
    } cases[] = {
        {100, Qt::ControlModifier, 104},
        {140, Qt::ControlModifier, 140},
        {100, Qt::ControlModifier | Qt::AltModifier, 96},
        {48, Qt::ControlModifier | Qt::AltModifier, 48},
    };
    for (const auto& c : cases) {
        b().edScale->setValue(c.from);
        // Space is held down around the press; without it a Ctrl press is no zoom, and with it the
        // press must not place a slot either.
        WithSpace([&] { Press(2, 2, c.keys); });
        EXPECT_EQ(b().EditorScale, c.to) << c.from;
        EXPECT_EQ(b().edScale->value(), c.to) << c.from;
        EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
    }
}

TEST_F(Builder, ScaleSetsTheCellSizeAndTheHeaderFont) {
    const struct {
        // The cell side is a quarter of the scale, so 76 gives 19. The order of the rows matters:
        // 48 sets no font size of its own and keeps the one in use, so it has to come right after
        // 140 to expect 16.
        int scale, cell, font;
    } cases[] = {{60, 15, 6}, {76, 19, 8}, {96, 24, 10}, {100, 25, 12}, {128, 32, 14}, {140, 35, 16}, {48, 12, 16}};
    for (const auto& c : cases) {
        b().edScale->setValue(c.scale);
        EXPECT_EQ(b().EditorScale, c.scale);
        EXPECT_EQ(b().Table->CellSize(), c.cell) << c.scale;
        EXPECT_EQ(b().Table->font().pointSize(), c.font) << c.scale;  // 48 keeps the size of 140
    }
    b().edScale->setValue(100);
    // Twenty steps of 4 down from 100 would give 20, which is held at the lower limit of 48; a
    // value of 200 is likewise held at 140.
    b().edScale->stepBy(-20);
    EXPECT_EQ(b().edScale->value(), 48);
    b().edScale->stepBy(1);
    EXPECT_EQ(b().edScale->value(), 52);
    b().edScale->setValue(200);
    EXPECT_EQ(b().edScale->value(), 140);
}

TEST_F(Builder, LetterCellsStandOutFromEmptyCellsAtEveryScale) {
    Draw(kHorizontal, 2, 2, 2);
    // The loop visits each scale the spin box can step to, since a thin cell border could vanish
    // at one size and not at another.
    for (int scale = 48; scale <= 140; scale += 4) {
        b().edScale->setValue(scale);
        const QImage image = b().Table->viewport()->grab().toImage();
        auto darkEdges = [&](int column, int row) {  // every pixel of the cell's left and top edges
            const QRect r = b().Table->CellRect(column, row);
            // Cells are square, so the one index runs along both the top and the left edge.
            for (int i = 0; i < r.width(); ++i)
                if (qGray(image.pixel(r.x() + i, r.y())) > 64 || qGray(image.pixel(r.x(), r.y() + i)) > 64)
                    return false;
            return true;
        };
        EXPECT_TRUE(darkEdges(2, 2)) << scale;
        EXPECT_TRUE(darkEdges(3, 2)) << scale;
        EXPECT_FALSE(darkEdges(5, 5)) << scale;
    }
}

TEST_F(BuilderFiles, SaveAsksForANameOnceThenWritesTheOpenedFile) {
    DrawExample();
    Script script;
    script.File(platform::FromPath(dir / "mine.shab"));
    b().SBSaveShab->click();
    // The first line is the number of columns, and then each cell is its code and a tab, with CRLF
    // between rows but none after the last. Only the rectangle around the drawing is written, so
    // its position in the field is not kept.
    EXPECT_EQ(test::ReadBytes(dir / "mine.shab"), "5\r\n2532\t1\t1\t1\t1\t\r\n1\t0\t0\t0\t0\t");
    EXPECT_FALSE(b().SBSaveShab->isEnabled());
    EXPECT_EQ(b().EditorFile, dir / "mine.shab");

    script.File(platform::FromPath(dir / "mine.shab"));
    b().SBOpenShab->click();
    // The reopened template stands at (1, 1), wherever it was drawn before.
    EXPECT_EQ(Code(1, 1), 2532);
    EXPECT_TRUE(b().SBDisplace->isEnabled() && b().SBClearTable->isEnabled() && b().SBSaveAsShab->isEnabled());
    EXPECT_FALSE(b().SBSaveShab->isEnabled());
    Draw(kVertical, 5, 1, 2);
    b().SBSaveShab->click();  // no dialog: the script has no file queued
    EXPECT_TRUE(script.AllConsumed());
    // The new vertical starts on the last letter of the horizontal, column 5 of row 1, which turns
    // from 1 to 32; the cell below it becomes 1.
    EXPECT_EQ(test::ReadBytes(dir / "mine.shab"), "5\r\n2532\t1\t1\t1\t32\t\r\n1\t0\t0\t0\t1\t");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(BuilderFiles, SaveAsKeepsTheChangesMarkedUnsaved) {
    DrawExample();
    Script script;
    script.File(platform::FromPath(dir / "copy.shab"));
    b().SBSaveAsShab->click();
    EXPECT_TRUE(std::filesystem::exists(dir / "copy.shab"));
    EXPECT_EQ(b().EditorFile, dir / "copy.shab");
    // Save As writes the file and takes over its name, yet Save stays enabled, so closing still
    // asks. Here the answer "yes" lets the window close.
    EXPECT_TRUE(b().SBSaveShab->isEnabled());
    script.Answer(true);
    b().close();
    EXPECT_FALSE(b().isVisible());
    EXPECT_EQ(script.Texts(), QStringList{kCloseQuestion});
    EXPECT_FALSE(b().CellPicture.has_value());
}

TEST_F(BuilderFiles, FailedSaveShowsTheErrorAndKeepsTheChangesUnsaved) {
    DrawExample();
    Script script;
    // The folder "missing" is never created, so creating a file in it fails.
    const auto file = dir / "missing" / "t.shab";
    script.File(platform::FromPath(file));
    b().SBSaveShab->click();
    EXPECT_EQ(script.Texts(), QStringList{"Не удается создать файл " + platform::FromPath(file) +
                                          ".\r     Возможно у вас нет прав доступа!"});
    EXPECT_TRUE(b().SBSaveShab->isEnabled());
}

// "Сохранить" after a failed save, of either kind, asks where, starting at
// the file that failed, instead of failing there again.
TEST_F(BuilderFiles, AfterAFailedSaveTheNextSaveAsksStartingAtTheFileThatFailed) {
    DrawExample();
    for (QToolButton* failing : {b().SBSaveShab, b().SBSaveAsShab}) {
        Script script;
        const auto file = dir / "missing" / "t.shab";
        script.File(platform::FromPath(file));
        failing->click();
        ASSERT_EQ(script.Messages().size(), 1u);
        script.File(platform::FromPath(dir / "t.shab"));
        b().SBSaveShab->click();
        // The first dialog named the file that failed; the second shows that Save asked again and
        // did not reuse that name silently.
        ASSERT_EQ(script.FileDialogs().size(), 2u);
        EXPECT_EQ(script.FileDialogs()[1].folder, platform::FromPath(dir / "missing"));
        EXPECT_EQ(script.FileDialogs()[1].fileName, "t.shab");
        EXPECT_EQ(b().EditorFile, dir / "t.shab");
        EXPECT_FALSE(b().SBSaveShab->isEnabled());
        EXPECT_TRUE(std::filesystem::exists(dir / "t.shab"));
        // The written file, the name and the saved state are put back, so the second round with
        // Save As starts from the same conditions as the first.
        std::filesystem::remove(dir / "t.shab");
        b().EditorFile.clear();
        b().SBSaveShab->setEnabled(true);  // unsaved again
    }
}

TEST_F(BuilderFiles, SaveAndDisplaceOfAnEmptyFieldAreRefused) {
    Draw(kHorizontal, 3, 3, 3);
    // Drawing and then removing the slot leaves an empty field whose buttons are still enabled, so
    // the clicks reach the commands and it is the commands that refuse.
    Press(3, 3, Qt::ShiftModifier);
    ASSERT_EQ(TemplateBounds(b().field), std::nullopt);
    Script script;
    b().SBSaveShab->click();
    b().SBSaveAsShab->click();
    b().SBDisplace->click();
    ASSERT_EQ(script.Messages().size(), 3u);
    for (const auto& m : script.Messages()) EXPECT_TRUE(m.text.contains("шаблон пуст")) << m.text.toStdString();
    // Refusing to save an empty field must not mark the changes as saved.
    EXPECT_TRUE(b().SBSaveShab->isEnabled());
}

TEST_F(BuilderFiles, ClearAsksAboutUnsavedChanges) {
    for (const bool yes : {false, true}) {
        DrawExample();
        Script script;
        script.Answer(yes);
        // A file name is needed only for "yes": the drawing has no file yet, so saving asks where.
        // "No" clears at once and writes nothing.
        if (yes) script.File(platform::FromPath(dir / "saved.shab"));
        b().SBClearTable->click();
        EXPECT_EQ(script.Texts(), QStringList{kUnsaved});
        EXPECT_EQ(std::filesystem::exists(dir / "saved.shab"), yes);
        EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
        EXPECT_TRUE(b().EditorFile.empty());
        EXPECT_FALSE(b().SBClearTable->isEnabled() || b().SBSaveShab->isEnabled() || b().SBDisplace->isEnabled());
    }
    Script none;
    Draw(kHorizontal, 1, 1, 2);
    // With Save disabled there are no unsaved changes, and the field is cleared without a
    // question.
    b().SBSaveShab->setEnabled(false);
    b().SBClearTable->click();
    EXPECT_TRUE(none.Messages().empty());
}

TEST_F(BuilderFiles, OpenAsksFirstStartsInTemplatesAndKeepsUnsavedStateOnNo) {
    DrawExample();
    Script script;
    script.Answer(false).File(platform::FromPath(dir / "Templates" / "Mini.shab"));
    b().SBOpenShab->click();
    EXPECT_EQ(script.Texts(), QStringList{kUnsaved});
    // A TemplateBox holds the first column and row and the last column and row, both inclusive:
    // this template is 3 columns by 2 rows.
    EXPECT_EQ(TemplateBounds(b().field), (TemplateBox{1, 1, 3, 2}));
    // Save stays enabled after "no", and still the next open asks nothing, so the button alone
    // does not decide whether the question appears.
    EXPECT_TRUE(b().SBSaveShab->isEnabled());

    // The opened template unchanged: nothing to ask about.
    script.Cancel();
    b().SBOpenShab->click();
    EXPECT_EQ(script.Texts(), QStringList{kUnsaved});

    // After a change "Да" saves into the opened file without a dialog; cancelling the open then keeps the field.
    Draw(kHorizontal, 1, 5, 2);
    // The one queued cancel is for the open dialog. Had the save shown a dialog of its own, it
    // would have used that cancel up.
    script.Answer(true).Cancel();
    b().SBOpenShab->click();
    EXPECT_TRUE(script.AllConsumed());
    EXPECT_FALSE(b().SBSaveShab->isEnabled());
    EXPECT_EQ(test::ReadBytes(dir / "Templates" / "Mini.shab"), TemplateFileText(b().field));
    EXPECT_EQ(b().EditorFile, dir / "Templates" / "Mini.shab");
    EXPECT_EQ(Code(1, 1), 2332);
    EXPECT_EQ(Code(1, 5), 22);
}

TEST_F(BuilderFiles, OpenRefusesFilesOutsideTheFieldAndLeavesItEmpty) {
    DrawExample();
    // Marks the drawing as saved, so opening goes straight to the file dialog without the question
    // about changes.
    b().SBSaveShab->setEnabled(false);
    Script script;
    // A width of 41 is one column more than the field has. The refusal comes with the field
    // already emptied, so neither the old drawing nor the new file name remains.
    script.File(platform::FromPath(dir.Write("wide.shab", "41\r\n0")));
    b().SBOpenShab->click();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_TRUE(script.Messages()[0].text.contains("wide.shab"));
    EXPECT_EQ(TemplateBounds(b().field), std::nullopt);
    EXPECT_TRUE(b().EditorFile.empty());
}

TEST_F(BuilderFiles, DisplaceMovesTheTemplateOrRefusesWithItsMessage) {
    Draw(kHorizontal, 1, 1, 9);
    Draw(kVertical, 10, 2, 2);
    b().SBSaveShab->setEnabled(false);
    Script script;
    // The template spans columns 1..10. Starting at 32 it would end at 41, beyond the field, and
    // nothing moves; starting at 31 it ends exactly at 40.
    b().eDispX->setValue(32);
    b().SBDisplace->click();
    EXPECT_EQ(script.Texts(), QStringList{"          Нет возможности сдвинуть шаблон!\rНеобходимо уменьшить координаты "
                                          "стартовой точки."});
    EXPECT_EQ(Code(1, 1), 29);
    b().eDispX->setValue(31);
    b().eDispY->setValue(5);
    b().SBDisplace->click();
    // The top left corner of the bounds lands on the given point, so rows 1..3 become 5..7.
    EXPECT_EQ(TemplateBounds(b().field), (TemplateBox{31, 5, 40, 7}));
    EXPECT_FALSE(b().SBSaveShab->isEnabled());
    b().close();  // a move alone is no unsaved change
    EXPECT_FALSE(b().isVisible());
}

TEST_F(BuilderFiles, TemplateDrawnAndSavedLoadsInTheMainWindowWithTheSameSlots) {
    Draw(kHorizontal, 4, 4, 9);
    Draw(kVertical, 4, 4, 6);
    Draw(kVertical, 8, 2, 7);
    Draw(kHorizontal, 6, 8, 4);
    Script script;
    script.File(platform::FromPath(dir / "drawn.shab"));
    b().SBSaveShab->click();
    b().close();
    {
        Script quiet;
        Start();
    }
    Open(dir / "drawn.shab", script);
    const auto& s = state().slotList;
    // Slots are numbered from 1 and SlotCount is one past the last, so four slots give 5.
    ASSERT_EQ(s.SlotCount, 5);
    std::vector<std::tuple<int, int, int, int>> found;
    for (int i = 1; i < s.SlotCount; ++i)
        found.emplace_back(s.Slots[i].Col, s.Slots[i].Row, s.Slots[i].Length, s.Slots[i].Direction);
    // Sorting makes the comparison independent of the order in which the main window numbers the
    // slots.
    std::sort(found.begin(), found.end());
    // The drawing begins at column 4 and row 2, and saving drops the empty margin: each start
    // moves 3 columns left and 1 row up, so (8, 2) becomes (5, 1).
    EXPECT_EQ(found, (std::vector<std::tuple<int, int, int, int>>{
                         {1, 3, 6, kVertical}, {1, 3, 9, kHorizontal}, {3, 7, 4, kHorizontal}, {5, 1, 7, kVertical}}));
}

// Nothing the user does in the editor loses the drawing or yields a file
// that the main window refuses.
class BuilderKeepsWork : public BuilderFiles {
protected:
    QPoint ViewportPoint(int column, int row) { return At(column, row); }
    // The wheel turned over `point` by `notches` (down when positive); the pointer stays where it is.
    void Wheel(QPoint point, int notches) {
        QWidget* viewport = b().Table->viewport();
        // One wheel notch is 120 units of angle, and a negative value turns towards the user,
        // which scrolls down. No move event is sent, so the preview must follow from the scrolling
        // alone.
        QWheelEvent wheel(point, viewport->mapToGlobal(point), {}, {0, -120 * notches}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    // A template of exactly 254 two-letter slots across, opened in the editor:
    // 13 a row on the odd rows 1..37, 7 on row 39 (columns 1..20).
    void OpenFullTemplate() {
        // Each slot takes three columns: the start code 22, a letter and a gap. The 19 odd rows
        // 1..37 hold 13 slots each, which is 247, and row 39 adds 7 to make 254. The gap of the
        // 13th slot would be column 39, so a width of 38 is enough; the even rows stay empty to
        // keep the slots apart.
        std::string text = "38\r\n";
        for (int y = 1; y <= 39; ++y) {
            const int inRow = y % 2 == 0 ? 0 : y < 39 ? 13 : 7;
            for (int x = 1; x <= 38; ++x) {
                const bool inSlot = (x - 1) / 3 < inRow;
                const int offset = (x - 1) % 3;
                text += std::string(inSlot && offset == 0 ? "22" : inSlot && offset == 1 ? "1" : "0") + '\t';
            }
            if (y < 39) text += "\r\n";
        }
        Script script;
        script.File(platform::FromPath(dir.Write("full.shab", text)));
        QTest::mouseClick(b().SBOpenShab, Qt::LeftButton);
        // The message text is read only when the check fails, that is, when there is at least one
        // message to index.
        ASSERT_TRUE(script.Messages().empty()) << script.Texts()[0].toStdString();
        ASSERT_EQ(CountSlots(b().field), 254);
    }
};

TEST_F(BuilderKeepsWork, CancellingTheSaveAskedForByClearOrOpenKeepsTheDrawing) {
    DrawExample();
    const EditorField drawn = b().field;
    for (QToolButton* command : {b().SBClearTable, b().SBOpenShab}) {
        Script script;
        // The single cancel is used by the save dialog. If Open went on to its own dialog after
        // that, the script would have nothing queued for it.
        script.Answer(true).Cancel();  // "Да", then Esc in the save dialog; no open dialog follows
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_EQ(script.Texts(), QStringList{kUnsaved});
        EXPECT_TRUE(script.AllConsumed());
        EXPECT_EQ(std::memcmp(b().field.EditorCodes, drawn.EditorCodes, sizeof drawn.EditorCodes), 0);
        EXPECT_TRUE(EditCommandsEnabled());
        EXPECT_TRUE(b().EditorFile.empty());
        EXPECT_EQ(ColorOf(3, 5), ColorOf(7, 5));  // still drawn
        EXPECT_NE(ColorOf(3, 5), kCream);
    }
}

TEST_F(BuilderKeepsWork, AClickAfterTheWheelPlacesUnderThePointerWhereThePreviewFollowed) {
    Aim(kHorizontal, 3);
    MoveTo(5, 5);
    const QPoint pointer = ViewportPoint(5, 5);
    ASSERT_EQ(b().Table->verticalScrollBar()->value(), 0);
    // Three notches of three rows scroll by 9, so the cell under the unmoved pointer changes from
    // row 5 to row 14.
    Wheel(pointer, 3);  // three rows a notch
    ASSERT_EQ(b().Table->verticalScrollBar()->value(), 9);
    const QPoint under = b().Table->CellAt(pointer);
    ASSERT_EQ(under, QPoint(5, 14));
    EXPECT_EQ(b().Table->Selection(), QRect(5, 14, 3, 1));
    EXPECT_EQ(ColorOf(6, 14), kGreen);

    QTest::mouseClick(b().Table->viewport(), Qt::LeftButton, Qt::NoModifier, pointer);
    EXPECT_EQ(Code(5, 14), 23);
    EXPECT_EQ(Code(5, 5), 0);
    EXPECT_EQ(CountSlots(b().field), 1);
}

TEST_F(BuilderKeepsWork, NoGreenOrRedPreviewIsLeftAfterARemovalOrAClear) {
    Draw(kHorizontal, 3, 3, 4);
    MoveTo(3, 3);  // a refused preview over the slot
    Press(3, 3, Qt::ShiftModifier);
    ASSERT_EQ(Code(3, 3), 0);
    // A removal has to repaint the cells as empty instead of leaving the red that the refused
    // preview had put there.
    for (int x = 3; x <= 6; ++x) EXPECT_EQ(ColorOf(x, 3), kCream) << x;

    Draw(kHorizontal, 3, 3, 4);
    MoveTo(10, 10);
    ASSERT_EQ(ColorOf(10, 10), kGreen);
    Script script;
    // "No" discards the changes, so the clear runs without a save dialog.
    script.Answer(false);
    QTest::mouseClick(b().SBClearTable, Qt::LeftButton);
    EXPECT_EQ(ColorOf(10, 10), kCream);
    EXPECT_EQ(ColorOf(3, 3), kCream);
}

TEST_F(BuilderKeepsWork, EscInTheDirectionDialogRemovesNothing) {
    DrawDoubleStart();
    const EditorField drawn = b().field;
    const int undoSteps = b().History->count();
    // With a double start, a stale 'H' would remove the horizontal if Escape were taken for an
    // answer. The value also has to remain, since no new choice was made.
    state().DirectionChoice = 'H';  // an earlier answer must not decide
    PressInNextDialog(Qt::Key_Escape);
    Press(3, 3, Qt::ShiftModifier);
    EXPECT_FALSE(program->windows().Naprav->isVisible());
    EXPECT_EQ(std::memcmp(b().field.EditorCodes, drawn.EditorCodes, sizeof drawn.EditorCodes), 0);
    EXPECT_EQ(b().History->count(), undoSteps);
    EXPECT_EQ(state().DirectionChoice, 'H');
}

TEST_F(BuilderKeepsWork, TheSlotPastTheLimitIsWarnedAboutAndNotSaved) {
    OpenFullTemplate();
    EXPECT_EQ(b().SlotCountLabel->text(), "Слов: 254 из 254");
    Script script;
    // Row 39 is filled up to column 20, so column 21 is the gap and the 255th slot fits the
    // drawing rules. It is placed with a warning: the limit holds back saving, not drawing.
    Draw(kHorizontal, 22, 39, 2);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(script.Texts()[0],
              "Слов в шаблоне: 255, а программа работает не более чем с 254 словами.\r"
              "Такой шаблон не будет сохранён: удалите лишние слова.");
    EXPECT_EQ(b().SlotCountLabel->text(), "Слов: 255 из 254");
    EXPECT_EQ(Code(22, 39), 22);

    const QString refusal =
        "Шаблон не сохранён: слов в нём 255, а программа работает не более чем с 254 словами.\r"
        "Удалите лишние слова.";
    // No file name is queued for these clicks, because the count is checked before any file dialog
    // would open.
    QTest::mouseClick(b().SBSaveShab, Qt::LeftButton);
    QTest::mouseClick(b().SBSaveAsShab, Qt::LeftButton);
    script.Answer(true);  // clearing asks to save first, which is refused: the drawing stays
    QTest::mouseClick(b().SBClearTable, Qt::LeftButton);
    // The first message, the warning from drawing, is skipped. For Clear, the question is followed
    // by the refusal, and the failed save stops the clearing.
    EXPECT_EQ(script.Texts().mid(1), (QStringList{refusal, refusal, kUnsaved, refusal}));
    EXPECT_EQ(CountSlots(b().field), 255);
    EXPECT_EQ(ReadBytes(dir / "full.shab").substr(0, 4), "38\r\n");
    EXPECT_TRUE(b().SBSaveShab->isEnabled());

    // The cell starts a single slot, so it is removed without a direction question and the count
    // is back at the limit.
    Press(1, 1, Qt::ShiftModifier);
    EXPECT_EQ(b().SlotCountLabel->text(), "Слов: 254 из 254");
    script.File(platform::FromPath(dir / "limit.shab"));
    QTest::mouseClick(b().SBSaveAsShab, Qt::LeftButton);
    EXPECT_TRUE(script.AllConsumed());
    // Save As leaves the changes marked as unsaved, so the mark is cleared by hand to close
    // without a question.
    b().SBSaveShab->setEnabled(false);
    b().close();
    {
        Script quiet;
        Start();
    }
    Open(dir / "limit.shab", script);
    // 254 slots numbered from 1 give a SlotCount of 255, so the largest template the editor saves
    // is accepted in full.
    EXPECT_EQ(state().slotList.SlotCount, 255);
    // The five are the warning and the four messages checked above; loading the file added none.
    EXPECT_EQ(script.Messages().size(), 5u);
}

}  // namespace
}  // namespace verdan::test
