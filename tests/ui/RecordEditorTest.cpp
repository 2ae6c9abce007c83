#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "core/ClueLines.h"
#include "core/KeyFilters.h"
#include "core/TextFile.h"
#include "render/Pictures.h"
#include "tests/support/UserInput.h"
#include "tests/ui/RecordEditorFixture.h"
#include "ui/platform/FilteredInputs.h"

namespace verdan::test {
namespace {

using platform::Script;

const QString kMismatch = "Проверьте соответствие введёного\r               слова его маске!";

class RecordEditor : public RecordEditorFixture {};

TEST_F(RecordEditor, ANumberButtonOpensItsRecordOverTheDisabledMainWindow) {
    Click(4, 1);
    auto& e = editor();
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(form().isEnabled());
    EXPECT_TRUE(e.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(e.Panel1->isEnabled());
    EXPECT_EQ(e.eNumQuest1->text(), "2");
    EXPECT_TRUE(e.rgVertical->isChecked());
    EXPECT_EQ(e.eMask1->text(), "Ы*Б");
    EXPECT_EQ(e.mQuest1->toPlainText(), "Загадка");
    EXPECT_TRUE(e.eAnswer1->text().isEmpty());
    EXPECT_FALSE(e.sbOk->isEnabled());
    EXPECT_EQ(e.RecordClueLine, kV2Line);

    QTest::keyClick(&e, Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(form().isEnabled());
}

TEST_F(RecordEditor, ChangeWritesTheAnswerIntoGridAndPanelsAndTheQuestionIntoItsLine) {
    Click(4, 1);
    auto& e = editor();
    QTest::keyClicks(e.eAnswer1, "sf1,");  // the Russian layout gives "ыа1б"; the filter capitals without the digit
    EXPECT_EQ(e.eAnswer1->text(), "ЫАБ");
    EXPECT_TRUE(e.sbOk->isEnabled());
    e.mQuest1->setPlainText("Новый вопрос");
    QTest::mouseClick(e.sbOk, Qt::LeftButton);
    EXPECT_EQ(state().grid.GridChars[4][2], Cp("А")[0]);
    EXPECT_EQ(Caption(4, 2), "А");
    EXPECT_EQ(Line(kV2Line), "2. *Новый вопрос*");
    EXPECT_TRUE(form().Save->isEnabled());
    EXPECT_FALSE(form().miReWrite->isEnabled());
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.eAnswer1->text().isEmpty());
    EXPECT_FALSE(e.sbOk->isEnabled());
    EXPECT_TRUE(script.Messages().empty());
    e.sbCancel->click();
    EXPECT_TRUE(form().TBSave->isEnabled());
}

TEST_F(RecordEditor, AnswersOfAnotherLengthOrAgainstTheMaskAreRefused) {
    Click(4, 1);
    for (const char* answer : {"ЫАБВ", "ЫА", "ААБ"}) {
        Type(answer, "Вопрос");
        editor().sbOk->click();
    }
    EXPECT_EQ(script.Texts(), QStringList(3, kMismatch));
    EXPECT_EQ(Caption(4, 2), "Ж");
    EXPECT_EQ(Line(kV2Line), "2. *Загадка*");
    EXPECT_FALSE(form().Save->isEnabled());
}

TEST_F(RecordEditor, AnEmptyAnswerChangesOnlyTheQuestion) {
    Click(4, 1);
    Type("", "Другой вопрос");
    editor().sbOk->click();
    EXPECT_EQ(Line(kV2Line), "2. *Другой вопрос*");
    EXPECT_EQ(Caption(4, 2), "Ж");
    EXPECT_TRUE(form().Save->isEnabled());
}

TEST_F(RecordEditor, ADoubleStartAsksForTheDirection) {
    AnswerDirection('V');
    Click(1, 1);
    EXPECT_EQ(directionQuestions, 1);
    EXPECT_TRUE(editor().rgVertical->isChecked());
    EXPECT_EQ(editor().eMask1->text(), "К*Ш*");
    EXPECT_EQ(editor().mQuest1->toPlainText(), "Еда из крупы");
    Type("КОША", "Вопрос");
    editor().sbOk->click();
    EXPECT_EQ(Caption(1, 2), "О");
    editor().hide();

    AnswerDirection('H');
    Click(1, 1);
    EXPECT_EQ(directionQuestions, 2);
    EXPECT_TRUE(editor().rgHorizontal->isChecked());
    EXPECT_EQ(editor().eMask1->text(), "К**Ы");
    EXPECT_EQ(editor().mQuest1->toPlainText(), "Мурлыки");
}

TEST_F(RecordEditor, EscInTheDirectionDialogOpensNothingAndEmptiesNothing) {
    const auto lines = form().crossword.ClueLines();
    state().DirectionChoice = 'V';  // an earlier answer must not decide
    for (const Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}}) {
        PressInNextDialog(Qt::Key_Escape);
        Click(1, 1, keys);
        EXPECT_FALSE(editor().isVisible());
        EXPECT_TRUE(form().isEnabled());
    }
    PressInNextDialog(Qt::Key_Escape);
    ClickMenuItem(form(), form().EditRecord);  // number 1 starts both ways
    EXPECT_FALSE(editor().isVisible());
    EXPECT_TRUE(form().isEnabled());
    EXPECT_EQ(form().crossword.ClueLines(), lines);
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(Caption(x, 1), platform::FromCp(Cp(kLetters[0]).substr(x - 1, 1))) << x;
    EXPECT_EQ(Caption(1, 2), "А");
    EXPECT_FALSE(form().Save->isEnabled());
    EXPECT_EQ(state().DirectionChoice, 'V');
}

TEST_F(RecordEditor, ACrossingRecordWithoutWordCountsAsFree) {
    auto lines = form().crossword.ClueLines();
    lines[kH1Line] = NoWordClueLine(1);
    form().crossword.SetClueLines(lines);
    Click(4, 1);
    EXPECT_EQ(editor().eMask1->text(), "**Б");
}

TEST_F(RecordEditor, ShiftClickEmptiesAllButTheSharedLettersWithoutOpening) {
    Click(4, 1, Qt::ShiftModifier);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(Caption(4, 1), "Ы");
    EXPECT_EQ(Caption(4, 2), "");
    EXPECT_EQ(state().grid.GridChars[4][2], ' ');
    EXPECT_EQ(Caption(4, 3), "Б");
    EXPECT_EQ(Line(kV2Line), "2. *???*");
    EXPECT_EQ(state().DirectionChoice, 'V');
    EXPECT_TRUE(form().Save->isEnabled());

    // Across, with the crossing record now without word, only (1, 1) stays.
    AnswerDirection('H');
    Click(1, 1, Qt::ShiftModifier);
    EXPECT_EQ(directionQuestions, 1);
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(Caption(x, 1), "") << x;
    EXPECT_EQ(Caption(1, 1), "К");
    EXPECT_EQ(Line(kH1Line), "1. *???*");
}

TEST_F(RecordEditor, TheMenuRunsTheUpDownOverTheNumberedCellsWithoutWrapping) {
    AnswerDirection('H');
    form().EditRecord->trigger();
    auto& e = editor();
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(form().isEnabled());
    EXPECT_TRUE(e.Panel1->isEnabled());
    EXPECT_EQ(e.NumberCount, 4);
    EXPECT_EQ(e.UpDown1->minimum(), 1);
    EXPECT_EQ(e.UpDown1->maximum(), 3);
    EXPECT_FALSE(e.UpDown1->wrapping());
    EXPECT_EQ(e.eMask1->text(), "К**Ы");

    e.UpDown1->stepBy(1);
    EXPECT_EQ(e.eNumQuest1->text(), "2");
    EXPECT_EQ(e.eMask1->text(), "Ы*Б");
    e.UpDown1->stepBy(5);
    EXPECT_EQ(e.eNumQuest1->text(), "3");
    EXPECT_EQ(e.eMask1->text(), "Ш**Б");
    EXPECT_EQ(state().EditOrigin, 'B');
    e.sbCancel->click();
    EXPECT_TRUE(form().isEnabled());
    EXPECT_FALSE(e.Panel1->isEnabled());
}

TEST_F(RecordEditor, AChangeOfAnImportedProjectEnablesRewrite) {
    state().ProjectFile = dir / "p/Main.cpr";
    Click(4, 1);
    Type("ЫЖБ", "Загадка");
    editor().sbOk->click();
    EXPECT_TRUE(form().miReWrite->isEnabled());
}

TEST_F(RecordEditor, KeepingTheQuestionMarksLeavesTheRecordWithoutWord) {
    auto lines = form().crossword.ClueLines();
    lines[kV2Line] = NoWordClueLine(2);
    form().crossword.SetClueLines(lines);
    Click(4, 1);
    EXPECT_EQ(editor().mQuest1->toPlainText(), "???");
    editor().eAnswer1->setText("ЫОБ");
    editor().sbOk->click();
    EXPECT_EQ(Caption(4, 2), "О");
    EXPECT_EQ(Line(kV2Line), "2. *???*");
    editor().hide();
    AnswerDirection('H');
    Click(1, 1);
    EXPECT_EQ(editor().eMask1->text(), "К***");
}

TEST_F(RecordEditor, ChangeWithoutAClueLineChangesNothingAndSaysSo) {
    auto lines = form().crossword.ClueLines();
    lines.pop_back();  // the line of 2 is missing
    form().crossword.SetClueLines(lines);
    const auto before = form().crossword.ClueLines();
    Click(4, 1);
    EXPECT_EQ(editor().RecordClueLine, 0);
    EXPECT_TRUE(editor().mQuest1->toPlainText().isEmpty());
    Type("ЫЖБ", "Вопрос");
    editor().sbOk->click();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(form().crossword.ClueLines(), before);
    EXPECT_FALSE(form().Save->isEnabled());
}

TEST_F(RecordEditor, PastedTextIsFilteredLikeTypedText) {
    Click(4, 1);
    auto& e = editor();
    e.mQuest1->clear();
    QApplication::clipboard()->setText("Что*это?\tтакое\nвот");
    e.mQuest1->paste();
    EXPECT_EQ(e.mQuest1->toPlainText(), "Чтоэто такое вот");  // a tab or line break: a blank
    QApplication::clipboard()->setText("ы ж1б");
    e.eAnswer1->paste();
    EXPECT_EQ(e.eAnswer1->text(), "ЫЖБ");
}

TEST_F(RecordEditor, AQuestionHoldsAtMostTheLongestQuestionTypedOrPasted) {
    Click(4, 1);
    auto& e = editor();
    e.mQuest1->clear();
    QApplication::clipboard()->setText(QString(300, QChar(u'ж')));
    e.mQuest1->paste();
    EXPECT_EQ(e.mQuest1->toPlainText(), QString(kMaxQuestionLength, QChar(u'ж')));
    QTest::keyClicks(e.mQuest1, "ab");
    EXPECT_EQ(e.mQuest1->toPlainText().size(), kMaxQuestionLength);
    e.mQuest1->selectAll();  // typing over the selection replaces it
    QTest::keyClicks(e.mQuest1, "ab");
    EXPECT_EQ(e.mQuest1->toPlainText().size(), 2);
}

TEST_F(RecordEditor, ClicksBeforeAFillAreIgnored) {
    state().Filled = false;
    Click(4, 1);
    Click(4, 1, Qt::ShiftModifier);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(Caption(4, 2), "Ж");
}

class RecordEditorAfterAFill : public ProgramTest {};

TEST_F(RecordEditorAfterAFill, AChangedRecordShowsInGridClueListAndTheNextPictures) {
    Script script;
    Start();
    Open(dir / "Templates/Mini.shab", script);  // 1: three across, two down from (1, 1)
    form().Build->trigger();
    ASSERT_TRUE(state().Filled);
    script.File(platform::FromPath(dir / "out"));
    form().Save->trigger();
    const std::string before = ReadBytes(dir / "out" / kFillPictureName);

    int asked = 0;
    AnswerDirectionDialog('H', &asked);
    QTest::mouseClick(form().display->NumberButtons[1][1], Qt::LeftButton);
    auto& e = *program->windows().EditForm;
    ASSERT_EQ(e.eMask1->text().size(), 3);
    QString answer = e.eMask1->text();
    answer.replace('*', QChar(u'Щ'));  // fits every mask
    e.eAnswer1->setText(answer);
    e.mQuest1->setPlainText("Новый вопрос");
    e.sbOk->click();
    e.sbCancel->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form().display->CellPanels[3][1]->text(), answer.right(1));
    const std::string line = Cp("1. *Новый вопрос*");
    EXPECT_EQ(form().crossword.ClueLines().at(1), line);

    ASSERT_TRUE(form().Save->isEnabled());
    form().Save->trigger();
    EXPECT_NE(ReadBytes(dir / "out" / kFillPictureName), before);
    EXPECT_NE(ReadBytes(dir / "out" / kClueFileName).find(line + "\r\n"), std::string::npos);
}

class RecordEditorWithoutSlots : public ProgramTest {};

TEST_F(RecordEditorWithoutSlots, ChangeWithNoRecordLoadedSaysSo) {
    Script script;
    Start();
    Open(dir.Write("none.shab", "2\r\n1\t1\t"), script);
    state().Filled = true;
    form().mode.FillEnded(false);
    form().crossword.SetPicturesUnsaved(false);
    form().EditRecord->trigger();
    auto& e = *program->windows().EditForm;
    EXPECT_EQ(e.UpDown1->maximum(), 1);
    EXPECT_TRUE(e.eMask1->text().isEmpty());
    e.mQuest1->setPlainText("Вопрос");
    e.sbOk->click();
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_FALSE(form().Save->isEnabled());
    e.hide();
}

}  // namespace
}  // namespace verdan::test
