/*
 * Checks how a crossword project is written and read back: Main.cpr with the template's path, a
 * True or False marker and the rows of cells, and Question.rtf beside it with the clues.
 * ExportProject writes both for an unfinished or finished grid, while SaveGameResult rewrites
 * Main.cpr with the player's letters added. ReadProject returns the template's grid and the cells
 * apart, and the caller then places the letters, either for editing or for a game. The remaining
 * tests cover refusals: their messages must name the reason, and a failed write must leave the old
 * files alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Errors.h"
#include "core/Project.h"
#include "core/TemplateFile.h"
#include "core/TextFile.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;
using test::ReadBytes;
using test::RefusalOf;
using test::TempDir;

// A horizontal slot of 3 and a vertical slot of 2 starting at (1, 1).
constexpr std::string_view kCornerTemplate = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";
// Two vertical slots of 2 with a column without letters between them.
constexpr std::string_view kTwoColumnsTemplate = "3\r\n32\t0\t32\t\r\n1\t0\t1\t";

Grid LoadTemplate(const std::filesystem::path& file) {
    Grid g;
    ReadTemplate(file, g);
    return g;
}

// Fills row y from column 1 on, since the grid is indexed [x][y] and its cells count from 1. The
// caller passes '0' for a cell without a letter and keeps the row within the grid.
void PutLetters(Grid& g, int y, std::string_view letters) {
    for (size_t i = 0; i < letters.size(); ++i) g.GridChars[i + 1][y] = letters[i];
}

class ProjectFiles : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below write into this folder, and members are
    // initialised in order of declaration.
    TempDir dir;
    std::filesystem::path corner = dir.Write("шаблоны/угол.shab", kCornerTemplate);
    std::filesystem::path columns = dir.Write("columns.shab", kTwoColumnsTemplate);
    std::vector<std::string> clues = {Cp("По горизонтали"), Cp("1. *Домашнее животное*"), "", Cp("По вертикали"),
                                      "1. *???*"};

    // Writes raw bytes as the project file and puts the clues beside it, because ReadProject
    // refuses a folder without Question.rtf. A test can thus spoil Main.cpr alone.
    std::filesystem::path Project(const std::string& name, const std::string& bytes) const {
        const auto file = dir.Write(name + "/Main.cpr", bytes);
        dir.Write(name + "/Question.rtf", JoinLines(clues, true));
        return file;
    }
};

TEST_F(ProjectFiles, ExportWritesBothFilesByteForByte) {
    Grid g = LoadTemplate(corner);
    PutLetters(g, 1, Cp("КОТ"));
    ExportProject(dir.path(), corner, g, clues);

    // Each cell takes two characters, a blank and its letter. '@' is a letter cell not yet filled,
    // here the second cell of the vertical slot, and '0' a cell the template has no letter in. No
    // line end follows the last row.
    EXPECT_EQ(ReadBytes(dir / "Main.cpr"), Cp(corner.string()) + "\r\nFalse\r\n" + Cp(" К О Т") + "\r\n @ 0 0");
    EXPECT_EQ(ReadBytes(dir / "Question.rtf"), JoinLines(clues, true));
}

// With its properties the export writes them too, and the project gives them back.
TEST_F(ProjectFiles, ExportKeepsThePropertiesBesideTheProjectWhenGiven) {
    Grid g = LoadTemplate(corner);
    ExportProject(dir.path(), corner, g, clues);
    // An export without properties must not leave a properties file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / kPropertiesFileName));
    const CrosswordProperties p{"Кот", "И. Петров", "© 2027"};
    ExportProject(dir.path(), corner, g, clues, p);
    EXPECT_EQ(ReadProjectProperties(dir.path(), "corner"), p);
    ReadProject(dir / "Main.cpr");  // the project file is as before
}

TEST_F(ProjectFiles, ExportThenImportGivesTheSameGridAndClues) {
    Grid g = LoadTemplate(corner);
    PutLetters(g, 1, Cp("КОТ"));
    ExportProject(dir.path(), corner, g, clues);

    const LoadedProject project = ReadProject(dir / "Main.cpr");
    EXPECT_EQ(project.TemplateFile, corner);
    EXPECT_FALSE(project.GameResult);
    EXPECT_EQ(project.clues, clues);
    // The letters go into a copy; the loaded grid is needed unchanged for the checks at the end.
    Grid imported = project.grid;
    PlaceProjectLetters(project.cells, imported);
    // Starts at 0 and runs through kMaxGrid, so stray letters or codes around the crossword would
    // be found too.
    for (int y = 0; y <= kMaxGrid; ++y)
        for (int x = 0; x <= kMaxGrid; ++x) {
            EXPECT_EQ(imported.GridChars[x][y], g.GridChars[x][y]) << x << "," << y;
            EXPECT_EQ(imported.GridCodes[x][y], g.GridCodes[x][y]) << x << "," << y;
        }
    // Just the top row was filled, so cell (1, 2) was written as '@' and is still open.
    EXPECT_TRUE(HasUnfilledCells(project.cells, project.grid));
    EXPECT_EQ(CountHorizontalStarts(project.grid), 1);
}

TEST_F(ProjectFiles, SavedResultKeepsThreeCharactersACell) {
    Grid g = LoadTemplate(columns);
    PutLetters(g, 1, Cp("А0Б"));
    PutLetters(g, 2, Cp("Я0Ю"));
    // Zero in the cells not set below, as in column 2, which has no letters.
    PlayerChars player{};
    player[1][1] = Cp("А")[0];
    player[3][1] = kNoPlayerChar;
    player[1][2] = Cp("Ж")[0];
    player[3][2] = kNoPlayerChar;
    const auto file = Project("game", "");
    SaveGameResult(file, columns, g, player);

    // A cell takes three characters here: a blank, the solution and the player's letter, with '#'
    // for none. "ЯЖ" is a wrong answer kept beside its solution.
    EXPECT_EQ(ReadBytes(file), Cp(columns.string()) + "\r\nTrue\r\n" + Cp(" АА 0# Б#") + "\r\n" + Cp(" ЯЖ 0# Ю#"));

    const LoadedProject game = ReadProject(file);
    EXPECT_TRUE(game.GameResult);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 3; ++x) {
            EXPECT_EQ(game.cells[x][y].Solution, g.GridChars[x][y]) << x << "," << y;
            // A zero and kNoPlayerChar are both written as '#', so a zero comes back as
            // kNoPlayerChar.
            EXPECT_EQ(game.cells[x][y].Player, player[x][y] ? player[x][y] : kNoPlayerChar) << x << "," << y;
        }
    Grid solutions = game.grid;
    PlaceGameSolutions(game.cells, solutions);
    EXPECT_EQ(solutions.GridChars[3][2], Cp("Ю")[0]);
    // Filled refers to the solutions: Б and Ю have no answer from the player, yet no cell is open.
    EXPECT_FALSE(HasUnfilledCells(game.cells, game.grid));
}

TEST_F(ProjectFiles, ImportOfASavedResultShowsTheSolution) {
    // The player's Ж differs from the solution А, so taking the wrong character of a pair would be
    // noticed.
    const auto file = Project("result", Cp(columns.string()) + "\r\nTrue\r\n" + Cp(" АЖ 0# Б#\r\n Я# 0# ЮЮ"));
    const LoadedProject project = ReadProject(file);
    Grid g = project.grid;
    PlaceProjectLetters(project.cells, g);
    EXPECT_EQ(g.GridChars[1][1], Cp("А")[0]);
    EXPECT_EQ(g.GridChars[2][1], '0');
    EXPECT_EQ(g.GridChars[1][2], Cp("Я")[0]);
}

TEST_F(ProjectFiles, GameKeepsUnfilledCellsAsAt) {
    const auto file = Project("holes", Cp(corner.string()) + "\r\nFalse\r\n" + Cp(" К @ Т\r\n А 0 0"));
    const LoadedProject project = ReadProject(file);
    EXPECT_TRUE(HasUnfilledCells(project.cells, project.grid));
    Grid game = project.grid;
    PlaceGameSolutions(project.cells, game);
    // The same open cell is placed in two ways: a game keeps '@', which marks a cell without a
    // solution, while the import for editing turns it into a blank.
    EXPECT_EQ(game.GridChars[2][1], '@');
    Grid imported = project.grid;
    PlaceProjectLetters(project.cells, imported);
    EXPECT_EQ(imported.GridChars[2][1], ' ');
}

TEST_F(ProjectFiles, ReaderAcceptsAFinalLineEndAndLongerRows) {
    // The template is three cells wide and two rows high: the fourth cell К is ignored, and the
    // final line end does not count as a third row. A marker line other than True reads as False.
    const auto file =
        Project("tolerant", Cp(corner.string()) + "\r\nFalse and more\r\n" + Cp(" К О Т К\r\n А 0 0\r\n"));
    const LoadedProject project = ReadProject(file);
    EXPECT_FALSE(project.GameResult);
    EXPECT_EQ(project.cells[3][1].Solution, Cp("Т")[0]);
    EXPECT_EQ(project.cells[1][2].Solution, Cp("А")[0]);
}

TEST_F(ProjectFiles, BrokenProjectsAreRefusedWithTheReason) {
    // A good path and marker, so that the cases built on it fail in their rows. Rows and cells are
    // counted from 1 in the messages, and cells are given as (x, y).
    const std::string head = Cp(corner.string()) + "\r\nFalse\r\n";
    // The marker sets the width of a cell. After True a cell takes three characters, so the six of
    // " К О Т" hold two cells where the template needs three, and row 1 is refused as short.
    const struct {
        const char* name;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"empty file", "", "нет пути к шаблону"},
        {"empty first line", "\r\nTrue\r\n К# О# Т#\r\n А# 0# 0#", "нет пути к шаблону"},
        {"template moved", Cp((dir / "gone.shab").string()) + "\r\nFalse\r\n К О Т\r\n А 0 0", "не найден"},
        {"no rows", Cp(corner.string()) + "\r\nFalse", "в файле 0 строк клеток, а в шаблоне 2"},
        {"no marker", Cp(corner.string()), "в файле 0 строк клеток"},
        {"fewer rows", head + Cp(" К О Т"), "в файле 1 строк клеток, а в шаблоне 2"},
        {"short row", head + Cp(" К О Т\r\n А 0"), "в строке клеток 2 меньше клеток"},
        {"export rows read as a result", Cp(corner.string()) + "\r\nTrue\r\n" + Cp(" К О Т\r\n А 0 0"),
         "в строке клеток 1 меньше клеток"},
        {"letter where the template has none", head + Cp(" К О Т\r\n А Б 0"), "клетка (2, 2) есть в проекте"},
        {"letter cell missing", head + Cp(" К 0 Т\r\n А 0 0"), "клетка (2, 1) есть в шаблоне"},
        {"not a template", Cp((dir / "ugol.cpr").string()) + "\r\nFalse\r\n", "не является шаблоном"},
    };
    // The file has to exist, or the last case would be refused as not found instead of as no
    // template.
    dir.Write("ugol.cpr", "not a template");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Project("broken", c.bytes);
        const std::string what = RefusalOf([&] { ReadProject(file); });
        EXPECT_NE(what.find(c.expected), std::string::npos) << what;
    }
}

TEST_F(ProjectFiles, MissingFilesAreNamedInTheRefusal) {
    EXPECT_NE(RefusalOf([&] { ReadProject(dir / "none" / "Main.cpr"); }).find("Main.cpr"), std::string::npos);

    // Written directly, because Project() would add the Question.rtf that has to be absent here.
    const auto file = dir.Write("noclues/Main.cpr", Cp(corner.string()) + "\r\nFalse\r\n" + Cp(" К О Т\r\n А 0 0"));
    EXPECT_NE(RefusalOf([&] { ReadProject(file); }).find("Question.rtf"), std::string::npos);
}

// Line 1 of Main.cpr could no longer name the template.
TEST_F(ProjectFiles, ATemplatePathOutsideCp1251OrWithALineEndIsRefusedAndNothingIsWritten) {
    const struct {
        const char* path;
        const char* why;
    } cases[] = {{"日本/t.shab", "Windows-1251"},
                 {"a\nb/t.shab", "содержит перевод строки"},
                 {"a\rb.shab", "содержит перевод строки"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The template itself is valid and loads, so its path is the one thing left to refuse.
        const auto odd = dir.Write(c.path, kCornerTemplate);
        const Grid g = LoadTemplate(odd);
        const std::string what = RefusalOf([&] { ExportProject(dir.path(), odd, g, clues); });
        EXPECT_NE(what.find(c.why), std::string::npos) << what;
        // The path is checked before anything is written, so neither file may appear.
        EXPECT_FALSE(std::filesystem::exists(dir / "Main.cpr"));
        EXPECT_FALSE(std::filesystem::exists(dir / "Question.rtf"));

        const auto game = Project("game", "old");
        EXPECT_NE(RefusalOf([&] { SaveGameResult(game, odd, g, PlayerChars{}); }).find(c.why), std::string::npos);
        // A refused save must leave the earlier result as it was, not emptied or half written.
        EXPECT_EQ(ReadBytes(game), "old");
    }
}

TEST_F(ProjectFiles, FailedWritesShowTheirMessagesAndKeepTheOldFiles) {
    const Grid g = LoadTemplate(corner);
    EXPECT_EQ(RefusalOf([&] { ExportProject(dir / "missing", corner, g, clues); }),
              "         Не удалось експортировать файл!\rВозможно у Вас недостаточно прав доступа?");

    // A folder in the way of "Main.cpr": the rename fails after both temporaries were written.
    std::filesystem::create_directories(dir / "blocked" / "Main.cpr");
    dir.Write("blocked/Question.rtf", "old clues");
    EXPECT_NE(RefusalOf([&] { ExportProject(dir / "blocked", corner, g, clues); }).find("експортировать"),
              std::string::npos);
    // The clues must not be replaced when the project file cannot be, or the two would no longer
    // belong together.
    EXPECT_EQ(ReadBytes(dir / "blocked" / "Question.rtf"), "old clues");
    // Two entries are the blocking folder and the old clues: both temporaries were removed after
    // the failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "blocked"), {}), 2);

    // The folder itself does not exist, so the save cannot create its file; the message carries
    // the full path.
    const auto gone = dir / "gone" / "Main.cpr";
    EXPECT_EQ(RefusalOf([&] { SaveGameResult(gone, corner, g, PlayerChars{}); }),
              "Не удалось получить доступ к файлу\r" + gone.string() + "!!!");
}

}  // namespace
}  // namespace verdan
