// "Подходящие слова" in the record editor: the section's records that fit
// the loaded record, narrowed as the answer is typed, words of the grid
// marked, and a chosen entry taken into the fields.
#include <QAbstractItemModel>
#include <QListView>

#include "tests/support/FillInputs.h"
#include "tests/ui/RecordEditorFixture.h"
#include "ui/Editing/FittingWordsList.h"

namespace verdan::test {
namespace {

class FittingWords : public RecordEditorFixture {
protected:
    void SetUp() override {
        RecordEditorFixture::SetUp();
        // For 2 down (4, 1)..(4, 3), mask "Ы*Б": a start cell, an inner cell
        // and a crossing.
        WriteSectionFile(dir / "Base/General.bs", Section({
                                                      {"ЫЖБ", "Стоит в сетке"},
                                                      {"ЫАБ", "Подходит"},
                                                      {"ЫЯБ", "Я на внутренней клетке"},
                                                      {"ЯАБ", "Я на первой клетке"},
                                                      {"АЖБ", "Не та первая буква"},
                                                      {"ЫАЖ", "Ж на пересечении"},
                                                      {"ЫАБЫ", "Длиннее"},
                                                  }));
    }
    QListView* List() { return editor().Words->lbWords; }
    QStringList Entries() {
        QStringList entries;
        const QAbstractItemModel* model = List()->model();
        for (int row = 0; row < model->rowCount(); ++row) entries << model->index(row, 0).data().toString();
        return entries;
    }
    bool InGrid(int row) { return List()->model()->index(row, 0).data(FittingWordsModel::kInGridRole).toBool(); }
};

TEST_F(FittingWords, TheListHoldsTheRecordsOfPatternCrossingsAndLetterRule) {
    Click(4, 1);
    EXPECT_EQ(Entries(),
              (QStringList{"ЫЖБ — Стоит в сетке  (в сетке)", "ЫАБ — Подходит", "ЫЯБ — Я на внутренней клетке"}));
    EXPECT_TRUE(InGrid(0));
    EXPECT_FALSE(InGrid(1));
    EXPECT_EQ(editor().Words->lWordCount->text(), "Подходящих слов: 3");

    // With the crossing record free, the first letter is free too, but not from the letter rule.
    editor().hide();
    auto lines = form().crossword.ClueLines();
    lines[kH1Line] = NoWordClueLine(1);
    form().crossword.SetClueLines(lines);
    Click(4, 1);
    EXPECT_EQ(Entries(), (QStringList{"ЫЖБ — Стоит в сетке  (в сетке)", "ЫАБ — Подходит",
                                      "ЫЯБ — Я на внутренней клетке", "АЖБ — Не та первая буква"}));
}

TEST_F(FittingWords, TypingNarrowsTheList) {
    Click(4, 1);
    const struct {
        const char* typed;
        int entries;
    } cases[] = {{"Ы", 3}, {"ЫА", 1}, {"ЫАБ", 1}, {"ЫАБЫ", 0}, {"А", 0}, {"", 3}};
    for (const auto& c : cases) {
        editor().eAnswer1->setText(c.typed);
        EXPECT_EQ(Entries().size(), c.entries) << c.typed;
    }
    editor().eAnswer1->setText("ЫАБЫ");
    EXPECT_EQ(editor().Words->lWordCount->text(), "Подходящих слов нет");
}

TEST_F(FittingWords, EnterOrADoubleClickTakesWordAndQuestionIntoTheFieldsOnly) {
    Click(4, 1);
    QListView* list = List();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(editor().eAnswer1->text(), "ЫАБ");
    EXPECT_EQ(editor().mQuest1->toPlainText(), "Подходит");
    EXPECT_TRUE(editor().sbOk->isEnabled());
    EXPECT_EQ(Caption(4, 2), "Ж");  // nothing written before Изменить
    EXPECT_EQ(Line(kV2Line), "2. *Загадка*");

    editor().eAnswer1->clear();
    list->show();
    const QModelIndex yaEntry = list->model()->index(2, 0);
    const QPoint at = list->visualRect(yaEntry).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // QTest's double-click of a widget lacks the press
    EXPECT_TRUE(editor().eAnswer1->text().isEmpty());             // one click takes nothing
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(editor().eAnswer1->text(), "ЫЯБ");
    EXPECT_EQ(editor().mQuest1->toPlainText(), "Я на внутренней клетке");

    editor().sbOk->click();
    EXPECT_EQ(Caption(4, 2), "Я");
    EXPECT_EQ(Line(kV2Line), "2. *Я на внутренней клетке*");
    // The written word is marked now, the one it replaced no longer.
    EXPECT_FALSE(InGrid(0));
    EXPECT_TRUE(InGrid(2));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FittingWords, AChangedSectionIsReadAgainAndAMissingOneIsSaidBelowTheList) {
    Click(4, 1);
    EXPECT_EQ(Entries().size(), 3);
    editor().hide();
    WriteSectionFile(dir / "Base/General.bs", Section({{"ЫОБ", "Новое"}}));
    std::filesystem::last_write_time(
        dir / "Base/General.bs", std::filesystem::last_write_time(dir / "Base/General.bs") + std::chrono::seconds(2));
    Click(4, 1);
    EXPECT_EQ(Entries(), QStringList{"ЫОБ — Новое"});

    editor().hide();
    std::filesystem::remove(dir / "Base/General.bs");
    Click(4, 1);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(editor().Words->lWordCount->text(),
              "Не обнаружен файл " + platform::FromPath(dir / "Base/General.bs") + " текущего раздела данных!");
    EXPECT_EQ(editor().eMask1->text(), "Ы*Б");  // the editor works on
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace
}  // namespace verdan::test
