/*
 * Runs the template commands of the main window with scripted dialog answers and checks the grid
 * display, the slot list and the enabled actions afterwards. A test writes a small template into
 * its own folder, passes it to Open() with a Script, then reads the outcome through form() and
 * state(). The Script created last receives the questions, so its answers have to be queued before
 * the command runs. Both sample templates give four panels and a SlotCount of 3.
 */
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

#include "tests/support/UiFixture.h"

namespace verdan::test {
namespace {

using platform::Script;

// The size comes first, then rows of tab-ended cells. Four entries differ from 0, hence four
// panels. The third row is left out of the text.
constexpr std::string_view kCorner = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";
// Vertical start at (3, 1) and horizontal start at (1, 2).
constexpr std::string_view kTwoStarts = "3\r\n0\t0\t32\t\r\n23\t1\t4\t";

class LoadTemplate : public ProgramTest {
protected:
    // Start() runs under a Script of its own, which is gone before the test body creates another.
    void SetUp() override {
        ProgramTest::SetUp();
        Script quiet;
        Start();
    }
    int PanelCount() { return form().ScrollBox->findChildren<QLabel*>(QRegularExpression("^Panel")).size(); }
};

// Indices are [x][y], column first, while numbers are given row by row: (3, 1) in the first row
// gets 1 and (1, 2) in the second gets 2. Numbering by columns would swap them.
TEST_F(LoadTemplate, BuildsNumberedPanelsAndSlotsAndTurnsOnTheFill) {
    Script script;
    Open(dir.Write("two.shab", kTwoStarts), script);
    auto& d = *form().display;
    EXPECT_EQ(PanelCount(), 4);
    ASSERT_TRUE(d.CellPanels[3][1]);
    EXPECT_EQ(d.CellPanels[3][2]->objectName(), "Panel62");
    EXPECT_EQ(d.CellPanels[3][1]->pos(), QPoint(85, 35));
    EXPECT_EQ(d.NumberButtons[3][1]->text(), "1");
    EXPECT_EQ(d.NumberButtons[1][2]->text(), "2");
    EXPECT_EQ(d.NumberButtons[1][2]->objectName(), "PN0102");
    EXPECT_EQ(d.NumberButtons[1][2]->parentWidget(), d.CellPanels[1][2]);
    EXPECT_FALSE(d.CellPanels[1][1]);
    EXPECT_FALSE(d.CurtainPanel);
    // isVisibleTo() judges the panel within ScrollBox alone, so the result does not depend on the
    // main window being on screen.
    EXPECT_TRUE(d.CellPanels[1][2]->isVisibleTo(form().ScrollBox));
    // SlotCount is one above the number of words: two starts give 3, and the failed load further
    // down leaves 1.
    EXPECT_EQ(state().slotList.SlotCount, 3);
    EXPECT_EQ(state().EditOrigin, 'B');
    EXPECT_EQ(form().StatusPanels[1]->text(), "two.shab");
    EXPECT_TRUE(form().Build->isEnabled());
    EXPECT_TRUE(form().TBBuild->isEnabled());
    EXPECT_FALSE(form().EditRecord->isEnabled());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LoadTemplate, AsksTheDiscardQuestionsInOrderAndNoChangesNothing) {
    Script script;
    Open(dir.Write("a.shab", kCorner), script);
    form().crossword.SetPicturesUnsaved(true);
    form().crossword.SetGameUnsaved(true);
    form().crossword.SetProjectUnsaved(true);
    // The texts are compared whole, so the \r and the spaces that align the second line count too.
    const QStringList questions = {"Шаблон не был сохранен в битовые образы.\r  Подтверждаете загрузку нового шаблона?",
                                   "    Текущая игра не была сохранена.\rПодтверждаете загрузку нового шаблона?",
                                   " Импортированный файл не был сохранен.\rПодтверждаете загрузку нового шаблона?"};
    // Round `no` says yes `no` times and then no. With no = 1 the answers are yes, no, and exactly
    // the first two questions appear. The next round starts again at the first question, so a yes
    // followed by a no must leave the unsaved marks set.
    for (int no = 0; no < 3; ++no) {
        Script answers;
        for (int i = 0; i < no; ++i) answers.Answer(true);
        answers.Answer(false);
        form().LoadTemplateClick();
        EXPECT_EQ(answers.Texts(), questions.mid(0, no + 1));
        EXPECT_EQ(state().TemplateFile.filename(), "a.shab");
        EXPECT_TRUE(form().Save->isEnabled());
    }
    // Three yes answers lead on to the file dialog; only this completed load clears the marks,
    // seen in the three disabled actions.
    Script yes;
    yes.Answer(true).Answer(true).Answer(true).File(platform::FromPath(dir.Write("b.shab", kTwoStarts)));
    form().LoadTemplateClick();
    EXPECT_EQ(state().TemplateFile.filename(), "b.shab");
    EXPECT_FALSE(form().Save->isEnabled());
    EXPECT_FALSE(form().miSaveResult->isEnabled());
    EXPECT_FALSE(form().miReWrite->isEnabled());
}

TEST_F(LoadTemplate, CancellingTheDialogLeavesEverythingAsItWas) {
    Script script;
    Open(dir.Write("a.shab", kCorner), script);
    // Switched on by hand, so that a cancelled load which reset the actions would show.
    form().New->setEnabled(true);
    script.Cancel();
    form().LoadTemplateClick();
    EXPECT_EQ(PanelCount(), 4);
    EXPECT_EQ(state().slotList.SlotCount, 3);
    EXPECT_EQ(state().TemplateFile.filename(), "a.shab");
    EXPECT_TRUE(form().New->isEnabled());
}

TEST_F(LoadTemplate, FailedLoadRemovesTheCurtainAndTheNextLoadShowsItsGrid) {
    Script script;
    Open(dir.Write("a.shab", kCorner), script);
    Open(dir.Write("bad.shab", "41\r\n0"), script);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(script.Texts()[0].contains("bad.shab"));
    EXPECT_FALSE(form().display->CurtainPanel);
    EXPECT_EQ(PanelCount(), 0);
    // Nothing of a.shab survives the failure: its panels are gone and its two words have left the
    // list.
    EXPECT_EQ(state().slotList.SlotCount, 1);

    Open(dir.Write("b.shab", kTwoStarts), script);
    EXPECT_EQ(PanelCount(), 4);
    EXPECT_EQ(script.Messages().size(), 1u);
}

TEST_F(LoadTemplate, ClearAsksOnlyWhenThePicturesAreUnsavedAndEmptiesTheLetters) {
    Script script;
    Open(dir.Write("a.shab", kCorner), script);
    auto& g = state().grid;
    // The letter is put into both the grid and the panel by hand, standing in for a fill, because
    // clearing has to empty both.
    g.GridChars[1][1] = 'A';
    form().display->CellPanels[1][1]->setText("A");
    form().New->setEnabled(true);
    form().crossword.SetPicturesUnsaved(true);

    script.Answer(false);
    form().NewClick();
    EXPECT_EQ(g.GridChars[1][1], 'A');
    script.Answer(true);
    form().NewClick();
    EXPECT_EQ(script.Texts(), QStringList(2, "Все поля будут очищены. Подтверждаете?"));
    EXPECT_EQ(g.GridChars[1][1], ' ');
    // Only letters are blanked; a closed cell keeps its '0'.
    EXPECT_EQ(g.GridChars[2][2], '0');
    EXPECT_TRUE(form().display->CellPanels[1][1]->text().isEmpty());
    EXPECT_TRUE(form().Build->isEnabled());
    EXPECT_FALSE(form().New->isEnabled());
    EXPECT_FALSE(form().Save->isEnabled());

    form().NewClick();  // saved (TBSave off): no question
    EXPECT_EQ(script.Messages().size(), 2u);
}

TEST_F(LoadTemplate, NumberButtonsAreDisabledInGameMode) {
    Script script;
    Open(dir.Write("a.shab", kCorner), script);
    // Setting the path is enough for game mode here, no such file is written. The buttons get
    // their state while the grid is built, so the grid is covered, cleared and built again after
    // the change.
    state().GameFile = dir / "Main.cpr";
    auto& d = *form().display;
    d.CoverGrid();
    d.ClearDisplay();
    d.BuildGridDisplay();
    EXPECT_FALSE(d.NumberButtons[1][1]->isEnabled());
}

}  // namespace
}  // namespace verdan::test
