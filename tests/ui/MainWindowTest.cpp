/*
 * Checks the main window without any template loaded: its state after the start, the reports about
 * missing data files, the questions before closing, and the typing of Cyrillic with Latin keys. A
 * Script has to exist before Start() to catch what the start reports. The keyboard tests need no
 * started program and call RussianLayout directly.
 */
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "tests/support/UiFixture.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/RussianLayout.h"

namespace verdan::test {
namespace {

using platform::Script;

class MainWindow : public ProgramTest {};

TEST_F(MainWindow, StartsWithTheModeOfTheFormDefaults) {
    Script script;
    Start();
    auto& f = form();
    for (QAction* off :
         {f.New, f.Save, f.SaveAs, f.miExport, f.miReWrite, f.EditRecord, f.Build, f.miTestGame, f.miSaveResult})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    for (QAction* on :
         {f.Open, f.miImport, f.miExit, f.EditBase, f.Font, f.TemplateBuilder, f.miLoadGame, f.Help, f.AboutProgram})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    EXPECT_FALSE(f.TBNew->isEnabled());
    EXPECT_TRUE(f.TBOpen->isEnabled());
    EXPECT_EQ(f.windowTitle(), "Вердан");
    EXPECT_EQ(f.StatusPanels[0]->text(), "<Общий>");
    EXPECT_TRUE(f.ThemeItems[0]->isChecked());
    EXPECT_EQ(f.crossword.ClueLines().size(), 4u);
    EXPECT_TRUE(script.Messages().empty());
}

// The files are removed before Start(), which reads them. Def.txt is reported first, then the
// section, and the start carries on with an empty section name in the status bar.
TEST_F(MainWindow, MissingSectionAndDefTxtAreReportedWithTheirPathsAndStartGoesOn) {
    std::filesystem::remove(dir / "Base/General.bs");
    std::filesystem::remove(dir / "Def.txt");
    Script script;
    Start();
    ASSERT_EQ(script.Messages().size(), 2u);
    EXPECT_TRUE(script.Texts()[0].contains("Def.txt"));
    EXPECT_EQ(script.Texts()[1],
              "Не обнаружен файл " + platform::FromPath(dir / "Base/General.bs") + " текущего раздела данных!");
    EXPECT_TRUE(form().StatusPanels[0]->text().isEmpty());
}

// Calls the query itself, so no window closes. With nothing unsaved it agrees without asking. The
// three later calls ask 1, 2 and 2 questions, which makes the five texts compared at the end; a
// yes does not clear a mark.
TEST_F(MainWindow, CloseAsksAboutAnUnsavedGameThenAboutAnUnsavedProject) {
    Script script;
    Start();
    auto& f = form();
    EXPECT_TRUE(f.FormCloseQuery());
    f.crossword.SetGameUnsaved(true);
    f.crossword.SetProjectUnsaved(true);

    script.Answer(false);
    EXPECT_FALSE(f.FormCloseQuery());
    script.Answer(true).Answer(false);
    EXPECT_FALSE(f.FormCloseQuery());
    script.Answer(true).Answer(true);
    EXPECT_TRUE(f.FormCloseQuery());
    const QString game = "Текущая игра не была сохранена!\rПодтверждаете закрытие формы?";
    const QString project = "Импортированный файл не был сохранен!\r      Подтверждаете закрытие формы?";
    EXPECT_EQ(script.Texts(), (QStringList{game, game, project, game, project}));
}

// Case is kept, and a character with no counterpart, such as a digit or a letter that is already
// Cyrillic, comes back unchanged.
TEST_F(MainWindow, RussianLayoutTurnsLatinKeysIntoCyrillic) {
    EXPECT_EQ(platform::RussianLayout::Translate('q'), QChar(u'й'));
    EXPECT_EQ(platform::RussianLayout::Translate('Q'), QChar(u'Й'));
    EXPECT_EQ(platform::RussianLayout::Translate(';'), QChar(u'ж'));
    EXPECT_EQ(platform::RussianLayout::Translate('/'), QChar('.'));
    EXPECT_EQ(platform::RussianLayout::Translate('7'), QChar('7'));
    EXPECT_EQ(platform::RussianLayout::Translate(u'ж'), QChar(u'ж'));
}

// Guards against translating twice. The '/' key yields '.', and '.' is itself a key that yields
// 'ю', so a second pass would end the sentence with 'ю' instead of a full stop.
TEST_F(MainWindow, RussianLayoutTranslatesEveryKeyOnce) {
    platform::RussianLayout::Activate();
    QLineEdit edit;
    QTest::keyClicks(&edit, "Ntcn? ckjdj/ .");
    EXPECT_EQ(edit.text(), QString("Тест, слово. ю"));
}

}  // namespace
}  // namespace verdan::test
