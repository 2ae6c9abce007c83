#include <QAction>
#include <QMenu>

#include "tests/ui/ProjectFixture.h"
#include "ui/Verdan/RecentFiles.h"

namespace verdan::test {
namespace {

using platform::Script;

class RecentFiles : public FilledCrossword {
protected:
    RecentFilesMenu& menu() { return *form().RecentFiles; }
    // The entries as the menu shows them when it opens.
    QList<QAction*> Entries() {
        emit menu().aboutToShow();
        return menu().actions();
    }
    QAction* EntryOf(const std::filesystem::path& file) {
        for (QAction* entry : Entries())
            if (entry->toolTip().startsWith(platform::FromPath(file))) return entry;
        return nullptr;
    }
    QString Path(const std::filesystem::path& file) { return platform::FromPath(file); }
    // A filled crossword whose pictures count as saved, so that loading another asks nothing.
    void OpenFilledSaved(Script& script) {
        OpenFilled(script);
        form().mode.PicturesSaved();
    }
};

TEST_F(RecentFiles, OpenedTemplatesAndImportedProjectsNewestFirstAtMostEight) {
    Script script;
    EXPECT_EQ(Entries().size(), 1);
    EXPECT_FALSE(Entries()[0]->isEnabled());  // "Список пуст"
    OpenFilledSaved(script);
    const auto project = ExportTo("proj", script);
    std::vector<std::filesystem::path> templates;
    for (int i = 1; i <= 8; ++i) {
        templates.push_back(dir.Write("many/t" + std::to_string(i) + ".shab", kFourByFour));
        Open(templates.back(), script);
    }
    script.File(Path(project));
    form().miImport->trigger();
    form().mode.PicturesSaved();
    Open(templates[2], script);  // again: moves to the top

    const QStringList expected = {Path(templates[2]), Path(project),      Path(templates[7]), Path(templates[6]),
                                  Path(templates[5]), Path(templates[4]), Path(templates[3]), Path(templates[1])};
    EXPECT_EQ(menu().Files(), expected);
    ASSERT_EQ(Entries().size(), 8);
    EXPECT_EQ(Entries()[0]->text(), "&1 t3.shab — " + Path(dir / "many"));
    EXPECT_EQ(Entries()[1]->text(), "&2 Main.cpr — " + Path(dir / "proj"));

    Restart();
    EXPECT_EQ(form().RecentFiles->Files(), expected);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RecentFiles, ChoosingATemplateOpensItAndAProjectImportsIt) {
    Script script;
    OpenFilledSaved(script);
    const auto project = ExportTo("proj", script);
    const auto other = dir.Write("other.shab", "2\r\n22\t1\t\r\n0\t0\t");
    Open(other, script);
    script.File(Path(project));
    form().miImport->trigger();
    form().mode.PicturesSaved();

    EntryOf(other)->trigger();
    EXPECT_EQ(state().TemplateFile, other);
    EXPECT_TRUE(state().TemplateToOpen.empty());
    EXPECT_EQ(state().grid.GridWidth, 2);
    EXPECT_TRUE(state().ProjectFile.empty());

    EntryOf(project)->trigger();
    EXPECT_EQ(state().ProjectFile, project);
    EXPECT_EQ(state().grid.GridWidth, 4);
    EXPECT_TRUE(form().miExport->isEnabled());
    EXPECT_EQ(menu().Files().front(), Path(project));
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_TRUE(script.AllConsumed());
}

TEST_F(RecentFiles, ChoosingAsksTheDiscardQuestionsOfItsCommand) {
    Script script;
    const auto other = dir.Write("other.shab", "2\r\n22\t1\t\r\n0\t0\t");
    Open(other, script);
    OpenFilled(script);  // "Сохранить" is on: the pictures are unsaved
    script.Answer(false);
    EntryOf(other)->trigger();
    EXPECT_EQ(script.Texts(),
              QStringList{"Шаблон не был сохранен в битовые образы.\r  Подтверждаете загрузку нового шаблона?"});
    EXPECT_EQ(state().TemplateFile, templateFile);
    EXPECT_TRUE(state().TemplateToOpen.empty());
}

TEST_F(RecentFiles, AMissingFileIsGreyedAndTakenOffWhenChosen) {
    Script script;
    const auto gone = dir.Write("gone.shab", kFourByFour);
    Open(gone, script);
    OpenFilledSaved(script);
    std::filesystem::remove(gone);

    EXPECT_FALSE(menu().IsMissing(EntryOf(templateFile)));
    QAction* entry = EntryOf(gone);  // each opening of the menu makes new entries
    ASSERT_TRUE(entry);
    EXPECT_TRUE(menu().IsMissing(entry));
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();

    EXPECT_EQ(script.Texts(), QStringList{"Файл " + Path(gone) + " не найден.\rОн убран из списка последних файлов."});
    EXPECT_EQ(menu().Files(), QStringList{Path(templateFile)});
    EXPECT_EQ(Entries().size(), 1);
    EXPECT_EQ(state().TemplateFile, templateFile);  // the crossword on screen stays
    EXPECT_TRUE(state().Filled);
}

TEST_F(RecentFiles, AFailedLoadIsNotListed) {
    Script script;
    const auto broken = dir.Write("broken.shab", "x\r\n");
    Open(broken, script);
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_TRUE(menu().Files().isEmpty());
}

}  // namespace
}  // namespace verdan::test
