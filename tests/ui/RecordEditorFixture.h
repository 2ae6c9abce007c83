#pragma once
// A small filled crossword in the main window, for the record editor's tests.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "core/ClueLines.h"
#include "tests/support/UiFixture.h"
#include "ui/Editing/TEditForm.h"
#include "ui/platform/FilteredInputs.h"

namespace verdan::test {

using platform::Script;

// (1, 1) = 1 starts КОТЫ across and КАША down; (4, 1) = 2 starts ЫЖБ down;
// (1, 3) = 3 starts ШАЙБ across.
constexpr std::string_view kCrossword = "4\r\n2434\t1\t1\t33\t\r\n1\t0\t0\t1\t\r\n24\t1\t1\t4\t\r\n1\t0\t0\t0\t";
const char* const kLetters[] = {"КОТЫ", "А..Ж", "ШАЙБ", "А..."};
constexpr int kV2Line = 7;
constexpr int kH1Line = 1;

// Answers the direction dialog once it is shown, counting the questions.
inline void AnswerDirectionDialog(char direction, int* asked) {
    QTimer::singleShot(0, [direction, asked] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        ++*asked;
        auto* button = dialog->findChild<QAbstractButton*>(direction == 'H' ? "Hor" : "Ver");
        ASSERT_TRUE(button);
        button->click();
    });
}

class RecordEditorFixture : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        Open(dir.Write("cross.shab", kCrossword), script);
        FillByHand();
    }
    // The letters and clue lines of kCrossword, as a fill would leave them.
    void FillByHand() {
        auto& g = state().grid;
        for (int y = 1; y <= 4; ++y) {
            const std::string row = Cp(kLetters[y - 1]);
            for (int x = 1; x <= 4; ++x)
                if (row[x - 1] != '.') g.GridChars[x][y] = row[x - 1];
        }
        form().display->ShowLetters();
        auto lines = form().crossword.ClueLines();
        lines.insert(lines.begin() + 1, {Cp("1. *Мурлыки*"), Cp("3. *Хоккейный диск*")});
        lines.insert(lines.end(), {Cp("1. *Еда из крупы*"), Cp("2. *Загадка*")});
        form().crossword.SetClueLines(lines);
        state().HorizClueCount = 2;
        state().Filled = true;
        form().mode.FillEnded(false);
        form().crossword.SetPicturesUnsaved(false);
    }
    void TearDown() override {
        EXPECT_TRUE(script.AllConsumed());
        editor().hide();
        ProgramTest::TearDown();
    }

    TEditForm& editor() { return *program->windows().EditForm; }
    QToolButton* Button(int x, int y) { return form().display->NumberButtons[x][y]; }
    void Click(int x, int y, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(Button(x, y), Qt::LeftButton, modifiers);
    }
    QString Line(int i) { return platform::FromCp(form().crossword.ClueLines().at(i)); }
    QString Caption(int x, int y) { return form().display->CellPanels[x][y]->text(); }

    void AnswerDirection(char direction) { AnswerDirectionDialog(direction, &directionQuestions); }
    void Type(const QString& answer, const QString& question) {
        editor().eAnswer1->setText(answer);
        editor().mQuest1->setPlainText(question);
    }

    Script script;
    int directionQuestions = 0;
};

}  // namespace verdan::test
