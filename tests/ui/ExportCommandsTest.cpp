// "Экспорт в PDF...", "Экспорт в SVG...", "Печать...", "Экспорт в ipuz...",
// "Экспорт в HTML...", "Импорт из ipuz..." and "Свойства кроссворда..." in
// the main window.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>

#include "core/ClueList.h"
#include "core/CrosswordProperties.h"
#include "exchange/Ipuz.h"
#include "tests/support/Poppler.h"
#include "tests/ui/ProjectFixture.h"
#include "ui/Properties/TPropertiesForm.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/RecentFiles.h"

namespace verdan::test {
namespace {

using platform::Script;

// Tests the export, print, import and properties commands on the small filled crossword of the
// fixture, whose template is called four. Answers, file names and dialog handlers are queued on a
// Script, the menu command is triggered, and then the written files, the state and the messages
// are checked.
class ExportCommands : public FilledCrossword {
protected:
    // The commands that must be enabled together with SaveAs. Importing is left out because it
    // does not need a crossword on screen.
    std::vector<QAction*> Exports() {
        auto& f = form();
        return {f.miExportPdf, f.miExportSvg, f.miPrint, f.miExportIpuz, f.miExportHtml, f.miProperties};
    }
    void ExpectExportsFollowSaveAs() {
        // Compares with SaveAs only, so it does not say whether the commands are on or off; a test
        // that cares checks one of them itself.
        for (QAction* a : Exports())
            EXPECT_EQ(a->isEnabled(), form().SaveAs->isEnabled()) << a->objectName().toStdString();
        EXPECT_TRUE(form().miImportIpuz->isEnabled());
    }
    // Returns the path that was offered to the dialog, whether or not the export succeeded, so
    // callers notice a failure when they read the file.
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

// Every save and export starts in the folder the last of them wrote into,
// every import in the folder of the last import; each says in the status
// bar what it wrote.
TEST_F(ExportCommands, ExportsShareTheirLastFolderImportsTheirsAndEachSaysWhatItWrote) {
    Script script;
    OpenFilled(script);
    auto& f = form();
    std::filesystem::create_directories(dir / "out");
    std::filesystem::create_directories(dir / "in");
    // Evaluated at each call, so it gives the starting folder of the latest file dialog.
    const auto lastFolder = [&] { return script.FileDialogs().back().folder; };
    const QString out = platform::FromPath(dir / "out");
    // SaveAs takes a folder name, and the folder containing it, out, becomes the starting point of
    // the exports that follow.
    script.File(platform::FromPath(dir / "out" / "pictures"));
    f.SaveAs->trigger();
    EXPECT_EQ(f.statusBar()->currentMessage(), "Кроссворд сохранён в папку " + out + "/pictures");
    const struct {
        QAction* command;
        const char* file;
        QString said;
    } exports[] = {
        {f.miExportPdf, "c.pdf", "Записан файл " + out + "/c.pdf"},
        {f.miExportIpuz, "c.ipuz", "Записан файл " + out + "/c.ipuz"},
        {f.miExportHtml, "c.html", "Записан файл " + out + "/c.html"},
        {f.miExport, "project", "Проект записан в папку " + out + "/project"},
    };
    for (const auto& e : exports) {
        script.File(platform::FromPath(dir / "out" / e.file));
        e.command->trigger();
        EXPECT_EQ(lastFolder(), out) << e.file;  // where the pictures went, not Templates
        EXPECT_EQ(f.statusBar()->currentMessage(), e.said);
        // Wiped so that a command that says nothing cannot pass on the message of an earlier one.
        f.statusBar()->clearMessage();
    }
    // Imports keep a folder of their own.
    std::filesystem::copy_file(dir / "out" / "c.ipuz", dir / "in" / "c.ipuz");
    ImportIpuz(dir / "in" / "c.ipuz", script);
    // The first import must not start where the exports went, even though the last export has just
    // used that folder.
    EXPECT_NE(lastFolder(), out);
    script.Answer(true);  // the imported crossword has no pictures yet
    // Only the starting folder of this dialog matters, so it is cancelled once it has been
    // recorded.
    script.Cancel();
    f.miImport->trigger();
    EXPECT_EQ(lastFolder(), platform::FromPath(dir / "in"));
    script.File(platform::FromPath(dir / "out" / "d.svg"));
    // The grid question comes before the file dialog, yet it is queued second: answers of
    // different kinds wait in separate queues, and only the order within one kind counts.
    script.Choose(0);
    f.miExportSvg->trigger();
    EXPECT_EQ(lastFolder(), out);
    EXPECT_EQ(f.statusBar()->currentMessage(), "Записан файл " + out + "/d.svg");
    EXPECT_TRUE(script.AllConsumed());
}

TEST_F(ExportCommands, StandInTheFileMenuAfterSaveAsAndAreOnExactlyWhenItIs) {
    QMenu* file = form().menuBar()->findChild<QMenu*>("N1");
    const QList<QAction*> actions = file->actions();
    const qsizetype saveAs = actions.indexOf(form().SaveAs);
    QStringList captions;
    // Reads the eight entries after SaveAs. The ampersands mark shortcut letters and are dropped;
    // the separator shows up as an empty caption.
    for (qsizetype i = saveAs + 1; i <= saveAs + 8; ++i) captions << actions[i]->text().remove('&');
    EXPECT_EQ(captions, QStringList({"Экспорт в PDF...", "Экспорт в SVG...", "Печать...", "Экспорт в ipuz...",
                                     "Экспорт в HTML...", "Импорт из ipuz...", "", "Свойства кроссворда..."}));

    Script script;
    ExpectExportsFollowSaveAs();  // at start: off
    Open(templateFile, script);
    ExpectExportsFollowSaveAs();  // a template without letters: off
    OpenFilled(script);
    // Needed besides the comparison below, which would also hold if SaveAs and the exports were
    // all off.
    EXPECT_TRUE(form().miExportPdf->isEnabled());
    ExpectExportsFollowSaveAs();
    const auto project = ExportTo("p", script);
    // Marks the pictures as saved, so that loading the game does not stop to ask about them.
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
    // Accepting the preview leads on to the file name, so the printed pages land in a PDF that can
    // be compared with the exported one.
    script.Dialog([](QDialog& preview) { preview.accept(); }).File(platform::FromPath(dir / "printed.pdf"));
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
    // Each letter is an element of its own in the SVG, so a whole word would not be found even in
    // a solved grid. The check that counts looks for the single letter Л of СЛОН, which must be
    // missing here and present in solved.svg.
    EXPECT_EQ(ReadBytes(dir / "blank.svg").find("СЛОН"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir / "blank.svg").find(">Л<"), std::string::npos);
    EXPECT_NE(ReadBytes(dir / "solved.svg").find(">Л<"), std::string::npos);
    EXPECT_EQ(script.Texts(), QStringList({"Какую сетку записать в SVG?", "Какую сетку записать в SVG?"}));

    // The newer Script answers from here on. -1 stands for the cancelled choice, and no file is
    // queued for the dialog that must not appear.
    Script cancel;
    cancel.Choose(-1);
    form().miExportSvg->trigger();  // no file dialog after "Отмена"
    cancel.Dialog([](QDialog& preview) { preview.reject(); });
    form().miPrint->trigger();
    EXPECT_TRUE(cancel.AllConsumed());
}

// "Печать..." shows the pages in the preview first; closing it prints nothing.
TEST_F(ExportCommands, PrintShowsEveryPageInThePreviewFirst) {
    Script script;
    OpenFilled(script);
    int pages = 0;
    QString title;
    script.Dialog([&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // Lays the pages out now; without it the count could depend on whether the preview had
        // been painted yet.
        preview->updatePreview();
        pages = preview->pageCount();
        title = dialog.windowTitle();
        dialog.reject();
    });
    form().miPrint->trigger();
    EXPECT_TRUE(script.AllConsumed());
    EXPECT_EQ(pages, 2);  // the grid with its clues, the solution
    EXPECT_EQ(title, "Просмотр печати");
    EXPECT_TRUE(script.Messages().empty());
}

// Every export of a crossword with slots that have no word asks first; "Нет" writes nothing.
TEST_F(ExportCommands, ExportsOfACrosswordWithSlotsWithoutWordsAskFirst) {
    Script script;
    OpenFilled(script);
    form().crossword.SetClueLine(2, Cp("3. *???*"));
    const QString question = "В кроссворде 1 слов без ответа. Экспортировать так?";
    for (QAction* action :
         {form().miExportPdf, form().miExportSvg, form().miPrint, form().miExportIpuz, form().miExportHtml}) {
        SCOPED_TRACE(action->objectName().toStdString());
        // A fresh Script for each command takes over from the outer one, so every command must ask
        // exactly once by itself. With no file queued, a file dialog after the refusal would have
        // no answer.
        Script no;
        no.Answer(false);
        action->trigger();
        EXPECT_EQ(no.Texts(), QStringList{question});
        EXPECT_TRUE(no.AllConsumed());
    }
    script.Answer(true).File(platform::FromPath(dir / "c.html"));
    form().miExportHtml->trigger();
    EXPECT_TRUE(std::filesystem::exists(dir / "c.html"));
    // Just one question, from the confirmed export: those of the loop went to the inner scripts.
    EXPECT_EQ(script.Texts(), QStringList{question});
}

TEST_F(ExportCommands, TheWebPageIsWrittenFromTheCrosswordOnScreen) {
    Script script;
    OpenFilled(script);
    script.File(platform::FromPath(dir / "c.html"));
    form().miExportHtml->trigger();
    const std::string page = ReadBytes(dir / "c.html");
    // No title has been given, so the name of the template is used.
    EXPECT_NE(page.find("<title>four</title>"), std::string::npos);
    EXPECT_NE(page.find("\"clue\":\"Животное\""), std::string::npos);
    // The page has to work without showing its solution, so the answer must not stand in it as
    // plain text.
    EXPECT_EQ(page.find("СЛОН"), std::string::npos);
    EXPECT_TRUE(script.Messages().empty());
}

// The properties given in the dialog head the pages and go into every file
// and into the project, which gives them back on import; a template opened
// afterwards has none.
TEST_F(ExportCommands, PropertiesHeadTheExportsAndStayWithTheProject) {
    Script script;
    OpenFilled(script);
    script.Dialog([](QDialog& dialog) {
        // The cast is to a reference, so any other dialog appearing here throws instead of being
        // used through a null pointer.
        auto& form = dynamic_cast<TPropertiesForm&>(dialog);
        EXPECT_EQ(form.eTitle->text(), "");
        // The field stays empty and shows the template name only as a hint, so the default is not
        // mistaken for a title the user typed.
        EXPECT_EQ(form.eTitle->placeholderText(), "four");
        // The blanks around the title must be gone from the stored properties, as the comparison
        // with given shows.
        form.eTitle->setText("  Кроссворд недели ");
        form.eAuthor->setText("И. Петров");
        form.eCopyright->setText("© 2027 И. Петров");
        form.accept();
    });
    form().miProperties->trigger();
    const CrosswordProperties given{"Кроссворд недели", "И. Петров", "© 2027 И. Петров"};
    EXPECT_EQ(form().crossword.Properties(), given);

    script.File(platform::FromPath(dir / "c.pdf"));
    form().miExportPdf->trigger();
    // The page begins with the title and the author; the 1 after them is the first number in the
    // grid.
    EXPECT_TRUE(PdfText(dir / "c.pdf", 1, 1).starts_with("Кроссворд недели И. Петров 1 "));
    // Reads the file back through the importer, so writing and reading of the properties are
    // checked together.
    EXPECT_EQ(ReadIpuz(ExportIpuz("c.ipuz", script), ReadDefLines("Def.txt")).properties, given);
    const auto project = ExportTo("p", script);
    EXPECT_EQ(ReadProjectProperties(project.parent_path(), "four"), given);

    form().mode.PicturesSaved();
    Open(templateFile, script);
    EXPECT_EQ(form().crossword.Properties(), (CrosswordProperties{"four", "", ""}));
    script.File(platform::FromPath(project));
    form().miImport->trigger();
    EXPECT_EQ(form().crossword.Properties(), given);
    // A project that has just been read equals its files, so there is nothing to rewrite.
    EXPECT_FALSE(form().miReWrite->isEnabled());
    // A change of the imported project's properties is a change to rewrite;
    // a cancelled dialog changes nothing.
    script.Dialog([](QDialog& dialog) { dialog.reject(); });
    form().miProperties->trigger();
    EXPECT_FALSE(form().miReWrite->isEnabled());
    script.Dialog([](QDialog& dialog) {
        auto& form = dynamic_cast<TPropertiesForm&>(dialog);
        EXPECT_EQ(form.eAuthor->text(), "И. Петров");
        // Only the author is emptied. An empty field must replace the stored value on rewriting,
        // not leave the old one in the project.
        form.eAuthor->clear();
        form.accept();
    });
    form().miProperties->trigger();
    EXPECT_TRUE(form().miReWrite->isEnabled());
    form().miReWrite->trigger();
    EXPECT_EQ(ReadProjectProperties(project.parent_path(), "four").author, "");
    EXPECT_TRUE(script.AllConsumed());
    EXPECT_TRUE(script.Messages().empty()) << script.Texts().join("|").toStdString();
}

TEST_F(ExportCommands, AnIpuzExportImportsBackAsTheSameCrosswordWithItsTemplateBesideIt) {
    Script script;
    OpenFilled(script);
    // Column 2 of row 3 is the Е of РЕКА, so the row must come back as "Р КА" with the blank in
    // its place.
    state().grid.GridChars[2][3] = ' ';  // a cell without a letter travels as ""
    form().display->ShowLetters();
    const auto ipuz = ExportIpuz("four.ipuz", script);
    form().mode.PicturesSaved();
    // Replaces the crossword with another one, so everything checked after the import must have
    // come from the file.
    Open(dir.Write("Templates/other.shab", "2\r\n22\t1\t"), script);

    ImportIpuz(ipuz, script);
    const auto shab = dir / "four.shab";
    // The import writes the template next to the ipuz file under the same base name, and it must
    // match the original byte for byte.
    EXPECT_EQ(ReadBytes(shab), kFourByFour);
    EXPECT_EQ(state().TemplateFile, shab);
    EXPECT_TRUE(state().ProjectFile.empty());
    EXPECT_EQ(GridRow(1), Cp("СЛОН"));
    EXPECT_EQ(GridRow(3), Cp("Р КА"));
    // Looks at the letter drawn on screen, which could be stale even when the grid in state() is
    // right.
    EXPECT_EQ(Caption(1, 3), Letter("Р"));
    EXPECT_EQ(form().crossword.ClueLines(), Clues());
    EXPECT_EQ(state().HorizClueCount, 2);
    EXPECT_EQ(form().StatusPanels[1]->text(), "four.ipuz");
    auto& f = form();
    for (QAction* on : {f.New, f.Save, f.SaveAs, f.EditRecord, f.miExport, f.miExportIpuz})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    for (QAction* off : {f.Build, f.miReWrite, f.miTestGame, f.miSaveResult})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    // An unsaved change alone must not enable rewriting: it also takes a project, and ProjectFile
    // is still empty.
    f.crossword.MarkChanged();
    EXPECT_FALSE(f.miReWrite->isEnabled());  // no project yet to write back into
    // The list of recent files gets the ipuz file the user chose, not the template made from it.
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
    // four.shab exists by now, but with the same contents, so it can be used without asking. A
    // different template under that name does bring up a question.
    ImportIpuz(ipuz, script);
    EXPECT_TRUE(script.Messages().empty()) << script.Texts().join("|").toStdString();
}

TEST_F(ExportCommands, AnImportThatRepairsAQuestionSaysSo) {
    Script script;
    OpenFilled(script);
    const auto ipuz = ExportIpuz("four.ipuz", script);
    form().mode.PicturesSaved();
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(ReadBytes(ipuz))).object();
    QJsonObject clues = root["clues"].toObject();
    QJsonArray across = clues["Across"].toArray();
    // Keeps the clue number and empties its question. The Qt JSON getters return copies, so the
    // change has to be put back level by level: into Across, then clues, then root.
    across[0] = QJsonArray{across[0].toArray()[0], ""};
    clues["Across"] = across;
    root["clues"] = clues;
    dir.Write("four.ipuz", QJsonDocument(root).toJson().toStdString());

    ImportIpuz(ipuz, script);
    EXPECT_EQ(script.Texts(), QStringList{"В файле " + platform::FromPath(ipuz) +
                                          " нет вопросов к словам: 1 по горизонтали.\rВместо них стоит «???»: "
                                          "впишите вопросы в редакторе записей."});
    // The import succeeds in spite of the missing question, so the user is informed and not shown
    // an error.
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(form().crossword.ClueLines()[1], Cp("1. *???*"));
}

TEST_F(ExportCommands, ImportAsksBeforeReplacingAnotherTemplateOfTheSameName) {
    Script script;
    OpenFilled(script);
    const auto ipuz = ExportIpuz("four.ipuz", script);
    form().mode.PicturesSaved();
    // A different, smaller template already has the name that the import of four.ipuz would write
    // to.
    const auto shab = dir.Write("four.shab", "2\r\n22\t1\t");
    const QString question = "Файл шаблона " + platform::FromPath(shab) +
                             " уже существует.\rЗаменить его шаблоном импортируемого кроссворда?";

    // Makes the grid on screen differ from the file, which still has С in this cell. After the
    // refusal Ш must still stand here; after the second import СЛОН must be back.
    state().grid.GridChars[1][1] = Cp("Ш")[0];
    script.Answer(false);
    ImportIpuz(ipuz, script);
    EXPECT_EQ(script.Texts(), QStringList{question});
    EXPECT_EQ(ReadBytes(shab), "2\r\n22\t1\t");
    // Refusing to replace the template cancels the entire import, so the open template stays the
    // old one too.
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
    // The file has no grid and no clues either, so the 41 × 1 in the message shows that the size
    // is what it is refused for.
    const auto bad =
        dir.Write("bad.ipuz", R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 41, "height": 1}})");
    ImportIpuz(bad, script);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(script.Texts()[0].startsWith("Файл " + platform::FromPath(bad) + " нельзя импортировать"));
    EXPECT_TRUE(script.Texts()[0].contains("41 × 1"));
    // The refusal comes before anything is written, so no template may be left beside the bad
    // file.
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.shab"));
    EXPECT_EQ(GridRow(1), Cp("СЛОН"));
    EXPECT_EQ(form().crossword.ClueLines(), Clues());
    EXPECT_EQ(state().TemplateFile, templateFile);
}

TEST_F(ExportCommands, ImportAsksTheQuestionsOfAnImportFirst) {
    Script script;
    OpenFilled(script);
    // PicturesSaved() is deliberately not called before this: the filled crossword still has
    // unsaved pictures, and that is what brings up the question.
    ExpectQuestionsInOrder(form().miImportIpuz,
                           {"Шаблон не был сохранен в битовые образы.\r   Подтверждаете импортирование файла?"});
}

}  // namespace
}  // namespace verdan::test
