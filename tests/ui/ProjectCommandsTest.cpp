#include <QToolButton>

#include "tests/ui/ProjectFixture.h"

namespace verdan::test {
namespace {

using platform::Script;

class ProjectCommands : public FilledCrossword {};

TEST_F(ProjectCommands, ExportThenImportGivesTheSameCrosswordAndTheImportState) {
    Script script;
    OpenFilled(script);
    const auto project = ExportTo("proj", script);
    EXPECT_EQ(ReadBytes(project),
              Cp(templateFile.string()) + "\r\nFalse\r\n" + Cp(" С Л О Н\r\n О 0 К 0\r\n Р Е К А\r\n Т 0 О 0"));
    EXPECT_EQ(ReadBytes(dir / "proj" / kClueFileName), JoinLines(Clues(), true));
    EXPECT_TRUE(state().ProjectFile.empty());

    form().mode.PicturesSaved();
    Open(dir.Write("Templates/other.shab", "2\r\n22\t1\t"), script);
    form().crossword.SetPicturesUnsaved(true);  // pictures of the other crossword unsaved
    script.Answer(true).File(platform::FromPath(project));
    form().miImport->trigger();

    EXPECT_EQ(script.Texts(),
              QStringList{"Шаблон не был сохранен в битовые образы.\r   Подтверждаете импортирование файла?"});
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(GridRow(y), Cp(kFourRows[y - 1])) << y;
    EXPECT_EQ(Caption(2, 3), Letter("Е"));
    EXPECT_EQ(form().crossword.ClueLines(), Clues());
    EXPECT_EQ(state().ProjectFile, project);
    EXPECT_EQ(state().TemplateFile, templateFile);
    EXPECT_TRUE(state().Filled);
    EXPECT_EQ(state().HorizClueCount, 2);
    EXPECT_EQ(state().slotList.SlotCount, 5);
    EXPECT_TRUE(state().SaveDir.empty());
    EXPECT_EQ(form().StatusPanels[1]->text(), "Main.cpr");
    EXPECT_FALSE(form().display->CurtainPanel);
    EXPECT_TRUE(form().display->NumberButtons[1][1]->isEnabled());
    auto& f = form();
    for (QAction* on : {f.New, f.Save, f.SaveAs, f.EditRecord, f.miExport})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    for (QAction* off : {f.Build, f.miReWrite, f.miTestGame, f.miSaveResult})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
}

TEST_F(ProjectCommands, AFillExportedAndImportedComesBackWhole) {
    Script script;
    Open(dir / "Templates/Квадрат 9x9.shab", script);
    form().BuildClick();
    const Grid filled = state().grid;
    const auto clues = form().crossword.ClueLines();
    const auto project = ExportTo("fill", script);
    form().mode.PicturesSaved();
    form().NewClick();

    script.File(platform::FromPath(project));
    form().miImport->trigger();
    for (int y = 0; y <= kMaxGrid; ++y)
        for (int x = 0; x <= kMaxGrid; ++x)
            ASSERT_EQ(state().grid.GridChars[x][y], filled.GridChars[x][y]) << x << "," << y;
    EXPECT_EQ(form().crossword.ClueLines(), clues);
    EXPECT_EQ(state().HorizClueCount, CountHorizontalStarts(filled));
}

TEST_F(ProjectCommands, UnfilledCellsTravelAsAtAndComeBackEmpty) {
    Script script;
    OpenFilled(script);
    state().grid.GridChars[2][3] = ' ';
    const auto project = ExportTo("holes", script);
    EXPECT_NE(ReadBytes(project).find(Cp(" Р @ К А")), std::string::npos);
    form().mode.PicturesSaved();

    script.File(platform::FromPath(project));
    form().miImport->trigger();
    EXPECT_EQ(state().grid.GridChars[2][3], ' ');
    EXPECT_TRUE(Caption(2, 3).isEmpty());
}

TEST_F(ProjectCommands, ExportAsksEachTimeUntilAProjectIsImportedThenWritesSilently) {
    Script script;
    OpenFilled(script);
    ExportTo("a", script);
    const auto project = ExportTo("b", script);
    EXPECT_TRUE(script.AllConsumed());

    form().mode.PicturesSaved();
    script.File(platform::FromPath(project));
    form().miImport->trigger();
    EXPECT_FALSE(form().miReWrite->isEnabled());  // nothing changed yet

    state().grid.GridChars[1][1] = Cp("Ш")[0];
    form().crossword.MarkChanged();
    EXPECT_TRUE(form().miReWrite->isEnabled());
    form().miExport->trigger();  // no dialog: an unexpected one fails the test
    EXPECT_NE(ReadBytes(project).find(Cp(" Ш Л О Н")), std::string::npos);
    EXPECT_TRUE(form().miReWrite->isEnabled());

    state().grid.GridChars[1][1] = Cp("Щ")[0];
    form().miReWrite->trigger();
    EXPECT_NE(ReadBytes(project).find(Cp(" Щ Л О Н")), std::string::npos);
    EXPECT_FALSE(form().miReWrite->isEnabled());
    EXPECT_TRUE(script.Messages().empty()) << script.Texts().join("|").toStdString();
}

TEST_F(ProjectCommands, FailedRewriteShowsTheMessageAndStaysEnabled) {
    Script script;
    OpenFilled(script);
    const auto project = ExportTo("p", script);
    form().mode.PicturesSaved();
    script.File(platform::FromPath(project));
    form().miImport->trigger();
    form().crossword.MarkChanged();
    std::filesystem::remove_all(dir / "p");

    form().miReWrite->trigger();
    EXPECT_EQ(script.Texts(),
              QStringList{"         Не удалось експортировать файл!\rВозможно у Вас недостаточно прав доступа?"});
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(form().miReWrite->isEnabled());
}

TEST_F(ProjectCommands, AnExportThatCannotWriteBothFilesKeepsTheOldProject) {
    Script script;
    OpenFilled(script);
    const auto project = ExportTo("p", script);
    const std::string before = ReadBytes(project);
    std::filesystem::remove(dir / "p" / kClueFileName);
    std::filesystem::create_directory(dir / "p" / kClueFileName);
    state().grid.GridChars[1][1] = Cp("Ш")[0];
    ExportTo("p", script);
    EXPECT_EQ(script.Texts(),
              QStringList{"         Не удалось експортировать файл!\rВозможно у Вас недостаточно прав доступа?"});
    EXPECT_EQ(ReadBytes(project), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "p"), {}), 2);
}

TEST_F(ProjectCommands, ExportRefusesATemplatePathOutsideCp1251) {
    Script script;
    templateFile = dir.Write("Templates/日本.shab", kFourByFour);
    OpenFilled(script);
    ExportTo("x", script);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_TRUE(script.Texts()[0].contains("Windows-1251"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x" / kProjectFileName));
}

TEST_F(ProjectCommands, ImportAsksItsQuestionsInOrderAndNoOrCancelChangesNothing) {
    Script script;
    OpenFilled(script);
    ExportTo("p", script);
    auto& f = form();
    f.crossword.SetGameUnsaved(true);
    f.crossword.SetProjectUnsaved(true);
    const QStringList questions = {
        "Шаблон не был сохранен в битовые образы.\r   Подтверждаете импортирование файла?",
        "  Текущая игра не была сохранена.\rПодтверждаете импортирование файла?",
        "Текущий импортированный файл не был сохранен.\r   Подтверждаете нового импортирование файла?"};
    ExpectQuestionsInOrder(f.miImport, questions);
    Script cancel;
    cancel.Answer(true).Answer(true).Answer(true).Cancel();
    f.miImport->trigger();
    EXPECT_TRUE(cancel.AllConsumed());
    EXPECT_TRUE(state().ProjectFile.empty());
    EXPECT_TRUE(f.Save->isEnabled());
    EXPECT_TRUE(f.miSaveResult->isEnabled());
    EXPECT_EQ(f.crossword.ClueLines(), Clues());
}

TEST_F(ProjectCommands, RefusedProjectsLeaveTheCrosswordOnScreen) {
    Script script;
    OpenFilled(script);
    const auto good = ExportTo("good", script);
    const std::string head = Cp(templateFile.string()) + "\r\nFalse\r\n";
    const struct {
        const char* name;
        std::string bytes;
        bool clues;
        const char* expected;
    } cases[] = {
        {"short row", head + Cp(" С Л О Н\r\n О 0 К\r\n Р Е К А\r\n Т 0 О 0"), true, "меньше клеток"},
        {"fewer rows", head + Cp(" С Л О Н\r\n О 0 К 0"), true, "строк клеток"},
        {"other template", head + Cp(" С Л О Н\r\n О Б К 0\r\n Р Е К А\r\n Т 0 О 0"), true, "не подходит к шаблону"},
        {"template moved", Cp((dir / "gone.shab").string()) + "\r\nFalse\r\n", true, "не найден"},
        {"no clue file", ReadBytes(good), false, "Question.rtf"},
        {"empty first line", "\r\nTrue", true, "нет пути к шаблону"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "bad");
        const auto file = dir.Write("bad/Main.cpr", c.bytes);
        if (c.clues) dir.Write("bad/Question.rtf", "x");
        for (QAction* load : {form().miImport, form().miLoadGame}) {
            Script attempt;
            attempt.Answer(true).File(platform::FromPath(file));
            load->trigger();
            ASSERT_EQ(attempt.Messages().size(), 2u);
            EXPECT_EQ(attempt.Messages()[1].kind, platform::MessageKind::Error);
            EXPECT_TRUE(attempt.Texts()[1].contains(c.expected)) << attempt.Texts()[1].toStdString();
            EXPECT_EQ(GridRow(1), Cp("СЛОН"));
            EXPECT_EQ(Caption(1, 1), Letter("С"));
            EXPECT_EQ(form().crossword.ClueLines(), Clues());
            EXPECT_TRUE(state().GameFile.empty());
            EXPECT_TRUE(state().ProjectFile.empty());
            EXPECT_FALSE(form().display->CurtainPanel);
            EXPECT_TRUE(form().Save->isEnabled());
            EXPECT_FALSE(form().miTestGame->isEnabled());
        }
    }
}

}  // namespace
}  // namespace verdan::test
