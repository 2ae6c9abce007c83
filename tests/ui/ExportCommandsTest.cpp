// "Экспорт в PDF...", "Экспорт в SVG...", "Печать...", "Экспорт в ipuz..."
// and "Импорт из ipuz..." in the main window.
#include <QMenu>
#include <QMenuBar>

#include "exchange/Ipuz.h"
#include "tests/support/Poppler.h"
#include "tests/ui/ProjectFixture.h"
#include "ui/Verdan/RecentFiles.h"

namespace verdan::test {
namespace {

using platform::Script;

class ExportCommands : public FilledCrossword {
protected:
    std::vector<QAction*> Exports() {
        auto& f = form();
        return {f.miExportPdf, f.miExportSvg, f.miPrint, f.miExportIpuz};
    }
    void ExpectExportsFollowSaveAs() {
        for (QAction* a : Exports()) EXPECT_EQ(a->isEnabled(), form().SaveAs->isEnabled()) << a->objectName().toStdString();
        EXPECT_TRUE(form().miImportIpuz->isEnabled());
    }
    std::filesystem::path ExportIpuz(const std::string& name, Script& script) {
        script.File(platform::FromPath(dir / name));
        form().miExportIpuz->trigger();
        return dir / name;
    }
    void ImportIpuz(const std::filesystem::path& file, Script& script) {
        script.File(platform::FromPath(file));
        form().miImportIpuz->trigger();
    }
};

TEST_F(ExportCommands, StandInTheFileMenuAfterSaveAsAndAreOnExactlyWhenItIs) {
    QMenu* file = form().menuBar()->findChild<QMenu*>("N1");
    const QList<QAction*> actions = file->actions();
    const qsizetype saveAs = actions.indexOf(form().SaveAs);
    QStringList captions;
    for (qsizetype i = saveAs + 1; i <= saveAs + 5; ++i) captions << actions[i]->text().remove('&');
    EXPECT_EQ(captions, QStringList({"Экспорт в PDF...", "Экспорт в SVG...", "Печать...", "Экспорт в ipuz...",
                                     "Импорт из ipuz..."}));

    Script script;
    ExpectExportsFollowSaveAs();  // at start: off
    Open(templateFile, script);
    ExpectExportsFollowSaveAs();  // a template without letters: off
    OpenFilled(script);
    EXPECT_TRUE(form().miExportPdf->isEnabled());
    ExpectExportsFollowSaveAs();
    const auto project = ExportTo("p", script);
    form().mode.PicturesSaved();
    LoadGame(project, script);
    EXPECT_FALSE(form().miExportPdf->isEnabled());  // a game hides its solution
    ExpectExportsFollowSaveAs();
}

TEST_F(ExportCommands, PdfAndPrintWriteTheSamePagesSvgTheChosenGrid) {
    Script script;
    OpenFilled(script);
    script.File(platform::FromPath(dir / "c.pdf"));
    form().miExportPdf->trigger();
    script.File(platform::FromPath(dir / "printed.pdf"));
    form().miPrint->trigger();
    for (const char* name : {"c.pdf", "printed.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PdfPageCount(dir / name), 2);
        const std::string text = PdfText(dir / name, 1, 1);
        for (const char* expected : {"four", "ПО ГОРИЗОНТАЛИ", "1. Животное", "3. Река", "ПО ВЕРТИКАЛИ", "2. Окно"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
    }

    script.Choose(0).File(platform::FromPath(dir / "blank.svg"));
    form().miExportSvg->trigger();
    script.Choose(1).File(platform::FromPath(dir / "solved.svg"));
    form().miExportSvg->trigger();
    EXPECT_EQ(ReadBytes(dir / "blank.svg").find("СЛОН"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir / "blank.svg").find(">Л<"), std::string::npos);
    EXPECT_NE(ReadBytes(dir / "solved.svg").find(">Л<"), std::string::npos);
    EXPECT_EQ(script.Texts(), QStringList({"Какую сетку записать в SVG?", "Какую сетку записать в SVG?"}));

    Script cancel;
    cancel.Choose(-1);
    form().miExportSvg->trigger();  // no file dialog after "Отмена"
    cancel.Cancel();
    form().miPrint->trigger();
    EXPECT_TRUE(cancel.AllConsumed());
}

TEST_F(ExportCommands, AnIpuzExportImportsBackAsTheSameCrosswordWithItsTemplateBesideIt) {
    Script script;
    OpenFilled(script);
    state().grid.GridChars[2][3] = ' ';  // a cell without a letter travels as ""
    form().display->ShowLetters();
    const auto ipuz = ExportIpuz("four.ipuz", script);
    form().mode.PicturesSaved();
    Open(dir.Write("Templates/other.shab", "2\r\n22\t1\t"), script);

    ImportIpuz(ipuz, script);
    const auto shab = dir / "four.shab";
    EXPECT_EQ(ReadBytes(shab), kFourByFour);
    EXPECT_EQ(state().TemplateFile, shab);
    EXPECT_TRUE(state().ProjectFile.empty());
    EXPECT_EQ(GridRow(1), Cp("СЛОН"));
    EXPECT_EQ(GridRow(3), Cp("Р КА"));
    EXPECT_EQ(Caption(1, 3), Letter("Р"));
    EXPECT_EQ(form().crossword.ClueLines(), Clues());
    EXPECT_EQ(state().HorizClueCount, 2);
    EXPECT_EQ(form().StatusPanels[1]->text(), "four.ipuz");
    auto& f = form();
    for (QAction* on : {f.New, f.Save, f.SaveAs, f.EditRecord, f.miExport, f.miExportIpuz})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    for (QAction* off : {f.Build, f.miReWrite, f.miTestGame, f.miSaveResult})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    f.crossword.MarkChanged();
    EXPECT_FALSE(f.miReWrite->isEnabled());  // no project yet to write back into
    EXPECT_EQ(f.RecentFiles->Files().front(), platform::FromPath(ipuz));

    const auto project = ExportTo("from-ipuz", script);  // the first export makes its project
    EXPECT_EQ(state().ProjectFile, project);
    EXPECT_EQ(ReadProject(project).TemplateFile, shab);
    f.crossword.MarkChanged();
    EXPECT_TRUE(f.miReWrite->isEnabled());
    f.miReWrite->trigger();  // into that folder, without a dialog
    EXPECT_FALSE(f.miReWrite->isEnabled());
    EXPECT_TRUE(script.Messages().empty()) << script.Texts().join("|").toStdString();

    // Imported again: its own template is there already, so nothing is asked.
    f.mode.PicturesSaved();
    ImportIpuz(ipuz, script);
    EXPECT_TRUE(script.Messages().empty()) << script.Texts().join("|").toStdString();
}

TEST_F(ExportCommands, ImportAsksBeforeReplacingAnotherTemplateOfTheSameName) {
    Script script;
    OpenFilled(script);
    const auto ipuz = ExportIpuz("four.ipuz", script);
    form().mode.PicturesSaved();
    const auto shab = dir.Write("four.shab", "2\r\n22\t1\t");
    const QString question = "Файл шаблона " + platform::FromPath(shab) +
                             " уже существует.\rЗаменить его шаблоном импортируемого кроссворда?";

    state().grid.GridChars[1][1] = Cp("Ш")[0];
    script.Answer(false);
    ImportIpuz(ipuz, script);
    EXPECT_EQ(script.Texts(), QStringList{question});
    EXPECT_EQ(ReadBytes(shab), "2\r\n22\t1\t");
    EXPECT_EQ(state().TemplateFile, templateFile);
    EXPECT_EQ(state().grid.GridChars[1][1], Cp("Ш")[0]);

    script.Answer(true);
    ImportIpuz(ipuz, script);
    EXPECT_EQ(ReadBytes(shab), kFourByFour);
    EXPECT_EQ(state().TemplateFile, shab);
    EXPECT_EQ(GridRow(1), Cp("СЛОН"));
}

TEST_F(ExportCommands, ARefusedIpuzNamesTheFileAndLeavesTheCrosswordOnScreen) {
    Script script;
    OpenFilled(script);
    form().mode.PicturesSaved();
    const auto bad = dir.Write("bad.ipuz", R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 41, "height": 1}})");
    ImportIpuz(bad, script);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(script.Texts()[0].startsWith("Файл " + platform::FromPath(bad) + " нельзя импортировать"));
    EXPECT_TRUE(script.Texts()[0].contains("41 × 1"));
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.shab"));
    EXPECT_EQ(GridRow(1), Cp("СЛОН"));
    EXPECT_EQ(form().crossword.ClueLines(), Clues());
    EXPECT_EQ(state().TemplateFile, templateFile);
}

TEST_F(ExportCommands, ImportAsksTheQuestionsOfAnImportFirst) {
    Script script;
    OpenFilled(script);
    ExpectQuestionsInOrder(form().miImportIpuz,
                           {"Шаблон не был сохранен в битовые образы.\r   Подтверждаете импортирование файла?"});
}

}  // namespace
}  // namespace verdan::test
