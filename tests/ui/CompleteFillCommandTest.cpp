/*
 * Runs the complete-fill command of the main window and checks what it leaves behind: filled
 * slots, clue lines, enabled commands and the one message shown. Each test opens a template,
 * triggers BuildComplete, which returns when the search has ended, and then compares state() with
 * the form. The search is ended in different ways: by a full grid, by the time limit, by the Stop
 * button, or by proof that no fill exists. A Script stands in for the user, so file choices and
 * answers must be queued before the command that asks for them.
 */
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/WordBase.h"
#include "tests/support/FillInputs.h"
#include "tests/support/LatticeTemplate.h"
#include "tests/support/UiFixture.h"
#include "ui/Verdan/FillProgress.h"
#include "ui/Verdan/FillTimeLimits.h"

namespace verdan::test {
namespace {

using platform::Script;

class CompleteFillCommand : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Lives only for this call, so whatever Start() shows does not count among the texts of
        // the Script a test makes later.
        Script quiet;
        Start();
    }
    // A 15 × 15 lattice of eight- and nine-letter slots crossing everywhere:
    // the general section cannot fill it, and the search runs until it is ended.
    void OpenDenseLattice(Script& script) { Open(dir.Write("Lattice.shab", LatticeTemplateText(15, 9, 2)), script); }
    int EmptyCells() {
        int empty = 0;
        for (int x = 1; x <= state().grid.GridWidth; ++x)
            for (int y = 1; y <= state().grid.GridHeight; ++y)
                if (form().display->CellPanels[x][y] && form().display->CellPanels[x][y]->text().isEmpty()) ++empty;
        return empty;
    }
    // SlotCount is one more than the number of slots, so a full grid has FilledCount equal to
    // SlotCount - 1.
    int Slots() { return state().slotList.SlotCount - 1; }
};

TEST_F(CompleteFillCommand, FillsTheLargeTemplateWithoutHolesAndLeavesTheModeOfAFill) {
    Script script;
    Open(dir / "Templates/Большой 40x40.shab", script);
    auto& f = form();
    EXPECT_TRUE(f.BuildComplete->isEnabled());
    EXPECT_TRUE(f.TBBuildComplete->isEnabled());
    f.BuildComplete->trigger();

    EXPECT_EQ(state().FilledCount, Slots());
    EXPECT_EQ(EmptyCells(), 0);
    for (const std::string& line : f.crossword.ClueLines()) EXPECT_EQ(line.find("???"), std::string::npos) << line;
    for (QAction* off : {f.Build, f.BuildComplete}) EXPECT_FALSE(off->isEnabled());
    for (QAction* on : {f.Save, f.SaveAs, f.New, f.EditRecord, f.miExport}) EXPECT_TRUE(on->isEnabled());
    EXPECT_TRUE(state().Filled);
    EXPECT_TRUE(state().BaseWords.empty());
    ASSERT_EQ(script.Texts().size(), 1u);
    EXPECT_EQ(script.Texts()[0], platform::FromUtf8(ProgressMessage(100)));
}

TEST_F(CompleteFillCommand, FollowsTheFillCommandOnAndOff) {
    auto& f = form();
    EXPECT_FALSE(f.BuildComplete->isEnabled());  // no template yet
    Script script;
    Open(dir / "Templates/Mini.shab", script);
    EXPECT_TRUE(f.BuildComplete->isEnabled());
    f.Build->trigger();
    EXPECT_FALSE(f.BuildComplete->isEnabled());
    script.Answer(true);  // "Очистить" asks about the unsaved pictures
    f.New->trigger();
    EXPECT_EQ(f.BuildComplete->isEnabled(), f.Build->isEnabled());
    EXPECT_TRUE(f.BuildComplete->isEnabled());
}

TEST_F(CompleteFillCommand, TheTimeLimitEndsTheSearchWithTheBestFillAndSaysWhatIsMissing) {
    Script script;
    OpenDenseLattice(script);
    // Short enough to cut the search off on the dense lattice, which it can fill only in part;
    // hence the strict bounds on both sides below.
    form().FillTimeLimitMs = 300;
    form().BuildComplete->trigger();

    EXPECT_GT(state().FilledCount, 0);
    EXPECT_LT(state().FilledCount, Slots());
    ASSERT_EQ(script.Texts().size(), 1u);
    EXPECT_EQ(script.Texts()[0], platform::FromUtf8(IncompleteFillMessage(state().FilledCount, Slots(), false)));
    int unfilledClues = 0;
    for (const std::string& line : form().crossword.ClueLines()) unfilledClues += line.ends_with("*???*");
    EXPECT_EQ(unfilledClues, Slots() - state().FilledCount);
    EXPECT_TRUE(form().Save->isEnabled());
}

TEST_F(CompleteFillCommand, StopKeepsTheBestFillShownSoFar) {
    Script script;
    OpenDenseLattice(script);
    form().FillTimeLimitMs = 120000;
    QString shownAtStop;
    // Must be started before trigger(), which does not return while the search runs. The handler
    // fires inside that call, so the captured locals are still alive.
    QTimer::singleShot(400, [&] {
        auto* progress = form().findChild<FillProgress*>("FillProgress");
        ASSERT_NE(progress, nullptr);
        shownAtStop = progress->findChild<QLabel*>("FillProgressFilled")->text();
        progress->StopButton->click();
    });
    const auto start = std::chrono::steady_clock::now();
    form().BuildComplete->trigger();
    // The limit is 120 s, so coming back within 30 s can only be the work of the Stop button.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));

    const QString prefix = "Заполнено слов: ";
    ASSERT_TRUE(shownAtStop.startsWith(prefix)) << shownAtStop.toStdString();
    // Takes the text between the prefix and the next space: "Заполнено слов: 57 ..." gives 57.
    // Text that is no number gives 0 and fails the next check.
    const int shown = shownAtStop.mid(prefix.size()).section(' ', 0, 0).toInt();
    EXPECT_GT(shown, 0);
    // The search may improve on the label before it stops, but the result must not fall below what
    // the user saw.
    EXPECT_GE(state().FilledCount, shown);
    EXPECT_EQ(script.Texts().back(), platform::FromUtf8(IncompleteFillMessage(state().FilledCount, Slots(), false)));
}

// A 5 × 5 frame of four slots crossing in the corners and a section of one
// word: the search proves at once that the frame cannot be filled, and says so.
TEST_F(CompleteFillCommand, AGridTheSectionCannotFillGetsItsOwnMessage) {
    Script script;
    Open(dir.Write("Frame.shab",
                   "5\r\n2535\t1\t1\t1\t35\t\r\n1\t0\t0\t0\t1\t\r\n1\t0\t0\t0\t1\t\r\n"
                   "1\t0\t0\t0\t1\t\r\n25\t1\t1\t1\t4\t"),
         script);
    WriteSectionFile(dir / "One.bs", Section({{"АБВГД", "Начало алфавита"}}));
    // АБВГД across the top ends in Д, while the slot going down from that corner would have to
    // begin with А, so even repeating the word would not help.
    state().BaseFileName = dir / "One.bs";
    form().BuildComplete->trigger();
    EXPECT_EQ(state().FilledCount, 1);
    ASSERT_EQ(script.Texts().size(), 1u);
    // The last argument is true only here, where the search finished with proof; a search cut
    // short passes false.
    EXPECT_EQ(script.Texts()[0], platform::FromUtf8(IncompleteFillMessage(1, 4, true)));
}

TEST_F(CompleteFillCommand, TheProgressDialogIsWideEnoughForItsTitleBesideTheTitleBarButtons) {
    FillProgress progress(&form(), 10);
    QFont bold = progress.font();
    bold.setBold(true);
    EXPECT_GE(progress.minimumWidth(), QFontMetrics(bold).horizontalAdvance(progress.windowTitle()) + 120);
    EXPECT_GT(progress.minimumWidth(), 191);
}

TEST_F(CompleteFillCommand, TheChosenTimeLimitIsKept) {
    auto& f = form();
    EXPECT_EQ(f.FillTimeLimitMs, kFillTimeLimits[kDefaultFillTimeLimit].ms);
    EXPECT_TRUE(f.TimeLimitItems[kDefaultFillTimeLimit]->isChecked());
    // Triggering the menu item must change both the limit used by the next fill and the check
    // mark.
    f.TimeLimitItems[3]->trigger();
    EXPECT_EQ(f.FillTimeLimitMs, 60000);
    EXPECT_TRUE(f.TimeLimitItems[3]->isChecked());
}

}  // namespace
}  // namespace verdan::test
