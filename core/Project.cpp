#include "core/Project.h"

#include <optional>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TemplateFile.h"
#include "core/TextFile.h"

namespace verdan {
namespace {

constexpr size_t kMarkerLength = 5;  // the reader looks at up to 5 characters of line 2

[[noreturn]] void RefuseMismatch(const std::filesystem::path& projectFile, const std::filesystem::path& templateFile,
                                 const std::string& why) {
    throw UserError("Файл проекта " + DisplayPath(projectFile) + " не подходит к шаблону " + DisplayPath(templateFile) +
                    ":\r" + why);
}

std::filesystem::path TemplatePathOf(const std::filesystem::path& projectFile, std::optional<std::string_view> line) {
    if (!line || line->empty())
        throw UserError("Файл " + DisplayPath(projectFile) +
                        " не является файлом проекта:\rв первой строке нет пути к шаблону.");
    return std::filesystem::path(Cp1251ToUtf8(*line));
}

void ReadProjectTemplate(const std::filesystem::path& projectFile, LoadedProject& project, const FileLimits& limits) {
    std::error_code ec;
    if (!std::filesystem::exists(project.TemplateFile, ec))
        throw UserError("Шаблон " + DisplayPath(project.TemplateFile) + ", на который ссылается проект " +
                        DisplayPath(projectFile) + ", не найден.\rВозможно, он был перемещён или удалён.");
    ReadTemplate(project.TemplateFile, project.grid, limits);
}

// Splits the row lines with the template's size: the cell character is the
// second of each field, the player's the third. Lines after the last row
// are not looked at.
void SplitRows(const std::filesystem::path& projectFile, LineReader& lines, LoadedProject& project) {
    const Grid& g = project.grid;
    const size_t fieldWidth = project.GameResult ? 3 : 2;
    for (int y = 1; y <= g.GridHeight; ++y) {
        const auto row = lines.Next();
        if (!row)
            RefuseMismatch(projectFile, project.TemplateFile,
                           "в файле " + std::to_string(y - 1) + " строк клеток, а в шаблоне " +
                               std::to_string(g.GridHeight) + ".");
        if (row->size() < fieldWidth * g.GridWidth)
            RefuseMismatch(projectFile, project.TemplateFile,
                           "в строке клеток " + std::to_string(y) + " меньше клеток, чем ширина шаблона (" +
                               std::to_string(g.GridWidth) + ").");
        for (int x = 1; x <= g.GridWidth; ++x) {
            const size_t field = fieldWidth * static_cast<size_t>(x - 1);
            ProjectCell& cell = project.cells[x][y];
            cell.Solution = (*row)[field + 1];
            if (project.GameResult) cell.Player = (*row)[field + 2];
        }
    }
}

void CheckCellsMatchTemplate(const std::filesystem::path& projectFile, const LoadedProject& project) {
    const Grid& g = project.grid;
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x) {
            const bool letterInProject = project.cells[x][y].Solution != kNoCell;
            if (letterInProject == IsLetterCode(g.GridCodes[x][y])) continue;
            const std::string cell = "клетка (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            RefuseMismatch(projectFile, project.TemplateFile,
                           letterInProject ? cell + " есть в проекте, но её нет в шаблоне."
                                           : cell + " есть в шаблоне, но её нет в проекте.");
        }
}

std::string FormatHeader(const std::string& templateLine, const char* marker) { return templateLine + "\r\n" + marker; }

}  // namespace

std::filesystem::path ClueFileOf(const std::filesystem::path& projectFile) {
    return projectFile.parent_path() / kClueFileName;
}

LoadedProject ReadProject(const std::filesystem::path& projectFile, const FileLimits& limits) {
    FinishCommitIn(projectFile.parent_path());
    const std::string bytes = ReadFileBytes(projectFile, limits.projectFile);
    LineReader lines(bytes);
    LoadedProject project;
    project.ProjectFile = projectFile;
    project.TemplateFile = TemplatePathOf(projectFile, lines.Next());
    const std::string_view marker = lines.Next().value_or(std::string_view()).substr(0, kMarkerLength);
    project.GameResult = marker != kExportMarker;
    ReadProjectTemplate(projectFile, project, limits);
    SplitRows(projectFile, lines, project);
    CheckCellsMatchTemplate(projectFile, project);
    project.clues = SplitLines(ReadFileBytes(ClueFileOf(projectFile), limits.clueFile));
    return project;
}

void PlaceProjectLetters(const ProjectCells& cells, Grid& grid) {
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) {
            const char c = cells[x][y].Solution;
            grid.GridChars[x][y] = c == kNoSolution ? kEmptyCell : c;
        }
}

void PlaceGameSolutions(const ProjectCells& cells, Grid& grid) {
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) grid.GridChars[x][y] = cells[x][y].Solution;
}

bool HasUnfilledCells(const ProjectCells& cells, const Grid& grid) {
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x)
            if (cells[x][y].Solution == kNoSolution) return true;
    return false;
}

int CountHorizontalStarts(const Grid& grid) {
    int count = 0;
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) {
            const std::int32_t code = grid.GridCodes[x][y];
            count += (code >= 22 && code <= 29) || code >= 2232;
        }
    return count;
}

std::string TemplateLine(const std::filesystem::path& templateFile) {
    const Cp1251Encoding line = Utf8ToCp1251(templateFile.string());
    const auto refuse = [&](const char* why) {
        throw UserError("Путь к шаблону " + DisplayPath(templateFile) + why +
                        ",\rи файл проекта не смог бы на него сослаться. Переименуйте папку или файл шаблона и "
                        "откройте его заново.");
    };
    if (!line.ok()) refuse(" содержит символы, которых нет в кодировке Windows-1251");
    if (line.bytes.find_first_of("\r\n") != std::string::npos) refuse(" содержит перевод строки");
    return line.bytes;
}

std::string FormatProjectFile(const std::string& templateLine, const Grid& grid) {
    std::string out = FormatHeader(templateLine, kExportMarker);
    for (int y = 1; y <= grid.GridHeight; ++y) {
        out += "\r\n";
        for (int x = 1; x <= grid.GridWidth; ++x) {
            const char c = grid.GridChars[x][y];
            out += ' ';
            out += c == kEmptyCell ? kNoSolution : c;
        }
    }
    return out;
}

std::string FormatGameResult(const std::string& templateLine, const Grid& grid, const PlayerChars& player) {
    std::string out = FormatHeader(templateLine, kResultMarker);
    for (int y = 1; y <= grid.GridHeight; ++y) {
        out += "\r\n";
        for (int x = 1; x <= grid.GridWidth; ++x) {
            const char p = player[x][y];
            out += ' ';
            out += p == kNoInputCell ? kNoCell : grid.GridChars[x][y];
            out += p == kNoInputCell ? kNoPlayerChar : p;
        }
    }
    return out;
}

void ExportProject(const std::filesystem::path& folder, const std::filesystem::path& templateFile, const Grid& grid,
                   const std::vector<std::string>& clues, const std::optional<CrosswordProperties>& properties) {
    const std::string projectBytes = FormatProjectFile(TemplateLine(templateFile), grid);
    try {
        AtomicFileSet files;
        files.Add(folder / kProjectFileName, projectBytes);
        files.Add(folder / kClueFileName, JoinLines(clues, true));
        if (properties) files.Add(folder / kPropertiesFileName, FormatProperties(*properties));
        files.Commit();
    } catch (const UserError&) {
        throw UserError("         Не удалось експортировать файл!\rВозможно у Вас недостаточно прав доступа?");
    }
}

void SaveGameResult(const std::filesystem::path& gameFile, const std::filesystem::path& templateFile, const Grid& grid,
                    const PlayerChars& player) {
    const std::string bytes = FormatGameResult(TemplateLine(templateFile), grid, player);
    try {
        WriteFileAtomically(gameFile, bytes);
    } catch (const UserError&) {
        throw UserError("Не удалось получить доступ к файлу\r" + DisplayPath(gameFile) + "!!!");
    }
}

}  // namespace verdan
