#pragma once
// A project: the folder of "Main.cpr" (template path, marker, the letters of
// the grid) and "Question.rtf" (the clue list, one line a line). Export and
// rewrite write the marker "False" with two characters a cell; a saved game
// result writes "True" with three (solution, then the player's character).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/CrosswordProperties.h"
#include "core/Grid.h"
#include "core/TextFile.h"

namespace verdan {

inline constexpr char kProjectFileName[] = "Main.cpr";
inline constexpr char kClueFileName[] = "Question.rtf";
inline constexpr char kExportMarker[] = "False";
inline constexpr char kResultMarker[] = "True";
constexpr char kNoPlayerChar = '#';  // the player left the cell empty, or no letter cell
constexpr char kNoInputCell = '\0';  // PlayerChars of a cell without an input cell

// One cell of a project file: the solution character ('@' for a letter cell
// without a letter, '0' for no letter cell) and, in a saved result, the
// player's character (kNoPlayerChar when none).
struct ProjectCell {
    char Solution = kNoCell;
    char Player = kNoPlayerChar;
};
using ProjectCells = std::array<std::array<ProjectCell, kMaxGrid + 1>, kMaxGrid + 1>;  // [x][y]

// A project file with its template and clue list, read and checked as a
// whole before anything on screen is replaced.
struct LoadedProject {
    std::filesystem::path ProjectFile;   // the file read
    std::filesystem::path TemplateFile;  // line 1
    bool GameResult = false;             // the marker is not "False": three characters a cell
    Grid grid;                           // the template as ReadTemplate gives it
    ProjectCells cells;                  // within the template's width and height
    std::vector<std::string> clues;      // the lines of "Question.rtf", cp1251
};

// Reads `projectFile`, the template named on its line 1 and the
// "Question.rtf" beside it, after finishing a write of the folder's files
// that was cut off (FinishCommitIn); of the project file only lines 1 and 2 and the
// template's rows are looked at. Refuses with a UserError a file without a
// template path, a row shorter than the template is wide, fewer rows than it
// is high, a cell that is a letter cell in one and not in the other, and a
// file that InputFile refuses.
LoadedProject ReadProject(const std::filesystem::path& projectFile, const FileLimits& limits = {});

std::filesystem::path ClueFileOf(const std::filesystem::path& projectFile);

// Import: the project's letters into `grid` ('@' becomes an empty letter cell).
void PlaceProjectLetters(const ProjectCells& cells, Grid& grid);
// Game: the solution characters into `grid`, '@' kept.
void PlaceGameSolutions(const ProjectCells& cells, Grid& grid);
// Whether a letter cell of the project has no letter ('@').
bool HasUnfilledCells(const ProjectCells& cells, const Grid& grid);
// Cells where a horizontal slot starts (codes 22..29 and double starts).
int CountHorizontalStarts(const Grid& grid);

// Line 1 of a project file: the template path in cp1251. A path that cp1251
// cannot hold, or with a line end in it, is refused, since the file would no
// longer name its template.
std::string TemplateLine(const std::filesystem::path& templateFile);

// The bytes of "Main.cpr", variant "False": " @" for an empty letter cell,
// " " + the character otherwise; no line end after the last row.
std::string FormatProjectFile(const std::string& templateLine, const Grid& grid);

// What the player holds in each cell: kNoInputCell, kNoPlayerChar for an
// empty input cell, or the character typed.
using PlayerChars = std::array<std::array<char, kMaxGrid + 1>, kMaxGrid + 1>;  // [x][y]

// The bytes of "Main.cpr", variant "True": " 0#" without an input cell,
// else " " + the solution + the player's character.
std::string FormatGameResult(const std::string& templateLine, const Grid& grid, const PlayerChars& player);

// Writes "Main.cpr" and "Question.rtf" into `folder`, with the given
// properties "Properties.txt" too, all or none.
void ExportProject(const std::filesystem::path& folder, const std::filesystem::path& templateFile, const Grid& grid,
                   const std::vector<std::string>& clues,
                   const std::optional<CrosswordProperties>& properties = std::nullopt);

// Replaces `gameFile` with the result; the old file stays whole on failure.
void SaveGameResult(const std::filesystem::path& gameFile, const std::filesystem::path& templateFile, const Grid& grid,
                    const PlayerChars& player);

}  // namespace verdan
