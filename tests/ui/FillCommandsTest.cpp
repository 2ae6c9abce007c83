/*
 * Runs the commands that fill a template with words and clues from a section file, and checks the
 * grid, the clue list, the enabled actions and the messages. The tests open Mini.shab, replace
 * Base/General.bs with a section small enough to foresee the result, start the fill and read the
 * outcome from the panels, state() and a Script. The share of filled slots is reported by the
 * progress timer's handler and not by the fill, so tests of the report call that handler
 * themselves. A fill that fails must leave the grid empty and the timer stopped.
 */
#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>

#include "core/TextFile.h"
#include "tests/support/UiFixture.h"
#include "tests/support/UserInput.h"
#include "tests/support/Watchdog.h"
#include "ui/Verdan/Crossword.h"
#include "ui/platform/CommandGuard.h"

namespace verdan::test {
namespace {

using platform::Script;

// Mini.shab: "2332" at (1, 1), a vertical slot of 2 and a horizontal one of 3.
class FillCommands : public ProgramTest {
protected:
    // A Script stands while the program starts and is gone before the test makes its own, so
    // messages of the start are not counted in the tests.
    void SetUp() override {
        ProgramTest::SetUp();
        Script quiet;
        Start();
    }
    void OpenMini(Script& script) { Open(dir / "Templates/Mini.shab", script); }
    std::filesystem::path General() const { return dir / "Base/General.bs"; }
    // The panels are indexed column first, and the grid's cells count from 1.
    QString PanelText(int x, int y) { return form().display->CellPanels[x][y]->text(); }
};

TEST_F(FillCommands, FillShowsTheLettersAndTheSortedClueListAndSetsTheMode) {
    Script script;
    OpenMini(script);
    // The first line counts the records; in the next, a is the number of words of two letters and
    // b of three. With one word of each length and a shared first letter К, the result is certain:
    // КОТ across, КО down.
    dir.Write("Base/General.bs", Cp("2\r\na1\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКО\t\tНачало кота\r\nКОТ\t\tЗверь"));
    form().BuildClick();

    EXPECT_EQ(PanelText(1, 1), "К");
    EXPECT_EQ(PanelText(2, 1), "О");
    EXPECT_EQ(PanelText(3, 1), "Т");
    EXPECT_EQ(PanelText(1, 2), "О");
    const auto def = SplitLines(ReadFileBytes(dir / "Def.txt"));
    // The clues are set among the four lines of Def.txt: the one across after the first line, the
    // one down after the last.
    EXPECT_EQ(form().crossword.ClueLines(),
              (std::vector<std::string>{def[0], Cp("1. *Зверь*"), def[1], def[2], def[3], Cp("1. *Начало кота*")}));
    auto& f = form();
    EXPECT_FALSE(f.Build->isEnabled());
    EXPECT_FALSE(f.TBBuild->isEnabled());
    for (QAction* on : {f.Save, f.SaveAs, f.New, f.EditRecord, f.miExport}) EXPECT_TRUE(on->isEnabled());
    EXPECT_TRUE(f.TBSave->isEnabled());
    EXPECT_FALSE(f.miReWrite->isEnabled());
    EXPECT_TRUE(state().FillFinished);
    EXPECT_TRUE(state().Filled);
    EXPECT_EQ(state().FilledCount, 2);
    EXPECT_EQ(state().HorizClueCount, 1);
    EXPECT_TRUE(state().BaseWords.empty());
    // The fill is over, but the timer must still run, as its next tick reports the share.
    EXPECT_TRUE(f.TimerForPrBar->isActive());
    EXPECT_TRUE(script.Messages().empty());
}

// Ctrl+R empties the grid and fills it again at once, after the question
// of "Очистить" while the pictures are not saved; one undo gives the
// crossword before it back, letters and clues.
TEST_F(FillCommands, RefillAsksEmptiesAndFillsAgainInOneUndoStep) {
    Script script;
    OpenMini(script);
    // Two words for each slot, all beginning with К, so any pair fits the crossing at (1, 1) and
    // both slots can be filled at each attempt.
    dir.Write("Base/General.bs", Cp("4\r\na2\tb2\tc0\td0\te0\tf0\tg0\th0\r\n\r\n"
                                    "КИ\t\tНачало кита\r\nКО\t\tНачало кота\r\nКИТ\t\tМорской\r\nКОТ\t\tЗверь"));
    auto& f = form();
    // Qt delivers a shortcut to the active window, so Ctrl+R would do nothing before this.
    ShowActive(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto refill = [&] { QTest::keyClick(&f, Qt::Key_R, Qt::ControlModifier); };
    refill();  // an empty grid: a fill, with nothing to ask
    EXPECT_NE(PanelText(1, 1), "");
    const CrosswordText first = f.crossword.Text();
    // A "no" must leave letters and clues as they were, which the snapshot in first proves.
    script.Answer(false);
    refill();
    EXPECT_EQ(script.Texts().back(), "Все поля будут очищены. Подтверждаете?");
    EXPECT_TRUE(f.crossword.Text() == first);
    script.Answer(true);
    refill();
    EXPECT_TRUE(script.AllConsumed());
    EXPECT_TRUE(state().FillFinished);
    for (int x = 1; x <= 3; ++x) EXPECT_NE(PanelText(x, 1), " ") << x;
    // The test does not ask that this text differ from first; undo and redo are judged by
    // returning to the two snapshots.
    const CrosswordText second = f.crossword.Text();
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(f.crossword.Text() == first);
    EXPECT_FALSE(f.miUndo->isEnabled());  // one step
    EXPECT_TRUE(f.Save->isEnabled());
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(f.crossword.Text() == second);
    // chars holds single bytes in the program's code page, so the letter is converted before it is
    // compared with the panel's text.
    EXPECT_EQ(PanelText(1, 1), platform::FromCp(std::string(1, second.chars[1][1])));
}

// The fill commands off say why: no template, a grid filled already.
TEST_F(FillCommands, TheFillCommandsSayInTheirHintsWhyTheyAreOff) {
    auto& f = form();
    // The hint depends on the state: no template, a template ready to fill, and a grid filled
    // already, checked in this order.
    for (QToolButton* fill : {f.TBBuild, f.TBBuildComplete})
        EXPECT_EQ(HintOf(fill), "Сначала откройте шаблон: «Файл» → «Открыть»");
    Script script;
    OpenMini(script);
    EXPECT_EQ(HintOf(f.TBBuild), "Заполнить поля текущего шаблона");
    EXPECT_EQ(f.Refill->toolTip(), "Очистить поля и заполнить шаблон другими словами");
    dir.Write("Base/General.bs", Cp("2\r\na1\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКО\t\tНачало кота\r\nКОТ\t\tЗверь"));
    f.BuildClick();
    for (QToolButton* fill : {f.TBBuild, f.TBBuildComplete})
        EXPECT_TRUE(HintOf(fill).startsWith("Шаблон уже заполнен: «Заполнить заново» (Ctrl+R)"))
            << HintOf(fill).toStdString();
    EXPECT_TRUE(f.Refill->isEnabled());
}

TEST_F(FillCommands, TimerReportsTheShareOnceAndResetsTheBar) {
    Script script;
    OpenMini(script);
    // With a word of three letters and none of two, the slot across is filled and the one down is
    // not: 1 of 2, hence the 50%.
    dir.Write("Base/General.bs", Cp("1\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКОТ\t\tЗверь"));
    form().BuildClick();
    // Called directly, so the test need not wait for a tick.
    form().TimerForPrBarTimer();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(script.Texts()[0],
              "Используя имеющуюся БД вопросов удалось заполнить \r" + QString(28, ' ') + "50% полей шаблона!");
    // The stopped timer is what keeps the report from coming a second time.
    EXPECT_FALSE(form().TimerForPrBar->isActive());
    EXPECT_EQ(form().ProgressBar->value(), 0);
}

TEST_F(FillCommands, TimerDuringAFillOnlyMovesTheBar) {
    Script script;
    OpenMini(script);
    // Sets by hand the state in the middle of a fill: 1 of 2 slots gives 50 on the bar and no
    // message.
    state().FillFinished = false;
    state().FilledCount = 1;
    form().TimerForPrBar->start();
    form().TimerForPrBarTimer();
    EXPECT_EQ(form().ProgressBar->value(), 50);
    EXPECT_TRUE(form().TimerForPrBar->isActive());
    EXPECT_TRUE(script.Messages().empty());
    // At 2 of 2 the report comes although FillFinished is still false here, so the full count is
    // enough for it.
    state().FilledCount = 2;
    form().TimerForPrBarTimer();
    EXPECT_EQ(script.Texts().size(), 1);
    EXPECT_TRUE(script.Texts()[0].endsWith("100% полей шаблона!"));
}

TEST_F(FillCommands, MissingSectionIsReportedAndNothingChanges) {
    Script script;
    OpenMini(script);
    // Removed after the template was opened: the section is looked for when the fill starts.
    std::filesystem::remove(General());
    form().BuildClick();
    EXPECT_EQ(script.Texts(),
              QStringList{"Не обнаружен файл " + platform::FromPath(General()) + " текущего раздела данных!"});
    EXPECT_TRUE(form().Build->isEnabled());
    EXPECT_EQ(PanelText(1, 1), "");
    EXPECT_FALSE(form().TimerForPrBar->isActive());
}

// A named pipe would block the window for ever; it is refused with its name.
TEST_F(FillCommands, ASectionThatIsThereButCannotBeReadIsNamedWithWhy) {
    Script script;
    OpenMini(script);
    std::filesystem::remove(General());
    // Opening a pipe for reading waits until someone writes to it, so the kind of file has to be
    // checked before the file is opened. The watchdog bounds the test should that order be lost.
    ASSERT_EQ(::mkfifo(General().c_str(), 0600), 0);
    const test::Watchdog watchdog("a fill from a named pipe", std::chrono::seconds(10));
    form().Build->trigger();
    EXPECT_EQ(script.Texts(), QStringList{"Файл " + platform::FromPath(General()) + " не является обычным файлом."});
    EXPECT_TRUE(form().Build->isEnabled());
    EXPECT_EQ(PanelText(1, 1), "");
    EXPECT_FALSE(form().TimerForPrBar->isActive());
}

TEST_F(FillCommands, BrokenSectionOrDefTxtEndsTheFillWithItsMessage) {
    struct Case {
        std::string section, def;
        std::filesystem::path named;
    };
    const std::string good = Cp("1\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКОТ\t\tЗверь");
    // The first section promises 5 records and holds one, the second has "bx" where a number
    // belongs, and the third case has a good section but a Def.txt of three lines instead of four.
    // Each message must name the file at fault.
    for (const Case& c : {Case{"5\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nABC\t\tq", "H\r\na\r\nb\r\nV", General()},
                          Case{"1\r\na0\tbx\tc0\td0\te0\tf0\tg0\th0\r\n\r\nABC\t\tq", "H\r\na\r\nb\r\nV", General()},
                          Case{good, "H\r\na\r\nV", dir / "Def.txt"}}) {
        Script script;
        // A sound Def.txt is needed while the template is opened; the broken one is written
        // afterwards, so that the fill is what meets it.
        dir.Write("Def.txt", "H\r\na\r\nb\r\nV");
        OpenMini(script);
        dir.Write("Base/General.bs", c.section);
        dir.Write("Def.txt", c.def);
        platform::RunGuarded([&] { form().BuildClick(); });
        ASSERT_EQ(script.Messages().size(), 1u) << c.section;
        EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
        EXPECT_TRUE(script.Texts()[0].contains(platform::FromPath(c.named))) << script.Texts()[0].toStdString();
        EXPECT_EQ(PanelText(1, 1), "");
        EXPECT_FALSE(form().TimerForPrBar->isActive());
        // The busy mark must be released on failure too, or later commands would be refused as
        // during a long loop.
        EXPECT_FALSE(platform::IsBusy());
    }
}

// Choosing a section just records its path and shows its name. The file is not looked for yet, so
// a missing one gives no message until a fill.
TEST_F(FillCommands, ChoosingASectionSetsTheFileAndThePanelEvenWhenTheFileIsMissing) {
    Script script;
    form().ThemeItems[6]->trigger();
    EXPECT_EQ(state().BaseFileName, state().AppDir / "Base" / "Child.bs");
    EXPECT_EQ(form().StatusPanels[0]->text(), "<Детский>");
    EXPECT_TRUE(form().ThemeItems[6]->isChecked());
    EXPECT_FALSE(form().ThemeItems[0]->isChecked());
    form().ThemeItems[1]->trigger();
    EXPECT_EQ(state().BaseFileName.filename(), "Scien_Tech.bs");
    EXPECT_EQ(form().StatusPanels[0]->text(), "<Наука и Техника>");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FillCommands, SectionStaysWhileALongLoopRuns) {
    Script script;
    platform::BusyScope busy;
    form().ThemeItems[3]->trigger();
    EXPECT_EQ(state().BaseFileName.filename(), "General.bs");
    EXPECT_EQ(form().StatusPanels[0]->text(), "<Общий>");
    // A checkable action changes its mark before its handler runs, so a refused choice has to give
    // the mark back to the old section.
    EXPECT_TRUE(form().ThemeItems[0]->isChecked());
    EXPECT_FALSE(form().ThemeItems[3]->isChecked());
}

TEST_F(FillCommands, ShippedSectionFillsTheShippedTemplate) {
    Script script;
    OpenMini(script);
    form().BuildClick();
    // The words of the shipped section are not fixed here, so the test asks for one filled slot at
    // least. The clue list has 6 lines in any case: four from Def.txt and one for each slot.
    EXPECT_GE(state().FilledCount, 1);
    EXPECT_NE(PanelText(1, 1), "");
    EXPECT_EQ(form().crossword.ClueLines().size(), 6u);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace
}  // namespace verdan::test
