/*
 * Drives the section editor's window with clicks, keys and direct timer calls, and checks its
 * grid, fields, buttons and the exact bytes of the saved section files. The fixture writes a
 * General section of four records before each test; a test that needs another section prepares its
 * file before choosing it. Edits show at once in the grid and in the shared header
 * state().BaseIndex, and reach the file with a save. Messages and questions go to a Script made
 * before the window is shown, and an answer must be queued before the action that asks for it.
 */
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include "tests/support/UiFixture.h"
#include "tests/support/UserInput.h"
#include "ui/EditBaseWord/TFormEditBase.h"
#include "ui/platform/RussianLayout.h"

namespace verdan::test {
namespace {

using platform::FromCp;
using platform::Script;

// The first number is the record count, and the letters a to h carry the counts of words of two to
// nine letters. Without records the text ends right after h0, with no blank line.
constexpr const char* kEmptyBase = "0\r\na0\tb0\tc0\td0\te0\tf0\tg0\th0";
// The tests compare the whole text, so the carriage return and the run of blanks are part of what
// is expected.
const QString kUnsaved = "Не сохранены изменения текущего раздела!\r                  Выполнить?";
// The buttons of that question: "Сохранить", "Не сохранять", "Отмена".
constexpr int kSave = 0, kDontSave = 1, kCancel = -1;

// ДА; ЛУНА, РЕКА; ПАРУС.
std::string ThreeLengths() {
    // The total 4 is the sum of the groups: a1 for ДА, c2 for ЛУНА and РЕКА, d1 for ПАРУС. Two
    // tabs part a word from its question, and no line end follows the last record. Words lie by
    // length, then by alphabet.
    return Cp(
        "4\r\na1\tb0\tc2\td1\te0\tf0\tg0\th0\r\n\r\n"
        "ДА\t\tСогласие\r\nЛУНА\t\tСпутник Земли\r\nРЕКА\t\tВолга\r\nПАРУС\t\tЛовит ветер");
}

// Keys typed one by one with their text (QTest::keyClicks knows only ASCII).
void Type(QWidget* widget, const QString& text) {
    // The key code is taken from the capital and the text from the character itself: for ж the
    // event carries the code of Ж and the text "ж".
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

class SectionEditor : public ProgramTest {
protected:
    // The base class prepares the folder first; General.bs is written after it, so that every test
    // starts from the four known records.
    void SetUp() override {
        ProgramTest::SetUp();
        dir.Write("Base/General.bs", ThreeLengths());
    }
    // The enabled save button is the sign of unsaved changes, so switching it off is enough to
    // hide the window quietly. This comes before the base class's own clean-up.
    void TearDown() override {
        editor().spSaveChange->setEnabled(false);  // closing asks nothing
        editor().hide();
        ProgramTest::TearDown();
    }
    TFormEditBase& editor() { return *program->windows().FormEditBase; }
    // The window is made active because Qt reports a focus widget and matches shortcuts only in an
    // active window.
    void Show() {
        editor().show();
        QApplication::setActiveWindow(&editor());
    }
    std::filesystem::path Section(const char* name) { return dir / "Base" / (std::string(name) + ".bs"); }

    // Rows count from 1 as the user sees them, while the model counts from 0. Column 0 is the
    // record's number, 1 its word, 2 its question. Under a search a row is a place among the
    // records shown, not in the section.
    QString Cell(int row, int column) { return editor().model().index(row - 1, column).data().toString(); }
    int Rows() { return editor().model().rowCount(); }
    void TypeRecord(const QString& word, const QString& question) {
        auto& e = editor();
        QTest::mouseClick(e.spAddRec, Qt::LeftButton);
        Type(e.eWord, word);
        Type(e.mmEditQuest, question);
        // The tick is called by hand instead of being waited for. After it the confirm button's
        // state and hint belong to the text just typed.
        e.TimerFillTimer();
    }
    // Adds a record to the end, through the button that reads "Подтвердить" during an addition. If
    // the button is off, the ASSERT leaves only this helper, and the calling test continues with
    // the addition still open.
    void Add(const QString& word, const QString& question) {
        TypeRecord(word, question);
        ASSERT_TRUE(editor().spChange->isEnabled()) << word.toStdString();
        QTest::mouseClick(editor().spChange, Qt::LeftButton);
    }
    // A click on the row's word, as the user selects a record.
    void ClickRow(int row) {
        QTableView* grid = editor().sgBaseRed;
        const QRect cell = grid->visualRect(editor().model().index(row - 1, 1));
        // The click goes to the viewport, since visualRect gives the cell in the viewport's
        // coordinates and the cells receive their mouse events there.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // Selects through the selection model, without a mouse click, so the fields must follow the
    // selection itself.
    void SelectRow(int row) {
        editor().sgBaseRed->selectionModel()->setCurrentIndex(
            editor().model().index(row - 1, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // An unsaved deletion whose section file can no longer be written.
    void DeleteAndMakeTheFolderUnwritable() {
        QTest::mouseClick(editor().spDelRec, Qt::LeftButton);
        // The deletion is made while the folder still exists. Then a plain file takes the folder's
        // name, so no path below Base can be opened for writing.
        std::filesystem::remove_all(dir / "Base");
        dir.Write("Base", "not a folder");
    }
    void Choose(int section) {
        // The list gets the focus before its section changes, as when a user picks from it.
        editor().cbRazdel->setFocus();
        editor().cbRazdel->setCurrentIndex(section);
    }
};

TEST_F(SectionEditor, OpensTheShippedGeneralSectionBrowsingItsFirstRecord) {
    // SetUp has already written a General.bs, so without overwrite_existing this copy would throw.
    std::filesystem::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Base/General.bs",
                               Section("General"), std::filesystem::copy_options::overwrite_existing);
    TBaseIndex header{};
    ASSERT_TRUE(ReadBaseHeader(Section("General"), header));
    Script script;
    Show();
    auto& e = editor();
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(e.windowTitle(), "Редактор разделов базы данных");
    EXPECT_EQ(e.cbRazdel->currentText(), "<Общий>");
    EXPECT_EQ(e.cbRazdel->count(), 7);
    // The groups follow one another by length, so the end of the nine-letter group is the total
    // number of records. For the fixture's own section that would be 4 + 0 = 4.
    EXPECT_EQ(Rows(), BaseIndexAt(header, 9).start + BaseIndexAt(header, 9).count);
    EXPECT_EQ(state().BaseIndex, header);
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(e.eWord->text(), Cell(1, 1));
    EXPECT_EQ(e.mmEditQuest->toPlainText(), Cell(1, 2));
    EXPECT_TRUE(e.eWord->isReadOnly());
    EXPECT_EQ(e.spChange->text(), "Изменить");
    EXPECT_FALSE(e.spChange->isEnabled());
    EXPECT_FALSE(e.spSaveChange->isEnabled());
    EXPECT_TRUE(e.spAddRec->isEnabled());
    EXPECT_TRUE(e.spDelRec->isEnabled());
}

TEST_F(SectionEditor, TheMenuItemOpensItModallyOnItsOwnSection) {
    Script script;
    Start();
    // Another theme is chosen in the main window first, to show that the editor opens on its own
    // section, index 0, all the same.
    form().ItemThemeClick(6);
    bool shown = false;
    // The modal window holds trigger() until it is closed. The timer is therefore started
    // beforehand: it fires inside the modal loop, makes its checks and closes the window. If it
    // never fired, shown would stay false.
    QTimer::singleShot(0, [&] {
        shown = editor().isModal() && editor().isVisible();
        EXPECT_EQ(editor().cbRazdel->currentIndex(), 0);
        EXPECT_EQ(Rows(), 4);
        editor().close();
    });
    form().EditBase->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(editor().isVisible());
}

TEST_F(SectionEditor, FirstRecordOfAnEmptySectionTakesTheBlankRowAndIsSavedAlone) {
    dir.Write("Base/Child.bs", kEmptyBase);
    Script script;
    Show();
    Choose(6);
    auto& e = editor();
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(1, 0), "");
    EXPECT_FALSE(e.spDelRec->isEnabled());
    Add("КОТ", "Домашний зверь");
    // The blank row of an empty section is only a place-holder with no number; the new record
    // takes it over instead of adding a second row.
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(1, 1), "КОТ");
    EXPECT_TRUE(e.spDelRec->isEnabled());
    // The three-letter group grows to one record, which moves the start of every longer group on
    // by one, here from 0 to 1.
    EXPECT_EQ(BaseIndexAt(state().BaseIndex, 3).count, 1);
    EXPECT_EQ(BaseIndexAt(state().BaseIndex, 4).start, 1);
    QTest::mouseClick(e.spSaveChange, Qt::LeftButton);
    EXPECT_FALSE(e.spSaveChange->isEnabled());
    EXPECT_EQ(ReadBytes(Section("Child")), Cp("1\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКОТ\t\tДомашний зверь"));
    // Saving one section leaves the files of the others as they were.
    EXPECT_EQ(ReadBytes(Section("General")), ThreeLengths());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SectionEditor, InsertedWordsRenumberTheRowsBelowAndShowInTheFields) {
    Script script;
    Show();
    Add("нота", "Знак музыки");  // typed small, entered as capitals
    // НОТА falls between ЛУНА and РЕКА among the four-letter words, so it becomes row 3, and РЕКА
    // and ПАРУС move to 4 and 5.
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(Cell(3, 1), "НОТА");
    EXPECT_EQ(Cell(4, 0), "4");
    EXPECT_EQ(Cell(4, 1), "РЕКА");
    EXPECT_EQ(Cell(5, 0), "5");
    EXPECT_EQ(editor().eWord->text(), "НОТА");
    EXPECT_EQ(editor().SelectedRow(), 3);
    EXPECT_FALSE(editor().sbCancel->isEnabled());  // the addition is over
    Add("СОЛНЦЕ", "Светит днём");                  // the empty group of six: after ПАРУС
    EXPECT_EQ(Cell(6, 1), "СОЛНЦЕ");
    EXPECT_EQ(editor().spChange->text(), "Изменить");
    EXPECT_TRUE(editor().eWord->isReadOnly());
    QTest::mouseClick(editor().spSaveChange, Qt::LeftButton);
    // The header has followed both additions: the total went from 4 to 6, c from 2 to 3 and e from
    // 0 to 1.
    EXPECT_EQ(ReadBytes(Section("General")),
              Cp("6\r\na1\tb0\tc3\td1\te1\tf0\tg0\th0\r\n\r\nДА\t\tСогласие\r\nЛУНА\t\tСпутник Земли\r\n"
                 "НОТА\t\tЗнак музыки\r\nРЕКА\t\tВолга\r\nПАРУС\t\tЛовит ветер\r\nСОЛНЦЕ\t\tСветит днём"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SectionEditor, DuplicateIsRefusedButCountsAsAnUnsavedChange) {
    Script script;
    Show();
    Add("РЕКА", "Другая");
    ASSERT_EQ(script.Texts(), QStringList{"База данных уже содержит введённое слово!"});
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Warning);
    auto& e = editor();
    // The refusal leaves the addition open: the typed word stays, the button still confirms and
    // the timer runs, so the word can be corrected. Deleting stays off until the addition ends.
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(e.spChange->text(), "Подтвердить");
    EXPECT_EQ(e.eWord->text(), "РЕКА");
    EXPECT_TRUE(e.TimerFill->isActive());
    EXPECT_TRUE(e.spSaveChange->isEnabled());
    EXPECT_FALSE(e.spDelRec->isEnabled());
    QTest::mouseClick(e.sbCancel, Qt::LeftButton);
    EXPECT_EQ(e.spChange->text(), "Изменить");
    EXPECT_FALSE(e.sbCancel->isEnabled());
    EXPECT_FALSE(e.TimerFill->isActive());
}

TEST_F(SectionEditor, ConfirmNeedsAWordOfTwoToNineLettersAndAQuestionAndSaysSoWhenOff) {
    const QString kLength = "Слово должно быть от 2 до 9 букв";
    struct Case {
        QString word, question;
        // The table stands on both sides of each limit: one and ten letters are refused, two and
        // nine accepted. With the word missing, the length is the reason given, even though a
        // question is there.
        QString whyOff;  // empty: enabled
    } cases[] = {{"Я", "Буква", kLength},
                 {"ЯД", "Отрава", ""},
                 {"ДЕВЯТЬБУК", "Девять", ""},
                 {"ДЕСЯТЬБУКВ", "Десять", kLength},
                 {"ЛЕС", "", "Впишите вопрос к слову"},
                 {"", "Вопрос", kLength}};
    Script script;
    Show();
    auto& e = editor();
    // Outside an addition the same button changes the selected record's question, so its hint
    // gives a different reason for being off.
    EXPECT_EQ(HintOf(e.spChange), "Вопрос выбранной записи не изменён");
    for (const auto& c : cases) {
        TypeRecord(c.word, c.question);
        EXPECT_EQ(e.spChange->isEnabled(), c.whyOff.isEmpty()) << c.word.toStdString();
        EXPECT_EQ(HintOf(e.spChange), c.whyOff) << c.word.toStdString();
        // Each addition is cancelled so that the next pass starts from browsing. The four rows
        // checked after the loop show that nothing was entered on the way.
        QTest::mouseClick(e.sbCancel, Qt::LeftButton);
    }
    EXPECT_EQ(Rows(), 4);
    dir.Write("Base/Scien_Tech.bs", kEmptyBase);
    Choose(1);
    EXPECT_EQ(HintOf(e.spChange), "В разделе нет записей");
}

TEST_F(SectionEditor, EscAtATimerTickAbandonsTheAddition) {
    Script script;
    Show();
    TypeRecord("МОРЕ", "Много воды");
    QTest::keyClick(editor().eWord, Qt::Key_Escape);
    // During an addition Esc does not close the window. The tick called next stands in for the
    // running timer, and the state is checked after it.
    EXPECT_TRUE(editor().isVisible());
    editor().TimerFillTimer();
    auto& e = editor();
    EXPECT_FALSE(e.TimerFill->isActive());
    EXPECT_EQ(e.spChange->text(), "Изменить");
    EXPECT_TRUE(e.eWord->isReadOnly());
    EXPECT_FALSE(e.sbCancel->isEnabled());  // nothing is left to cancel
    // The fields return to the record that was selected before the addition, here the first one.
    EXPECT_EQ(e.eWord->text(), "ДА");
    EXPECT_EQ(Rows(), 4);
    // An abandoned addition is no unsaved change, unlike one refused as a duplicate.
    EXPECT_FALSE(e.spSaveChange->isEnabled());
}

TEST_F(SectionEditor, ChangedQuestionIsSavedAndReadAgainOnTheNextShowing) {
    Script script;
    Show();
    auto& e = editor();
    SelectRow(3);
    EXPECT_EQ(e.eWord->text(), "РЕКА");
    QTest::keyClick(e.mmEditQuest, Qt::Key_End);
    Type(e.mmEditQuest, " и Дон");
    EXPECT_TRUE(e.spChange->isEnabled());
    QTest::mouseClick(e.spChange, Qt::LeftButton);
    // Once the question is stored, the field and the record agree again, so there is nothing left
    // to change.
    EXPECT_FALSE(e.spChange->isEnabled());
    EXPECT_EQ(Cell(3, 2), "Волга и Дон");
    QTest::mouseClick(e.spSaveChange, Qt::LeftButton);
    // Hiding and showing the window reads the section anew, so the next check sees the text that
    // went to the file.
    e.hide();
    Show();
    EXPECT_EQ(Cell(3, 2), "Волга и Дон");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SectionEditor, AfterADeletionTheFieldsShowTheRecordNowInTheSelectedRowAndItIsTheOneChanged) {
    Script script;
    Show();
    auto& e = editor();
    ClickRow(2);
    ASSERT_EQ(e.eWord->text(), "ЛУНА");
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);
    // РЕКА moves up into row 2, where ЛУНА was, and the selection stays on that row. The fields
    // must follow the record, or the next change would be made with the deleted record's text.
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(3, 0), "3");
    EXPECT_EQ(e.SelectedRow(), 2);
    EXPECT_EQ(e.eWord->text(), "РЕКА");
    EXPECT_EQ(e.mmEditQuest->toPlainText(), "Волга");
    EXPECT_FALSE(e.spChange->isEnabled());
    // The four-letter group shrinks from 2 to 1, and the five-letter group therefore starts at 2
    // instead of 3.
    EXPECT_EQ(BaseIndexAt(state().BaseIndex, 4).count, 1);
    EXPECT_EQ(BaseIndexAt(state().BaseIndex, 5).start, 2);

    e.mmEditQuest->setFocus();
    QTest::keyClick(e.mmEditQuest, Qt::Key_End);
    Type(e.mmEditQuest, " и Дон");
    QTest::mouseClick(e.spChange, Qt::LeftButton);
    QTest::mouseClick(e.spSaveChange, Qt::LeftButton);
    // The new question went to РЕКА, the record now shown, and ЛУНА is gone from both the header
    // and the list.
    EXPECT_EQ(ReadBytes(Section("General")), Cp("3\r\na1\tb0\tc1\td1\te0\tf0\tg0\th0\r\n\r\n"
                                                "ДА\t\tСогласие\r\nРЕКА\t\tВолга и Дон\r\nПАРУС\t\tЛовит ветер"));

    ClickRow(3);
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);  // the last row: the selection goes up
    EXPECT_EQ(e.SelectedRow(), 2);
    EXPECT_EQ(e.eWord->text(), "РЕКА");
    EXPECT_EQ(e.mmEditQuest->toPlainText(), "Волга и Дон");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SectionEditor, DeletingTheOnlyRecordLeavesABlankRowAndSavesTheBaseWithoutRecords) {
    dir.Write("Base/General.bs", Cp("1\r\na1\tb0\tc0\td0\te0\tf0\tg0\th0\r\n\r\nДА\t\tСогласие"));
    Script script;
    Show();
    auto& e = editor();
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(1, 0), "");
    EXPECT_EQ(e.eWord->text(), "");
    EXPECT_EQ(e.mmEditQuest->toPlainText(), "");
    EXPECT_FALSE(e.spDelRec->isEnabled());
    // The blank row is no record, so text typed into the question field must not make it
    // changeable.
    Type(e.mmEditQuest, "Вопрос");
    EXPECT_FALSE(e.spChange->isEnabled());
    QTest::mouseClick(e.spSaveChange, Qt::LeftButton);
    // The file ends after the header, just like a section that never had a record.
    EXPECT_EQ(ReadBytes(Section("General")), kEmptyBase);
}

TEST_F(SectionEditor, SwitchingWithSaveWritesTheSectionShownBeforeAndWithoutDropsTheChanges) {
    dir.Write("Base/History.bs", kEmptyBase);
    Script script;
    Show();
    auto& e = editor();
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);
    // The answer is queued before the switch, because the question comes up while the section is
    // being changed.
    script.Choose(kSave);
    Choose(3);
    EXPECT_EQ(script.Texts(), QStringList{kUnsaved});
    // When the question is answered, the list already points at the new section. The save must
    // still go to the one being left, so History stays as it was and General loses ДА.
    EXPECT_EQ(ReadBytes(Section("History")), kEmptyBase);
    EXPECT_EQ(ReadBytes(Section("General")), Cp("3\r\na0\tb0\tc2\td1\te0\tf0\tg0\th0\r\n\r\n"
                                                "ЛУНА\t\tСпутник Земли\r\nРЕКА\t\tВолга\r\nПАРУС\t\tЛовит ветер"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(e.spSaveChange->isEnabled());
    EXPECT_TRUE(e.cbRazdel->isEnabled());
    EXPECT_EQ(e.SectionOnEnter, -1);

    // This time the change is made in History and dropped, so the file of that section must keep
    // its empty header.
    Add("ЯК", "Горный бык");
    script.Choose(kDontSave);
    Choose(0);
    EXPECT_EQ(ReadBytes(Section("History")), kEmptyBase);
    EXPECT_EQ(Cell(1, 1), "ЛУНА");
    EXPECT_EQ(e.eWord->text(), "ЛУНА");
    EXPECT_FALSE(e.SBUndo->isEnabled());  // the history belonged to the section left
    // Every queued answer was used, so both switches did ask.
    EXPECT_TRUE(script.AllConsumed());
}

TEST_F(SectionEditor, CancellingTheSwitchKeepsTheSectionAndItsChanges) {
    Script script;
    Show();
    auto& e = editor();
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);
    script.Choose(kCancel);
    Choose(3);
    // The list goes back to the section whose records are still in the grid. The deletion, its
    // undo step and the untouched file all remain.
    EXPECT_EQ(e.cbRazdel->currentIndex(), 0);
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(e.spSaveChange->isEnabled());
    EXPECT_TRUE(e.SBUndo->isEnabled());
    EXPECT_EQ(ReadBytes(Section("General")), ThreeLengths());
}

// ---- Search ----

TEST_F(SectionEditor, CtrlFAndTypingNarrowTheGridAtEveryKeyAndEscShowsAllAgain) {
    platform::RussianLayout::Activate();  // as the main window's first showing does
    Script script;
    Show();
    auto& e = editor();
    ClickRow(3);
    QTest::keyClick(e.sgBaseRed, Qt::Key_F, Qt::ControlModifier);
    // The letters below are sent to the search field, so the test stops here if the shortcut did
    // not bring the focus there.
    ASSERT_EQ(QApplication::focusWidget(), e.eSearch);
    const struct {
        QString typed;
        QStringList words;
    } steps[] = {{"в", {"РЕКА", "ПАРУС"}},  // Волга, Ловит ветер: questions, without case
                 {"о", {"РЕКА"}},
                 {"л", {"РЕКА"}},
                 {"x", {}}};
    // The letters add up to "в", "во", "вол" and "волч", and the grid is compared after each. The
    // last key is the Latin x, which the Russian layout turns into ч. No match leaves no rows at
    // all, unlike the single blank row of an empty section.
    for (const auto& step : steps) {
        Type(e.eSearch, step.typed);
        QStringList words;
        for (int row = 1; row <= Rows(); ++row) words << Cell(row, 1);
        EXPECT_EQ(words, step.words) << e.eSearch->text().toStdString();
    }
    EXPECT_EQ(e.eSearch->text(), "волч");  // the program's Russian layout
    EXPECT_FALSE(e.spDelRec->isEnabled());
    EXPECT_EQ(e.eWord->text(), "");
    EXPECT_EQ(HintOf(e.spChange), "Ни одна запись не содержит искомого текста");
    // Taking the last letter away gives "вол" again, which finds РЕКА through its question Волга.
    QTest::keyClick(e.eSearch, Qt::Key_Backspace);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(1, 0), "3");  // the record keeps its number
    EXPECT_EQ(e.eWord->text(), "РЕКА");
    // In the search field Esc clears the text instead of closing the window.
    QTest::keyClick(e.eSearch, Qt::Key_Escape);
    EXPECT_EQ(e.eSearch->text(), "");
    EXPECT_EQ(Rows(), 4);
    // SelectedRow() counts in the whole section: РЕКА was in the grid's first row during the
    // search, yet its number is 3.
    EXPECT_EQ(e.SelectedRow(), 3);  // the record selected during the search
    EXPECT_TRUE(e.isVisible());
}

// Under a search the grid's rows are not the section's: every edit must
// reach the record shown, and the file gets every record.
TEST_F(SectionEditor, EditsUnderASearchChangeTheRecordsShownAndKeepThemInSight) {
    Script script;
    Show();
    auto& e = editor();
    e.eSearch->setText("А");  // ДА, ЛУНА, РЕКА, ПАРУС, all but one through their questions
    // Typing goes on at the end of the text just set, so the search becomes "АР".
    Type(e.eSearch, "Р");     // "ар": ПАРУС only
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(e.eWord->text(), "ПАРУС");
    e.mmEditQuest->setFocus();
    QTest::keyClick(e.mmEditQuest, Qt::Key_End);
    Type(e.mmEditQuest, " и Дон");
    QTest::mouseClick(e.spChange, Qt::LeftButton);
    Add("СЛОН", "Хобот");  // does not match: shown all the same, before ПАРУС
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(1, 1), "СЛОН");
    // СЛОН comes after РЕКА in the four-letter group, so it is record 4 although it stands in the
    // grid's first row. ПАРУС moves on to 5.
    EXPECT_EQ(Cell(1, 0), "4");
    EXPECT_EQ(e.SelectedRow(), 4);
    ClickRow(2);
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);  // ПАРУС, row 5 of the section
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(e.eWord->text(), "СЛОН");
    QTest::mouseClick(e.spSaveChange, Qt::LeftButton);
    // The records hidden by the search are saved too. The header shows both edits: c rose to 3
    // with СЛОН, and d fell to 0 with ПАРУС.
    EXPECT_EQ(ReadBytes(Section("General")),
              Cp("4\r\na1\tb0\tc3\td0\te0\tf0\tg0\th0\r\n\r\n"
                 "ДА\t\tСогласие\r\nЛУНА\t\tСпутник Земли\r\nРЕКА\t\tВолга\r\nСЛОН\t\tХобот"));
    e.eSearch->clear();
    EXPECT_EQ(Rows(), 4);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SectionEditor, TheSearchStaysOnAnotherSectionAndWaitsWhileARecordIsAdded) {
    dir.Write("Base/Art.bs", Cp("2\r\na0\tb2\tc0\td0\te0\tf0\tg0\th0\r\n\r\nЛЕС\t\tДеревья\r\nЛУК\t\tОружие"));
    Script script;
    Show();
    auto& e = editor();
    e.eSearch->setText("лу");
    ASSERT_EQ(Rows(), 1);
    // The new section is filtered by the text already in the field: "лу" finds ЛУК and leaves out
    // ЛЕС, and the fields show the record found.
    Choose(4);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(1, 1), "ЛУК");
    EXPECT_EQ(e.eWord->text(), "ЛУК");
    QTest::mouseClick(e.spAddRec, Qt::LeftButton);
    // The search is locked while a record is being added and comes back when the addition is
    // cancelled.
    EXPECT_FALSE(e.eSearch->isEnabled());
    QTest::mouseClick(e.sbCancel, Qt::LeftButton);
    EXPECT_TRUE(e.eSearch->isEnabled());
}

// ---- Undo and redo ----

TEST_F(SectionEditor, AddChangeAndDeleteAreUndoneAndRedoneUntilSaved) {
    Script script;
    Show();
    auto& e = editor();
    EXPECT_FALSE(e.SBUndo->isEnabled());
    // With no step to undo the hint names only the action and its key. Once there is one, it also
    // tells what the step was and on which word.
    EXPECT_EQ(HintOf(e.SBUndo), "Отменить (Ctrl+Z)");
    Add("КОТ", "Мурлычет");
    ClickRow(3);  // ЛУНА
    e.mmEditQuest->setFocus();
    QTest::keyClick(e.mmEditQuest, Qt::Key_End);
    Type(e.mmEditQuest, "!");
    QTest::mouseClick(e.spChange, Qt::LeftButton);
    // КОТ went in above, at row 2, so ЛУНА and РЕКА now stand in rows 3 and 4.
    ClickRow(4);  // РЕКА
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);
    EXPECT_EQ(HintOf(e.SBUndo), "Отменить удаление «РЕКА» (Ctrl+Z)");
    EXPECT_EQ(HintOf(e.SBRedo), "Повторить (Ctrl+Shift+Z, Ctrl+Y)");

    // Takes the whole grid as "word:question" strings, so that a wrong order, word or question
    // fails the same comparison.
    const auto words = [this] {
        QStringList w;
        for (int row = 1; row <= Rows(); ++row) w << Cell(row, 1) + ':' + Cell(row, 2);
        return w;
    };
    const QStringList done = words();
    const auto undo = [&] { QTest::keyClick(e.sgBaseRed, Qt::Key_Z, Qt::ControlModifier); };
    e.sgBaseRed->setFocus();
    undo();
    EXPECT_EQ(e.eWord->text(), "РЕКА");  // the record given back is selected
    undo();
    EXPECT_EQ(e.eWord->text(), "ЛУНА");
    EXPECT_EQ(e.mmEditQuest->toPlainText(), "Спутник Земли");
    EXPECT_EQ(words(),
              (QStringList{"ДА:Согласие", "КОТ:Мурлычет", "ЛУНА:Спутник Земли", "РЕКА:Волга", "ПАРУС:Ловит ветер"}));
    // The third step is undone with the button, the first two with the keys; both ways work on the
    // same history.
    QTest::mouseClick(e.SBUndo, Qt::LeftButton);
    EXPECT_EQ(words(), (QStringList{"ДА:Согласие", "ЛУНА:Спутник Земли", "РЕКА:Волга", "ПАРУС:Ловит ветер"}));
    EXPECT_EQ(BaseIndexAt(state().BaseIndex, 3).count, 0);
    // With all three steps undone the records equal the file again, so there is nothing to save.
    // Redoing them turns the save button on once more.
    EXPECT_FALSE(e.spSaveChange->isEnabled());  // back to the file
    EXPECT_FALSE(e.SBUndo->isEnabled());
    for (int i = 0; i < 3; ++i) QTest::keyClick(e.sgBaseRed, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(words(), done);
    EXPECT_TRUE(e.spSaveChange->isEnabled());
    QTest::mouseClick(e.spSaveChange, Qt::LeftButton);
    EXPECT_FALSE(e.SBUndo->isEnabled());  // saved: the steps are in the file
    // The key is pressed with an empty history and must change nothing.
    undo();
    EXPECT_EQ(words(), done);
    EXPECT_EQ(ReadBytes(Section("General")),
              Cp("4\r\na1\tb1\tc1\td1\te0\tf0\tg0\th0\r\n\r\n"
                 "ДА\t\tСогласие\r\nКОТ\t\tМурлычет\r\nЛУНА\t\tСпутник Земли!\r\nПАРУС\t\tЛовит ветер"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SectionEditor, AStepUndoneUnderASearchShowsItsRecordAndTheHistoryWaitsWhileAdding) {
    Script script;
    Show();
    auto& e = editor();
    ClickRow(1);
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);  // ДА
    e.eSearch->setText("река");
    ASSERT_EQ(Rows(), 1);
    QTest::mouseClick(e.spAddRec, Qt::LeftButton);
    EXPECT_FALSE(e.SBUndo->isEnabled());
    // Ctrl+Z in the word field during an addition must not step the section's history back: РЕКА
    // is still the only row shown.
    QTest::keyClick(e.eWord, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 1), "РЕКА");
    QTest::mouseClick(e.sbCancel, Qt::LeftButton);
    ASSERT_TRUE(e.SBUndo->isEnabled());
    QTest::mouseClick(e.SBUndo, Qt::LeftButton);
    // ДА does not match "река" but is shown all the same, so the user sees what the undo brought
    // back. It takes number 1 again, and РЕКА returns from 2 to 3.
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(1, 1), "ДА");
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(e.eWord->text(), "ДА");
    EXPECT_EQ(Cell(2, 0), "3");
}

TEST_F(SectionEditor, KeysAndPastedTextAreFilteredInBothFields) {
    // The keys typed below are the characters themselves, whatever an earlier
    // window in this process left the program's layout at.
    platform::RussianLayout::Instance().SetOn(false);
    Script script;
    Show();
    auto& e = editor();
    QTest::mouseClick(e.spAddRec, Qt::LeftButton);
    Type(e.eWord, "ж5 ё");
    // The word field drops the digit, the blank and ё, and turns the small ж into a capital.
    EXPECT_EQ(e.eWord->text(), "Ж");
    Type(e.mmEditQuest, "Кто?");
    QTest::keyClick(e.mmEditQuest, Qt::Key_Return);
    QTest::keyClick(e.mmEditQuest, Qt::Key_Tab);
    Type(e.mmEditQuest, "*");
    // The question mark, Enter, plain Tab and the asterisk all leave no trace in the question.
    EXPECT_EQ(e.mmEditQuest->toPlainText(), "Кто");
    QTest::keyClick(e.mmEditQuest, Qt::Key_Tab, Qt::ControlModifier);  // a question holds no tab: a blank
    EXPECT_EQ(e.mmEditQuest->toPlainText(), "Кто ");
    // Pasted tabs and line breaks become blanks, so words do not run together.
    QApplication::clipboard()->setText("ук\tс?\r\n*x*");
    e.eWord->paste();
    e.mmEditQuest->paste();
    // Pasting "ук", a tab, "с?", a line break and "*x*" goes through the same filters. The word
    // keeps only its Russian letters as capitals, without the blanks. The question turns the tab
    // and the line break into one blank each, drops ? and *, and keeps the Latin x.
    EXPECT_EQ(e.eWord->text(), "ЖУКС");
    EXPECT_EQ(e.mmEditQuest->toPlainText(), "Кто ук с x");
}

TEST_F(SectionEditor, TheNumberColumnIsAsWideAsTheLastNumber) {
    Script script;
    Show();
    const int narrow = editor().sgBaseRed->columnWidth(0);
    EXPECT_EQ(narrow, 30);
    std::string section = "12000\r\na0\tb0\tc0\td12000\te0\tf0\tg0\th0\r\n\r\n";
    for (int i = 0; i < 12000; ++i) {  // five-letter words in order: the number in base 32, one letter a digit
        std::string word(5, '\xC0');
        // Digits are filled in from the right, with 0xC0 standing for zero. For i = 33 the last
        // two bytes become 0xC1 and the first three stay 0xC0. The words are therefore all
        // different and rise in byte order. 12000 needs only three of the five places.
        for (int n = i, d = 4; n > 0; n /= 32, --d) word[d] = static_cast<char>(0xC0 + n % 32);
        section += (i ? "\r\n" : "") + word + "\t\t" + Cp("Вопрос");
    }
    dir.Write("Base/Scien_Tech.bs", section);
    Choose(1);
    ASSERT_EQ(Rows(), 12000);
    QTableView* grid = editor().sgBaseRed;
    // The column must hold the widest number, 12000, with some room to spare.
    EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance("12000") + 6);
    // Going back to four records must narrow the column again, so its width follows the section
    // shown and not the largest seen so far.
    Choose(0);
    EXPECT_EQ(grid->columnWidth(0), narrow);
}

TEST_F(SectionEditor, MissingSectionIsShownEmptyAndCannotBeEdited) {
    // The file is removed before the window opens, and the message comes only when this section is
    // chosen.
    std::filesystem::remove(Section("Scien_Tech"));  // shipped with the program
    Script script;
    Show();
    Choose(1);
    EXPECT_EQ(script.Texts(), QStringList{"Не обнаружен файл " + platform::FromPath(Section("Scien_Tech")) +
                                          " текущего раздела данных!"});
    auto& e = editor();
    // A missing section shows the same blank row as an empty one, but here adding is off as well,
    // so no record can be entered.
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(e.spAddRec->isEnabled());
    EXPECT_FALSE(e.spDelRec->isEnabled());
    Type(e.mmEditQuest, "Вопрос");
    EXPECT_FALSE(e.spChange->isEnabled());
    EXPECT_FALSE(e.spSaveChange->isEnabled());
    // Neither the choice nor the typing has created the file.
    EXPECT_FALSE(std::filesystem::exists(Section("Scien_Tech")));
}

TEST_F(SectionEditor, FailedSaveKeepsTheChangesUnsaved) {
    Script script;
    Show();
    auto& e = editor();
    DeleteAndMakeTheFolderUnwritable();
    QTest::mouseClick(e.spSaveChange, Qt::LeftButton);
    EXPECT_EQ(script.Texts(), QStringList{"Ошибка доступа к файлу!"});
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    // The button stays on and the deletion stays in the grid, so the user can try the save again.
    EXPECT_TRUE(e.spSaveChange->isEnabled());
    EXPECT_EQ(Rows(), 3);
}

TEST_F(SectionEditor, ClosingWithUnsavedChangesOffersToSaveNotToSaveOrToStay) {
    Script script;
    Show();
    auto& e = editor();
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);
    script.Choose(kSave);
    e.close();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(script.Texts(), QStringList{kUnsaved});
    // The first character of the file is its record count, enough to see whether the deletion was
    // written: 4 became 3.
    EXPECT_EQ(ReadBytes(Section("General")).substr(0, 1), "3");

    Show();
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);
    script.Choose(kDontSave);
    e.close();
    EXPECT_FALSE(e.isVisible());
    // The second deletion was dropped, so the count in the file is still 3, and the next showing
    // reads three records back.
    EXPECT_EQ(ReadBytes(Section("General")).substr(0, 1), "3");
    Show();
    EXPECT_EQ(Rows(), 3);

    // "Отмена" keeps the window with its changes, and a record being added.
    QTest::mouseClick(e.spDelRec, Qt::LeftButton);
    TypeRecord("КОТ", "Мурлычет");
    script.Choose(kCancel);
    e.close();
    EXPECT_TRUE(e.isVisible());
    // The deletion stands, which leaves two rows; КОТ is not among them, since its addition has
    // not been confirmed.
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(e.spSaveChange->isEnabled());
    EXPECT_EQ(e.spChange->text(), "Подтвердить");
    EXPECT_EQ(e.eWord->text(), "КОТ");
    EXPECT_EQ(ReadBytes(Section("General")).substr(0, 1), "3");
    EXPECT_TRUE(script.AllConsumed());
    // Ends the open addition before the fixture hides the window.
    QTest::mouseClick(e.sbCancel, Qt::LeftButton);
}

TEST_F(SectionEditor, ClosingStaysOpenWhenTheSaveAskedForFails) {
    Script script;
    Show();
    auto& e = editor();
    DeleteAndMakeTheFolderUnwritable();
    script.Choose(kSave);
    e.close();
    EXPECT_TRUE(e.isVisible());
    // The question comes first, then the error from the save it led to. The failed save calls off
    // the closing, so the changes are not lost with the window.
    EXPECT_EQ(script.Texts(), (QStringList{kUnsaved, "Ошибка доступа к файлу!"}));
    EXPECT_TRUE(e.spSaveChange->isEnabled());
}

}  // namespace
}  // namespace verdan::test
