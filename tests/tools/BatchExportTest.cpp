// verdan-batch writing PDF, SVG and ipuz: beside the fill's files, and from
// a project folder with convert; and importing an ipuz into a project.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>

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

std::vector<std::string> FolderFileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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
    // The same filled whole, with its ipuz only.
    ToolRun FillClassicWhole(const fs::path& out) {
        return RunBatchTool(
            {"fill", Arg(Classic()), "--complete", "--seed", "1", "--out", Arg(out), "--ipuz", Arg(out / "c.ipuz")});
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
    const ToolRun run = RunBatchTool(
        {"convert", Arg(out), "--ipuz", Arg(dir / "x.ipuz"), "--pdf", Arg(dir / "x.pdf"), "--svg", Arg(dir / "x.svg")});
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

    // The same file under another name: through a link to its folder, a link to it, a second hard link.
    fs::create_directories(dir / "real");
    fs::create_directory_symlink("real", dir / "lnk");
    for (const fs::path& other : {dir / "lnk" / "Main.cpr", dir / "lnk" / ".." / "real" / "Main.cpr"}) {
        const ToolRun linked = RunBatchTool({"fill", Arg(Classic()), "--out", Arg(dir / "real"), "--pdf", Arg(other)});
        EXPECT_EQ(linked.exitCode, 1) << other;
        EXPECT_NE(linked.err.find("указан дважды"), std::string::npos) << linked.err;
        EXPECT_TRUE(fs::is_empty(dir / "real"));
    }
    dir.Write("real/Main.cpr", "old");
    fs::create_hard_link(dir / "real/Main.cpr", dir / "hard.pdf");
    fs::create_symlink(dir / "real/Main.cpr", dir / "soft.pdf");
    for (const char* other : {"hard.pdf", "soft.pdf"}) {
        const ToolRun linked =
            RunBatchTool({"fill", Arg(Classic()), "--out", Arg(dir / "real"), "--pdf", Arg(dir / other)});
        EXPECT_EQ(linked.exitCode, 1) << other;
        EXPECT_EQ(ReadBytes(dir / "real/Main.cpr"), "old");
    }

    const ToolRun noProject = RunBatchTool({"convert", Arg(dir.path()), "--pdf", Arg(dir / "x.pdf")});
    EXPECT_EQ(noProject.exitCode, 1);
    EXPECT_NE(noProject.err.find("Main.cpr"), std::string::npos) << noProject.err;
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

// The fill's ipuz imported into a folder: the template and a project whose
// letters and clue list are those of the fill, which convert then reads.
TEST_F(BatchExport, ImportWritesTheTemplateAndAProjectOfTheCrossword) {
    const fs::path out = dir / "out";
    ASSERT_EQ(FillClassicWhole(out).exitCode, 0);
    const fs::path imported = dir / "imported" / "deeper";
    const ToolRun run = RunBatchTool({"import", Arg(out / "c.ipuz"), "--out", Arg(imported)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path shab = fs::canonical(imported) / "c.shab";
    EXPECT_EQ(run.out, "Записаны файлы: " + shab.string() + ", " + (imported / "Question.rtf").string() + ", " +
                           (imported / "Properties.txt").string() + ", " + (imported / "Main.cpr").string() + "\n");

    const LoadedProject filled = ReadProject(out / kProjectFileName);
    const LoadedProject project = ReadProject(imported / kProjectFileName);
    EXPECT_EQ(project.TemplateFile, shab);
    EXPECT_EQ(ReadBytes(shab), ReadBytes(Classic()));
    EXPECT_EQ(project.clues, filled.clues);
    EXPECT_EQ(ReadBytes(imported / kProjectFileName).substr(ReadBytes(imported / kProjectFileName).find('\n')),
              ReadBytes(out / kProjectFileName).substr(ReadBytes(out / kProjectFileName).find('\n')));
    EXPECT_EQ(ReadProjectProperties(imported, "").title, "Классический 15x15");
    EXPECT_EQ(RunBatchTool({"convert", Arg(imported), "--ipuz", Arg(dir / "again.ipuz")}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir / "again.ipuz"), ReadBytes(out / "c.ipuz"));
}

// A refused file writes nothing, and a file the import repairs is told.
TEST_F(BatchExport, ImportWritesAllOrNoneAndTellsWhatItRepaired) {
    const fs::path out = dir / "out";
    ASSERT_EQ(FillClassicWhole(out).exitCode, 0);
    const struct {
        const char* name;
        std::string bytes;
        const char* refusal;
    } refused[] = {
        {"a question of 2 MB", "{\"clues\": {\"Across\": [[1, \"" + std::string(2 << 20, 'a') + "\"]]}}",
         "слишком велик"},
        {"no JSON", "ipuz(", "это не файл JSON"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        const fs::path file = dir.Write("bad.ipuz", r.bytes);
        const ToolRun run = RunBatchTool({"import", Arg(file), "--out", Arg(dir / "none")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(r.refusal), std::string::npos) << run.err.substr(0, 300);
        EXPECT_FALSE(fs::exists(dir / "none"));
    }
    fs::create_directories(dir / "taken/Main.cpr");  // the last file cannot be written
    const ToolRun blocked = RunBatchTool({"import", Arg(out / "c.ipuz"), "--out", Arg(dir / "taken")});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_EQ(FolderFileNames(dir / "taken"), std::vector<std::string>{"Main.cpr"});

    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(ReadBytes(out / "c.ipuz"))).object();
    QJsonObject clues = root["clues"].toObject();
    QJsonArray across = clues["Across"].toArray();
    across[0] = QJsonArray{across[0].toArray()[0], ""};  // the first question emptied
    clues["Across"] = across;
    root["clues"] = clues;
    const fs::path empty = dir.Write("empty.ipuz", QJsonDocument(root).toJson().toStdString());
    const ToolRun repaired = RunBatchTool({"import", Arg(empty), "--out", Arg(dir / "repaired")});
    ASSERT_EQ(repaired.exitCode, 0) << repaired.err;
    EXPECT_NE(repaired.out.find("нет вопросов к словам: 1 по горизонтали.\nВместо них стоит «???»"), std::string::npos)
        << repaired.out;
}

TEST_F(BatchExport, UsageErrorsExitWithTwo) {
    const QString t = Arg(Classic());
    const QStringList usageErrors[] = {
        {"convert"},                                  // no folder
        {"convert", Arg(dir.path())},                 // nothing to write
        {"convert", Arg(dir.path()), "--seed", "1"},  // a fill option
        {"convert", Arg(dir.path()), "--pdf"},
        {"fill", t, "--svg", ""},
        {"info", t, "--ipuz", "x.ipuz"},
        {"info", t, "--title", "Т"},
        {"fill", t, "--author", "две\nстроки"},
        {"convert", Arg(dir.path()), "--html"},
        {"import"},                              // no file
        {"import", "a.ipuz", "--pdf", "x.pdf"},  // an export option
        {"import", "a.ipuz", "b.ipuz"},
    };
    for (const QStringList& arguments : usageErrors) {
        const ToolRun run = RunBatchTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(run.err.find("Использование:"), std::string::npos) << run.err;
    }
    const ToolRun help = RunBatchTool({"--help"});
    for (const char* expected :
         {"verdan-batch convert ПАПКА", "--pdf ФАЙЛ", "--svg ФАЙЛ", "--ipuz ФАЙЛ", "--html ФАЙЛ", "--title ТЕКСТ"})
        EXPECT_NE(help.out.find(expected), std::string::npos) << expected;
}

}  // namespace
}  // namespace verdan::test
