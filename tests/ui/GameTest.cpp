/*
 * Plays an exported crossword as a game in the main window: typing letters, moving the cursor,
 * choosing a direction, testing the answers, saving the moves and resuming them. Play exports the
 * filled crossword, loads the project as a game and activates the window; the tests then send
 * events to the focused input cell. The grid keeps the solution while the input cells hold the
 * player's letters, and the colour test compares the two. The typing direction is shared state: it
 * is ' ' after a load, then 'H' or 'V', and it decides where the cursor goes when both ways are
 * open.
 */
#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "tests/support/UserInput.h"
#include "tests/ui/ProjectFixture.h"
#include "ui/Napravlenie/TNaprav.h"
#include "ui/Verdan/Game.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/RussianLayout.h"

namespace verdan::test {
namespace {

using platform::Script;

// The grid played here, row by row with 0 for no cell, is СЛОН, О0К0, РЕКА, Т0О0. СЛОН and СОРТ
// both start at (1, 1), the one cell where the direction is asked. At (3, 1), (1, 3) and (3, 3)
// the cursor can go right or down without a question, so the kept direction matters there.
class Game : public FilledCrossword {
protected:
    // Exports the filled crossword and loads it as a game, in a shown window.
    std::filesystem::path Play(Script& script) {
        OpenFilled(script);
        const auto project = ExportTo("game", script);
        // Marks the crossword as saved; otherwise the load would first ask whether to drop the
        // unsaved pictures, and the Script would hold an unexpected message.
        form().mode.PicturesSaved();
        LoadGame(project, script);
        form().show();
        QApplication::setActiveWindow(&form());
        // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return project;
    }

    // Types `text` into the window's focused widget, one key event a
    // character, as the keyboard delivers it (through the program's Russian
    // layout). The window's own focus widget is used because the offscreen
    // platform does not activate the window again after a modal dialog.
    void Type(const QString& text) {
        for (QChar c : text) {
            // Except for Enter the key code is unknown, so the cell has to go by the event's text.
            QKeyEvent press(QEvent::KeyPress, c == '\r' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, QString(c));
            // The focus widget is looked up anew for each character, because a typed letter moves
            // the cursor. sendEvent returns after the event is handled, so the event may live on
            // the stack.
            QApplication::sendEvent(form().focusWidget(), &press);
        }
    }
    void Press(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form().focusWidget(), &press);
    }
    void Focus(int x, int y) {
        Cell(x, y)->setFocus();
        // A failed ASSERT leaves this helper alone; the test that called it goes on.
        ASSERT_EQ(form().focusWidget(), Cell(x, y));
    }
    void ExpectFocus(int x, int y) {
        const QWidget* focus = form().focusWidget();
        EXPECT_EQ(focus, Cell(x, y)) << (focus ? focus->objectName().toStdString() : "none");
    }

    // Presses the direction dialog's button for `direction` once it is shown.
    int AnswerDirection(char direction) {
        // Call this before typing: the dialog blocks the typing call, and the timer fires inside
        // the dialog's own event loop. asked_ goes up now and comes down when the dialog was found
        // open, so 0 afterwards proves that the question was shown and answered.
        ++asked_;
        QTimer::singleShot(0, [this, direction] {
            auto* naprav = program->windows().Naprav;
            if (!naprav->isVisible()) return;
            --asked_;
            (direction == 'H' ? naprav->Hor : naprav->Ver)->click();
        });
        return asked_;
    }
    int asked_ = 0;

    // The crossword with (2, 3) left empty, exported, its pictures saved.
    std::filesystem::path ExportWithHole(Script& script) {
        OpenFilled(script);
        // Emptied after the fill and before the export, so that the project itself carries the
        // hole.
        state().grid.GridChars[2][3] = ' ';
        const auto project = ExportTo("holes", script);
        form().mode.PicturesSaved();
        return project;
    }

    // The panel is painted by its Window colour and the input cell by its Base colour; the game
    // has to set both.
    QColor PanelColour(int x, int y) { return form().display->CellPanels[x][y]->palette().color(QPalette::Window); }
    QColor CellColour(int x, int y) { return Cell(x, y)->palette().color(QPalette::Base); }
};

TEST_F(Game, LoadShowsEveryLetterCellAsAnEmptyInputCell) {
    Script script;
    const auto project = Play(script);
    EXPECT_TRUE(script.AllConsumed());
    EXPECT_TRUE(script.Messages().empty()) << script.Texts().join("|").toStdString();
    for (int y = 1; y <= 4; ++y) {
        // The grid still holds the full solution after the load, although the cells on top of it
        // are empty.
        EXPECT_EQ(GridRow(y), Cp(kFourRows[y - 1])) << y;
        for (int x = 1; x <= 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            if (state().grid.GridChars[x][y] == '0') {
                EXPECT_FALSE(Cell(x, y));
                continue;
            }
            ASSERT_TRUE(Cell(x, y));
            EXPECT_EQ(Cell(x, y)->objectName(), QString("ED%1_%2").arg(x).arg(y));
            EXPECT_EQ(Cell(x, y)->parentWidget(), form().display->CellPanels[x][y]);
            EXPECT_EQ(Cell(x, y)->geometry(), QRect(12, 5, 10, 15));
            EXPECT_TRUE(Cell(x, y)->text().isEmpty());
            EXPECT_TRUE(Caption(x, y).isEmpty());
            EXPECT_TRUE(Cell(x, y)->isVisible());
        }
    }
    EXPECT_FALSE(form().display->NumberButtons[1][1]->isEnabled());
    EXPECT_EQ(form().crossword.ClueLines(), Clues());
    EXPECT_EQ(state().GameFile, project);
    // No direction is known until a letter, a click or an answer sets one.
    EXPECT_EQ(state().TypingDirection, ' ');
    EXPECT_FALSE(state().DeferReveal);
    EXPECT_FALSE(form().display->CurtainPanel);
    auto& f = form();
    // The commands that edit or export a crossword are off during a game. Saving the result is off
    // as well, because nothing has been typed yet.
    for (QAction* off : {f.New, f.Save, f.SaveAs, f.Build, f.miExport, f.miReWrite, f.EditRecord, f.miSaveResult})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(f.miTestGame->isEnabled());
}

TEST_F(Game, LoadAsksItsQuestionsInOrderAndNoOrCancelChangesNothing) {
    Script script;
    OpenFilled(script);
    const auto project = ExportTo("p", script);
    auto& f = form();
    // With the pictures unsaved since OpenFilled, all three reasons to ask now hold at once.
    f.crossword.SetGameUnsaved(true);
    f.crossword.SetProjectUnsaved(true);
    const QStringList questions = {"Шаблон не был сохранен в битовые образы.\r         Подтверждаете загрузку игры?",
                                   "  Текущая игра не была сохранена.\rПодтверждаете загрузку новой игры?",
                                   "Импортированный файл не был сохранен.\r      Подтверждаете загрузку игры?"};
    ExpectQuestionsInOrder(f.miLoadGame, questions);
    Script cancel;
    // Three times yes, then the file dialog is cancelled: agreeing to the questions must not drop
    // anything before a file is chosen.
    cancel.Answer(true).Answer(true).Answer(true).Cancel();
    f.miLoadGame->trigger();
    EXPECT_TRUE(cancel.AllConsumed());
    EXPECT_TRUE(state().GameFile.empty());
    EXPECT_EQ(Caption(1, 1), Letter("С"));
    EXPECT_FALSE(Cell(1, 1));
    EXPECT_EQ(f.crossword.ClueLines(), Clues());
    EXPECT_TRUE(f.Save->isEnabled());
    EXPECT_TRUE(f.miReWrite->isEnabled());
}

TEST_F(Game, TypedLettersBecomeCapitalsAndAdvanceRightOrDown) {
    Script script;
    Play(script);
    Focus(1, 3);  // across and down go on, no double start, right after the load: down
    Type(Letter("р"));
    EXPECT_EQ(Cell(1, 3)->text(), Letter("Р"));
    ExpectFocus(1, 4);
    EXPECT_EQ(state().TypingDirection, 'V');
    EXPECT_TRUE(form().miSaveResult->isEnabled());

    Focus(2, 3);  // a row with no cells below: right after each letter, then it stays
    // At (2, 3) the only way is right, which sets 'H'. At (3, 3) a cell lies below too, but the
    // kept 'H' holds the word across. (4, 3) has no neighbour on either side ahead, so the cursor
    // stays.
    Type(Letter("еКа"));
    EXPECT_EQ(Cell(2, 3)->text(), Letter("Е"));
    EXPECT_EQ(Cell(3, 3)->text(), Letter("К"));
    EXPECT_EQ(Cell(4, 3)->text(), Letter("А"));
    ExpectFocus(4, 3);
    EXPECT_EQ(state().TypingDirection, 'H');

    Focus(3, 1);  // right and below, not a double start: the last direction, right
    Type(Letter("о"));
    ExpectFocus(4, 1);
    Focus(3, 2);  // only below
    Type(Letter("к"));
    ExpectFocus(3, 3);
    EXPECT_EQ(state().TypingDirection, 'V');
    EXPECT_EQ(Cell(3, 3)->text(), Letter("К"));
    // A cell reached by the cursor has its letter selected, so the next one replaces it; a cell
    // holds a single letter.
    EXPECT_TRUE(Cell(3, 3)->hasSelectedText());
    Type(Letter("ш"));  // replaces the selected letter; the kept direction is down now
    EXPECT_EQ(Cell(3, 3)->text(), Letter("Ш"));
    ExpectFocus(3, 4);
}

TEST_F(Game, EverythingButCyrillicLettersEnterAndDotIsSwallowed) {
    Script script;
    Play(script);
    // With the program's layout on, Latin keys would arrive as Russian letters and the test would
    // not show that Latin text is swallowed. The layout object is shared by the whole process, so
    // it is switched on again at the end.
    platform::RussianLayout::Instance().SetOn(false);
    Focus(2, 1);
    Type("q7Q ,@\b");
    // These two are Cyrillic but lie outside the range А to я, and they are swallowed like the
    // rest.
    Type(Letter("ёЁ"));
    EXPECT_TRUE(Cell(2, 1)->text().isEmpty());
    ExpectFocus(2, 1);
    EXPECT_FALSE(form().miSaveResult->isEnabled());

    Type("\r");  // Enter on an empty cell does nothing
    ExpectFocus(2, 1);
    Type(".");  // nor does "." on an empty cell
    EXPECT_FALSE(form().miSaveResult->isEnabled());
    platform::RussianLayout::Instance().SetOn(true);
}

TEST_F(Game, TheProgramsRussianLayoutTypesLettersOnALatinKeyboard) {
    Script script;
    Play(script);
    ASSERT_TRUE(platform::RussianLayout::Instance().IsOn());
    Focus(2, 3);
    // Л at (3, 3) is not the solution's letter; typing takes it all the same, as answers are
    // judged by the test command alone.
    Type("tkm");  // е, л, ь on the Russian layout
    EXPECT_EQ(Cell(2, 3)->text(), Letter("Е"));
    EXPECT_EQ(Cell(3, 3)->text(), Letter("Л"));
    EXPECT_EQ(Cell(4, 3)->text(), Letter("Ь"));
}

TEST_F(Game, EnterMovesOnInTheLastDirectionAndDotEmpties) {
    Script script;
    Play(script);
    Focus(2, 3);
    Type(Letter("е"));  // right: direction 'H'
    ExpectFocus(3, 3);
    Focus(2, 3);
    Type("\r");
    ExpectFocus(3, 3);
    EXPECT_EQ(state().TypingDirection, 'H');
    // Set by hand to show that the kept direction decides at (3, 1), where both ways are open: the
    // letter and then Enter both go down.
    state().TypingDirection = 'V';
    Focus(3, 1);
    Type(Letter("о"));
    ExpectFocus(3, 2);
    Focus(3, 1);
    Type("\r");
    ExpectFocus(3, 2);

    // Turns the save command off, so that the check after "." can show that emptying a cell counts
    // as a move.
    form().crossword.SetGameUnsaved(false);
    Focus(3, 1);
    // On the Russian layout the "." key types ю, so the layout must be off for the dot to arrive.
    platform::RussianLayout::Instance().SetOn(false);
    Type(".");
    platform::RussianLayout::Instance().SetOn(true);
    EXPECT_TRUE(Cell(3, 1)->text().isEmpty());
    ExpectFocus(3, 1);
    EXPECT_TRUE(form().miSaveResult->isEnabled());
}

TEST_F(Game, DoubleStartAsksTheDirectionAtEveryLetter) {
    Script script;
    Play(script);
    // A direction kept from before must not spare the question at the double start.
    state().TypingDirection = 'H';
    const struct {
        char answer;
        int x, y;
    } answers[] = {{'V', 1, 2}, {'H', 2, 1}, {'V', 1, 2}};
    for (const auto& a : answers) {
        Focus(1, 1);
        // Queued before the letter is typed, as Type does not return until the dialog is closed.
        AnswerDirection(a.answer);
        Type(Letter("с"));
        EXPECT_EQ(asked_, 0);
        ExpectFocus(a.x, a.y);
        EXPECT_EQ(state().TypingDirection, a.answer);
        EXPECT_EQ(Cell(1, 1)->text(), Letter("С"));
    }
}

// A click on the cell where two words start tells the direction: a whole
// word typed at once after it goes in, and a second click turns the typing.
TEST_F(Game, AWordTypedAtOnceAfterAClickOnASharedStartGoesInWhole) {
    Script script;
    Play(script);
    ASSERT_EQ(state().TypingDirection, ' ');
    // The first click, with no direction kept, chooses across.
    QTest::mouseClick(Cell(1, 1), Qt::LeftButton);
    // Without a widget QTest sends the keys to whatever has the focus at that moment, so they
    // follow the cursor from cell to cell.
    QTest::keyClicks(nullptr, "ckjy");  // СЛОН on the Russian layout, as fast as keys come
    EXPECT_FALSE(program->windows().Naprav->isVisible());
    EXPECT_EQ(Cell(1, 1)->text() + Cell(2, 1)->text() + Cell(3, 1)->text() + Cell(4, 1)->text(), Letter("СЛОН"));
    ExpectFocus(4, 1);
    QTest::mouseClick(Cell(1, 1), Qt::LeftButton);  // another cell than the cursor's: across still
    EXPECT_EQ(state().TypingDirection, 'H');
    EXPECT_TRUE(form().statusBar()->currentMessage().startsWith("Ввод по горизонтали"));
    QTest::mouseClick(Cell(1, 1), Qt::LeftButton);  // the same cell again: down
    EXPECT_EQ(state().TypingDirection, 'V');
    EXPECT_TRUE(form().statusBar()->currentMessage().startsWith("Ввод по вертикали"));
    QTest::keyClicks(nullptr, "cjhn");  // СОРТ
    EXPECT_EQ(Cell(1, 1)->text() + Cell(1, 2)->text() + Cell(1, 3)->text() + Cell(1, 4)->text(), Letter("СОРТ"));
    EXPECT_TRUE(script.Messages().empty());
}

// Reached without a click, a shared start still asks; the keys typed while
// the question shows go on into the word chosen, none is lost.
TEST_F(Game, KeysTypedWhileTheDirectionQuestionShowsGoIntoTheChosenWord) {
    Script script;
    Play(script);
    Focus(2, 1);
    Press(Qt::Key_Left);  // to the shared start by the keyboard
    ExpectFocus(1, 1);
    // Queued first, because Type("c") below stays inside the dialog until this has run. The С is
    // already in its cell by then; ЛОН must be held back and typed on from (2, 1) once "Hor" is
    // pressed.
    QTimer::singleShot(0, [this] {
        TNaprav& naprav = *program->windows().Naprav;
        ASSERT_TRUE(naprav.isVisible());
        QTest::keyClicks(naprav.focusWidget(), "kjy");       // ЛОН, typed on while the question shows
        QTest::keyClick(naprav.focusWidget(), Qt::Key_Tab);  // the dialog's own key: to "Вертикаль"
        QTest::mouseClick(naprav.Hor, Qt::LeftButton);
    });
    Type("c");
    EXPECT_EQ(Cell(1, 1)->text() + Cell(2, 1)->text() + Cell(3, 1)->text() + Cell(4, 1)->text(), Letter("СЛОН"));
    ExpectFocus(4, 1);
    EXPECT_EQ(state().TypingDirection, 'H');
}

// Numbers of three digits are read whole over the input cells, and a press
// on a number reaches the cell under it.
TEST_F(Game, NumbersOfThreeDigitsStayWholeOverTheInputCells) {
    Script script;
    Open(dir / "Templates" / "Большой 40x40.shab", script);
    auto& g = state().grid;
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x)
            if (g.GridChars[x][y] != kNoCell) g.GridChars[x][y] = Cp("А")[0];
    // Puts the window into the state after a fill without running one, so that the grid can be
    // exported.
    state().Filled = true;
    form().mode.FillEnded(false);
    // The navy pixels of the number "100" right of x = 12, where an input cell begins.
    const auto numberRight = [this](QWidget** panelOut = nullptr) {
        QToolButton* hundred = nullptr;
        for (QToolButton* number : form().ScrollBox->findChildren<QToolButton*>())
            if (number->text() == "100") hundred = number;
        if (!hundred) return -1;
        if (panelOut) *panelOut = hundred->parentWidget();
        // The grab paints the panel with its children as they overlap on screen, so an input cell
        // lying over the digits would lower the count.
        const QImage shown = hundred->parentWidget()->grab().toImage();
        int navy = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 13; x < shown.width(); ++x)
                if (shown.pixelColor(x, y).blue() > 100 && shown.pixelColor(x, y).red() < 100) ++navy;
        // Dark blue such as (0, 0, 128) passes both limits, while white fails on its red part. -1
        // means that no number 100 was found.
        return navy;
    };
    const int crossword = numberRight();
    // Proves that the number really reaches past the left edge of an input cell; with 0 here the
    // comparison below would show nothing.
    ASSERT_GT(crossword, 0);
    const auto project = ExportTo("big", script);
    form().mode.PicturesSaved();
    LoadGame(project, script);
    QWidget* panel = nullptr;
    EXPECT_EQ(numberRight(&panel), crossword);  // as whole as in the crossword
    ASSERT_TRUE(panel);
    QLineEdit* cell = panel->findChild<QLineEdit*>();
    ASSERT_TRUE(cell);
    // A press goes to the widget the window finds at its point.
    EXPECT_EQ(panel->childAt(cell->geometry().topLeft() + QPoint(3, 2)), cell);
}

TEST_F(Game, EscInTheDirectionDialogKeepsTheLetterAndTheCursor) {
    Script script;
    Play(script);
    state().TypingDirection = 'H';
    Focus(1, 1);
    PressInNextDialog(Qt::Key_Escape);
    // The letter goes in before the question comes, so Esc leaves it there. Without an answer
    // neither the cursor nor the kept direction changes.
    Type(Letter("с"));
    EXPECT_FALSE(program->windows().Naprav->isVisible());
    EXPECT_EQ(Cell(1, 1)->text(), Letter("С"));
    ExpectFocus(1, 1);
    EXPECT_EQ(state().TypingDirection, 'H');
    EXPECT_TRUE(form().miSaveResult->isEnabled());  // the letter is typed all the same
}

TEST_F(Game, ArrowsMoveToTheNeighbouringInputCell) {
    Script script;
    Play(script);
    Focus(1, 1);
    Press(Qt::Key_Left);  // border
    ExpectFocus(1, 1);
    Press(Qt::Key_Up);
    ExpectFocus(1, 1);
    Press(Qt::Key_Down);
    ExpectFocus(1, 2);
    Press(Qt::Key_Right);  // no input cell at (2, 2)
    ExpectFocus(1, 2);
    // From (1, 2) down to (1, 3), then right along РЕКА to (4, 3), where the fourth press finds no
    // column. Up from there is no cell either; left and up end at (3, 2).
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);  // beyond the last column
    ExpectFocus(4, 3);
    Press(Qt::Key_Up);
    ExpectFocus(4, 3);
    Press(Qt::Key_Left);
    Press(Qt::Key_Up);
    ExpectFocus(3, 2);
}

TEST_F(Game, AClickSelectsTheCellAndPastingKeepsOneCapital) {
    Script script;
    Play(script);
    Cell(1, 2)->setText(Letter("О"));
    QTest::mouseClick(Cell(1, 2), Qt::LeftButton);
    EXPECT_EQ(Cell(1, 2)->selectedText(), Letter("О"));

    // insert goes in as a paste does, past the key handling. Latin text leaves the old letter,
    // "ок" ends as a single О, and over a selected letter "ж" becomes Ж.
    Cell(1, 2)->insert(Letter("ab"));
    EXPECT_EQ(Cell(1, 2)->text(), Letter("О"));
    Cell(1, 2)->insert(Letter("ок"));
    EXPECT_EQ(Cell(1, 2)->text(), Letter("О"));
    Cell(1, 2)->selectAll();
    Cell(1, 2)->insert(Letter("ж"));
    EXPECT_EQ(Cell(1, 2)->text(), Letter("Ж"));
}

TEST_F(Game, TestColoursRightWrongAndEmptyCellsAndTheTimerMakesThemWhite) {
    Script script;
    Play(script);
    // The solution has С and Л in these cells: С is right and turns green, Ж is wrong and turns
    // red, and the empty cells turn yellow.
    Cell(1, 1)->setText(Letter("С"));
    Cell(2, 1)->setText(Letter("Ж"));
    form().miTestGame->trigger();
    EXPECT_EQ(PanelColour(1, 1), QColor(Qt::green));
    EXPECT_EQ(CellColour(1, 1), QColor(Qt::green));
    EXPECT_EQ(PanelColour(2, 1), QColor(Qt::red));
    EXPECT_EQ(CellColour(2, 1), QColor(Qt::red));
    EXPECT_EQ(PanelColour(3, 1), QColor(Qt::yellow));
    EXPECT_EQ(CellColour(4, 3), QColor(Qt::yellow));
    EXPECT_EQ(Cell(2, 1)->text(), Letter("Ж"));
    // Text set by the program is not typing, and testing is no move, so there is nothing to save.
    EXPECT_FALSE(form().miSaveResult->isEnabled());

    ASSERT_TRUE(form().game->tmTestGame->isActive());
    EXPECT_EQ(form().game->tmTestGame->interval(), 5000);
    // A restarted timer would be back near its full 5000 ms after the pause. Less time than now
    // therefore proves that the second test left it running.
    const int remaining = form().game->tmTestGame->remainingTime();
    QTest::qWait(30);
    Cell(2, 1)->setText(Letter("Л"));  // corrected meanwhile, tested again: green; the timer runs on
    form().miTestGame->trigger();
    EXPECT_EQ(PanelColour(2, 1), QColor(Qt::green));
    EXPECT_LT(form().game->tmTestGame->remainingTime(), remaining);

    // Called directly, so the test need not wait the five seconds; the handler also has to stop
    // the timer.
    form().game->tmTestGameTimer();
    EXPECT_FALSE(form().game->tmTestGame->isActive());
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x)
            if (Cell(x, y)) {
                EXPECT_EQ(PanelColour(x, y), QColor(Qt::white)) << x << "," << y;
                EXPECT_EQ(CellColour(x, y), QColor(Qt::white)) << x << "," << y;
            }
}

TEST_F(Game, UnfilledCellsAskAndStayYellowWhateverTheyHold) {
    Script script;
    const auto project = ExportWithHole(script);
    script.Answer(true);
    LoadGame(project, script);
    EXPECT_EQ(script.Texts(), QStringList{"  Обнаружены незаполненые ячейки!\rПродолжить формирование структуры?"});
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Confirmation);
    // An unfilled cell is marked '@' in the grid. No typed letter can match that, so the cell
    // stays yellow even with the Е that the word needs.
    EXPECT_EQ(state().grid.GridChars[2][3], '@');
    ASSERT_TRUE(Cell(2, 3));
    Cell(2, 3)->setText(Letter("Е"));
    form().miTestGame->trigger();
    EXPECT_EQ(PanelColour(2, 3), QColor(Qt::yellow));
}

TEST_F(Game, NoToTheUnfilledCellsQuestionLeavesAnEmptyGrid) {
    Script script;
    const auto project = ExportWithHole(script);
    script.Answer(false);
    LoadGame(project, script);
    EXPECT_EQ(PanelCount(), 0);
    EXPECT_FALSE(form().display->CurtainPanel);
    EXPECT_FALSE(state().DeferReveal);
    EXPECT_TRUE(state().GameFile.empty());
    // A path left over here would change how the next template is opened, which the end of the
    // test checks by opening one through the dialog.
    EXPECT_TRUE(state().TemplateToOpen.empty());
    // An empty grid has the count 1 here and not 0.
    EXPECT_EQ(state().slotList.SlotCount, 1);
    EXPECT_EQ(form().crossword.ClueLines(), SplitLines(ReadFileBytes(dir / "Def.txt")));
    auto& f = form();
    for (QAction* off : {f.New, f.Save, f.SaveAs, f.Build, f.EditRecord, f.miExport, f.miTestGame, f.miSaveResult})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();

    Open(templateFile, script);  // the next "Открыть" shows its dialog
    EXPECT_TRUE(script.AllConsumed());
    // The template's 12 letter cells: 4 + 2 + 4 + 2 by rows.
    EXPECT_EQ(PanelCount(), 12);
}

TEST_F(Game, SavedResultResumesTheGameAndImportsAsTheSolution) {
    Script script;
    const auto project = Play(script);
    Focus(1, 3);
    Type(Letter("рж"));  // (1, 3) and below it (1, 4)
    EXPECT_TRUE(form().miSaveResult->isEnabled());
    form().miSaveResult->trigger();
    EXPECT_FALSE(form().miSaveResult->isEnabled());
    // After the template's path and the flag comes one line for each row. A cell is a space and
    // two characters: the solution, or 0 for no cell, and then the player's letter, or # for an
    // empty cell. "РР" is thus a right answer and "ТЖ" a wrong one.
    EXPECT_EQ(ReadBytes(project), Cp(templateFile.string()) + "\r\nTrue\r\n" +
                                      Cp(" С# Л# О# Н#\r\n О# 0# К# 0#\r\n РР Е# К# А#\r\n ТЖ 0# О# 0#"));

    script.File(platform::FromPath(project));
    form().miLoadGame->trigger();
    EXPECT_EQ(Cell(1, 3)->text(), Letter("Р"));
    EXPECT_EQ(Cell(1, 4)->text(), Letter("Ж"));
    EXPECT_TRUE(Cell(1, 1)->text().isEmpty());
    // The solution still has Т at (1, 4), though the player's Ж was loaded back.
    EXPECT_EQ(GridRow(4), Cp("Т0О0"));
    EXPECT_FALSE(form().miSaveResult->isEnabled());

    script.File(platform::FromPath(project));
    // An import reads the same file as a crossword: the solution's letters appear, the player's Ж
    // is dropped, and the input cells and the game file are gone.
    form().miImport->trigger();
    EXPECT_EQ(Caption(1, 4), Letter("Т"));
    EXPECT_FALSE(Cell(1, 4));
    EXPECT_TRUE(state().GameFile.empty());
    EXPECT_TRUE(script.Messages().empty()) << script.Texts().join("|").toStdString();
}

TEST_F(Game, SaveWritesTheTemplatePathReadAtLoadEvenWhenTheFileIsGone) {
    Script script;
    const auto project = Play(script);
    Focus(2, 3);
    Type(Letter("е"));
    // The save has to create the file again from what the load kept in memory, the template's path
    // included.
    std::filesystem::remove(project);
    form().miSaveResult->trigger();
    EXPECT_TRUE(script.Messages().empty()) << script.Texts().join("|").toStdString();
    EXPECT_EQ(ReadBytes(project).substr(0, templateFile.string().size() + 2), Cp(templateFile.string()) + "\r\n");

    script.File(platform::FromPath(project));
    form().miLoadGame->trigger();
    EXPECT_EQ(Cell(2, 3)->text(), Letter("Е"));
}

TEST_F(Game, NothingIsWrittenOrTestedWhileALongLoopBuildsTheGrid) {
    Script script;
    const auto project = Play(script);
    Focus(2, 3);
    Type(Letter("е"));
    const std::string before = ReadBytes(project);
    {
        platform::BusyScope busy;
        form().miSaveResult->trigger();
        form().miTestGame->trigger();
        form().miExport->setEnabled(true);  // on, as it stays while a game load runs
        form().miExport->trigger();
    }
    EXPECT_EQ(ReadBytes(project), before);
    // A refused save must leave the command on, since the move is still unsaved.
    EXPECT_TRUE(form().miSaveResult->isEnabled());
    EXPECT_FALSE(form().game->tmTestGame->isActive());
    EXPECT_TRUE(script.AllConsumed());
}

TEST_F(Game, FailedSaveShowsTheMessageAndKeepsTheMoves) {
    Script script;
    const auto project = Play(script);
    Focus(2, 3);
    Type(Letter("е"));
    // The whole folder goes, because a missing file alone would simply be written anew.
    std::filesystem::remove_all(project.parent_path());
    form().miSaveResult->trigger();
    EXPECT_EQ(script.Texts(),
              QStringList{"Не удалось получить доступ к файлу\r" + platform::FromPath(project) + "!!!"});
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    // Still on, so the player can try again and the moves are not taken for saved.
    EXPECT_TRUE(form().miSaveResult->isEnabled());
}

TEST_F(Game, OpeningATemplateEndsTheGameAndEmptiesItsCells) {
    Script script;
    Play(script);
    Open(templateFile, script);
    EXPECT_TRUE(state().GameFile.empty());
    // Covers the whole array with its border, not just the 4x4 grid: an entry left behind would
    // point at a cell of the ended game.
    for (int y = 0; y <= kMaxGrid; ++y)
        for (int x = 0; x <= kMaxGrid; ++x) ASSERT_FALSE(form().display->GameCells[x][y]);
    // The numbers, switched off during the game, can be pressed again.
    EXPECT_TRUE(form().display->NumberButtons[1][1]->isEnabled());
}

}  // namespace
}  // namespace verdan::test
