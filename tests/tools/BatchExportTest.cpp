// verdan-batch writing PDF, SVG and ipuz: beside the fill's files, and from
// a project folder with convert.
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "core/ClueList.h"
#include "core/CrosswordProperties.h"
#include "core/Project.h"
#include "core/SlotClues.h"
#include "core/TextFile.h"
#include "exchange/Ipuz.h"
#include "tests/support/BatchTool.h"
#include "tests/support/Poppler.h"
#include "tests/support/TempDir.h"

namespace verdan::test {
namespace {

namespace fs = std::filesystem;

fs::path ToolDir() { return fs::path(VERDAN_BATCH_EXE).parent_path(); }
fs::path Classic() { return ToolDir() / "Templates" / "Классический 15x15.shab"; }

bool IsWellFormedSvg(const fs::path& svg) {
    QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(svg)));
    bool root = false;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("svg")) root = true;
    return root && !xml.hasError();
}

class BatchExport : public ::testing::Test {
protected:
    // The fill of the example: the four files and the three others in `out`.
    ToolRun FillClassic(const fs::path& out) {
        return RunBatchTool({"fill", Arg(Classic()), "--seed", "1", "--out", Arg(out), "--pdf", Arg(out / "c.pdf"),
                             "--svg", Arg(out / "c.svg"), "--ipuz", Arg(out / "c.ipuz")});
    }
    TempDir dir;
};

TEST_F(BatchExport, FillWritesAPdfAnSvgAndAnIpuzThatAgreeWithTheProject) {
    const fs::path out = dir / "out";
    const ToolRun run = FillClassic(out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("Заполнено ")) << run.out;

    const LoadedProject project = ReadProject(out / kProjectFileName);
    Grid grid = project.grid;
    PlaceProjectLetters(project.cells, grid);

    EXPECT_EQ(PdfPageCount(out / "c.pdf"), 2);
    EXPECT_TRUE(IsA4(out / "c.pdf"));
    ExpectFontsEmbedded(out / "c.pdf");
    ExpectEveryClue(PdfText(out / "c.pdf"), CluesOfSlots(grid, project.clues));

    EXPECT_TRUE(IsWellFormedSvg(out / "c.svg"));

    const IpuzCrossword ipuz = ReadIpuz(out / "c.ipuz", ReadDefLines(ToolDir() / "Def.txt"));
    EXPECT_EQ(ipuz.templateText, ReadBytes(Classic()));
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x)
            ASSERT_EQ(ipuz.cells[x][y].Solution, project.cells[x][y].Solution) << x << "," << y;
    EXPECT_EQ(ipuz.clues, project.clues);
    EXPECT_EQ(ipuz.clues, SplitLines(ReadBytes(out / kClueFileName)));
}

TEST_F(BatchExport, ConvertWritesTheSameFilesFromAnExportedProject) {
    const fs::path out = dir / "out";
    ASSERT_EQ(FillClassic(out).exitCode, 0);
    const ToolRun run = RunBatchTool({"convert", Arg(out), "--ipuz", Arg(dir / "x.ipuz"), "--pdf", Arg(dir / "x.pdf"),
                                      "--svg", Arg(dir / "x.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Записаны файлы: " + DisplayPath(dir / "x.pdf") + ", " + DisplayPath(dir / "x.svg") + ", " +
                           DisplayPath(dir / "x.ipuz") + "\n");
    EXPECT_EQ(ReadBytes(dir / "x.ipuz"), ReadBytes(out / "c.ipuz"));
    EXPECT_EQ(ReadBytes(dir / "x.svg"), ReadBytes(out / "c.svg"));
    EXPECT_EQ(PdfText(dir / "x.pdf"), PdfText(out / "c.pdf"));
}

// What --title, --author and --copyright say heads the pages, goes into
// the ipuz and the web page, and stays with the project for convert, where
// the command line may say otherwise again.
TEST_F(BatchExport, TitleAuthorAndCopyrightGoIntoEveryFileAndStayWithTheProject) {
    const fs::path out = dir / "out";
    const ToolRun fill = RunBatchTool({"fill", Arg(Classic()), "--seed", "1", "--out", Arg(out), "--title",
                                       "Кроссворд недели", "--author", "И. Петров", "--copyright=© 2027 И. Петров",
                                       "--pdf", Arg(dir / "c.pdf"), "--html", Arg(dir / "c.html")});
    ASSERT_EQ(fill.exitCode, 0) << fill.err;
    EXPECT_TRUE(PdfText(dir / "c.pdf", 1, 1).starts_with("Кроссворд недели И. Петров 1 "));
    EXPECT_NE(PdfText(dir / "c.pdf", 1, 1).find("© 2027 И. Петров"), std::string::npos);
    EXPECT_NE(ReadBytes(dir / "c.html").find("<title>Кроссворд недели</title>"), std::string::npos);
    EXPECT_EQ(ReadBytes(out / kPropertiesFileName),
              "title=Кроссворд недели\r\nauthor=И. Петров\r\ncopyright=© 2027 И. Петров\r\n");

    const auto defLines = ReadDefLines(ToolDir() / "Def.txt");
    ASSERT_EQ(RunBatchTool({"convert", Arg(out), "--ipuz", Arg(dir / "kept.ipuz")}).exitCode, 0);
    EXPECT_EQ(ReadIpuz(dir / "kept.ipuz", defLines).properties,
              (CrosswordProperties{"Кроссворд недели", "И. Петров", "© 2027 И. Петров"}));
    ASSERT_EQ(RunBatchTool({"convert", Arg(out), "--ipuz", Arg(dir / "new.ipuz"), "--title", "Другой", "--author", ""})
                  .exitCode,
              0);
    EXPECT_EQ(ReadIpuz(dir / "new.ipuz", defLines).properties, (CrosswordProperties{"Другой", "", "© 2027 И. Петров"}));

    // Only what was given is kept: the title stays the template's name.
    ASSERT_EQ(RunBatchTool({"fill", Arg(Classic()), "--out", Arg(dir / "only"), "--author", "А"}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir / "only" / kPropertiesFileName), "title=\r\nauthor=А\r\ncopyright=\r\n");
}

TEST_F(BatchExport, AFailedOutputWritesNoneOfTheFiles) {
    const fs::path out = dir / "out";
    const ToolRun fill = RunBatchTool({"fill", Arg(Classic()), "--seed", "1", "--out", Arg(out), "--ipuz",
                                       Arg(dir / "missing" / "c.ipuz"), "--pdf", Arg(out / "c.pdf")});
    EXPECT_EQ(fill.exitCode, 1);
    EXPECT_NE(fill.err.find("c.ipuz"), std::string::npos) << fill.err;
    EXPECT_FALSE(fs::exists(out));  // the folder made for the output goes again

    const ToolRun twice = RunBatchTool({"fill", Arg(Classic()), "--out", Arg(out), "--pdf", Arg(out / "Main.cpr")});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_NE(twice.err.find("указан дважды"), std::string::npos) << twice.err;
    EXPECT_FALSE(fs::exists(out));

    const ToolRun noProject = RunBatchTool({"convert", Arg(dir.path()), "--pdf", Arg(dir / "x.pdf")});
    EXPECT_EQ(noProject.exitCode, 1);
    EXPECT_NE(noProject.err.find("Main.cpr"), std::string::npos) << noProject.err;
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

TEST_F(BatchExport, UsageErrorsExitWithTwo) {
    const QString t = Arg(Classic());
    const QStringList usageErrors[] = {
        {"convert"},                                 // no folder
        {"convert", Arg(dir.path())},                // nothing to write
        {"convert", Arg(dir.path()), "--seed", "1"},  // a fill option
        {"convert", Arg(dir.path()), "--pdf"},
        {"fill", t, "--svg", ""},
        {"info", t, "--ipuz", "x.ipuz"},
        {"info", t, "--title", "Т"},
        {"fill", t, "--author", "две\nстроки"},
        {"convert", Arg(dir.path()), "--html"},
    };
    for (const QStringList& arguments : usageErrors) {
        const ToolRun run = RunBatchTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(run.err.find("Использование:"), std::string::npos) << run.err;
    }
    const ToolRun help = RunBatchTool({"--help"});
    for (const char* expected : {"verdan-batch convert ПАПКА", "--pdf ФАЙЛ", "--svg ФАЙЛ", "--ipuz ФАЙЛ", "--html ФАЙЛ", "--title ТЕКСТ"})
        EXPECT_NE(help.out.find(expected), std::string::npos) << expected;
}

}  // namespace
}  // namespace verdan::test
