/*
 * Tests the modal dialog that asks for a direction and answers 'H', 'V' or nothing. A test hands
 * Ask() an action, which runs inside the dialog's own event loop and has to end the dialog, or the
 * call would not return. The dialog object lives on between showings, so its focus and the last
 * choice carry over, and the order of the calls within a test matters.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/UiFixture.h"
#include "ui/Napravlenie/TNaprav.h"

namespace verdan::test {
namespace {

class Naprav : public ProgramTest {
protected:
    TNaprav& dialog() { return *program->windows().Naprav; }

    // Shows the dialog modally, does `act` once it is on screen and returns the answer.
    std::optional<char> Ask(const std::function<void(TNaprav&)>& act) {
        // The zero timer is queued before the blocking call and fires once the dialog's loop runs.
        QTimer::singleShot(0, &dialog(), [this, act] { act(dialog()); });
        return dialog().AskDirection();
    }
    static void CloseBox(TNaprav& d) { d.close(); }
};

// The window manager writes the caption in bold beside the close box.
TEST_F(Naprav, TheWindowIsWideEnoughForItsWholeCaptionWithItsControlsCentred) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(dialog().width(), QFontMetrics(bold).horizontalAdvance(dialog().windowTitle()) + 60);
    const QRect buttons = dialog().Hor->geometry() | dialog().Ver->geometry();
    EXPECT_TRUE(dialog().rect().contains(buttons | dialog().Label1->geometry()));
    // QRect::right() is left + width - 1, so the right margin comes out one too large. Buttons
    // from 20 with a width of 182 in a window of 222 give 20 against 222 - 201 = 21. The tolerance
    // of 2 covers this and rounding.
    EXPECT_LE(std::abs(buttons.left() - (dialog().width() - buttons.right())), 2);
}

TEST_F(Naprav, NothingAnsweredBeforeTheFirstShowing) { EXPECT_EQ(state().DirectionChoice, 0); }

TEST_F(Naprav, CloseBoxAtTheFirstShowingAnswersHorizontal) {
    EXPECT_EQ(Ask(CloseBox), 'H');
    EXPECT_FALSE(dialog().isVisible());
}

// The close box answers with the focused button. After 'V' the focus starts on Ver, so closing
// gives 'V' again; after a click on Hor it gives 'H'.
TEST_F(Naprav, NextShowingStartsOnTheButtonThatAnsweredLast) {
    EXPECT_EQ(Ask([](TNaprav& d) { QTest::mouseClick(d.Ver, Qt::LeftButton); }), 'V');
    QWidget* focusedAtShow = nullptr;
    EXPECT_EQ(Ask([&](TNaprav& d) {
                  focusedAtShow = d.focusWidget();
                  d.close();
              }),
              'V');
    EXPECT_EQ(focusedAtShow, dialog().Ver);
    EXPECT_EQ(Ask([](TNaprav& d) { QTest::mouseClick(d.Hor, Qt::LeftButton); }), 'H');
    EXPECT_EQ(Ask(CloseBox), 'H');
}

TEST_F(Naprav, FocusMovedByKeyboardAnswersItsDirection) {
    EXPECT_EQ(Ask([](TNaprav& d) {
                  QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
                  d.close();
              }),
              'V');
}

// The focus is noted before the click, to prove that the answer comes from the pressed button and
// not from the one focused at the start.
TEST_F(Naprav, PressingVerticalAnswersVerticalWhileHorizontalHadTheFocus) {
    QWidget* focusedAtShow = nullptr;
    EXPECT_EQ(Ask([&](TNaprav& d) {
                  focusedAtShow = d.focusWidget();
                  QTest::mouseClick(d.Ver, Qt::LeftButton);
              }),
              'V');
    EXPECT_EQ(focusedAtShow, dialog().Hor);
}

TEST_F(Naprav, EscCancelsAndKeepsTheLastAnswer) {
    const auto esc = [](TNaprav& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); };
    EXPECT_EQ(Ask(esc), std::nullopt);
    EXPECT_EQ(state().DirectionChoice, 0);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(Ask([](TNaprav& d) { QTest::mouseClick(d.Ver, Qt::LeftButton); }), 'V');
    // Tab moves the focus to Hor before Esc. Cancelling leaves the choice at 'V' but the focus
    // where it was, which is why the close box then gives 'H'.
    EXPECT_EQ(Ask([&](TNaprav& d) {
                  QTest::keyClick(d.focusWidget(), Qt::Key_Tab);  // to "Горизонталь"
                  esc(d);
              }),
              std::nullopt);
    EXPECT_EQ(state().DirectionChoice, 'V');
    EXPECT_EQ(Ask(CloseBox), 'H');  // the close box answers the focused button, as before
}

TEST_F(Naprav, EnterPressesTheFocusedButton) {
    // The pairs depend on their order: Tab goes from Hor to Ver in the first round, and from Ver,
    // which answered last, back to Hor in the second.
    for (const auto& [key, answer] : {std::pair{Qt::Key_Return, 'V'}, std::pair{Qt::Key_Enter, 'H'}})
        EXPECT_EQ(Ask([key = key](TNaprav& d) {
                      QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
                      QTest::keyClick(d.focusWidget(), key);
                  }),
                  answer);
}

// If the disabled state reached the dialog's buttons, the click would do nothing and the dialog
// would stay open.
TEST_F(Naprav, AnswersWhileTheMainWindowIsDisabled) {
    form().setEnabled(false);  // as while the record editor is shown
    EXPECT_EQ(Ask([](TNaprav& d) { QTest::mouseClick(d.Ver, Qt::LeftButton); }), 'V');
}

TEST_F(Naprav, HasItsCaptionButtonsAndStaysOnTop) {
    EXPECT_EQ(dialog().windowTitle(), "Выбор направления");
    EXPECT_EQ(dialog().Hor->text(), "Горизонталь");
    EXPECT_EQ(dialog().Ver->text(), "Вертикаль");
    EXPECT_TRUE(dialog().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog().height(), 97);
    EXPECT_GE(dialog().width(), 222);  // wider when its caption needs it
}

}  // namespace
}  // namespace verdan::test
