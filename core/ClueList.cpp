/*
 * Turns the result of a fill into the lines of its clue list. The lines of Def.txt must be in the
 * list before clue lines are added, since horizontal ones go in right behind index 0 and vertical
 * ones at the end. HorizClueCount, raised with each horizontal line, later tells the sort where
 * both blocks lie. The percentage and the closing message do not touch the list.
 */
#include "core/ClueList.h"

#include <algorithm>

#include "core/ClueLines.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextFile.h"

namespace verdan {

std::vector<std::string> ReadDefLines(const std::filesystem::path& file, const FileLimits& limits) {
    const std::string bytes = ReadFileBytes(file, limits.defFile);
    if (LooksLikeUtf8Cyrillic(bytes))
        throw UserError("Файл " + DisplayPath(file) + " повреждён:\r" + SavedInUtf8("строки списка вопросов") +
                        "\rСписок вопросов не может быть составлен.");
    LineReader reader(bytes);
    std::vector<std::string> lines;
    while (lines.size() < static_cast<size_t>(kDefLineCount)) {
        const auto line = reader.Next();
        if (!line) break;
        lines.emplace_back(*line);
    }
    // Lines past the fourth are counted but not stored, so that the error can state how many the
    // file has.
    const size_t count = lines.size() + reader.CountRest();
    if (count != static_cast<size_t>(kDefLineCount))
        throw UserError("Файл " + DisplayPath(file) + " должен состоять ровно из четырёх строк, а в нём строк: " +
                        std::to_string(count) + ".\rСписок вопросов не может быть составлен.");
    return lines;
}

std::string_view RecordQuestion(std::string_view recordLine) {
    if (const size_t tab = recordLine.rfind('\t'); tab != std::string_view::npos) recordLine.remove_prefix(tab + 1);
    return recordLine;
}

std::string ClueLine(int number, const std::string_view* takenRecord) {
    if (!takenRecord) return NoWordClueLine(number);
    return std::to_string(number) + ". *" + std::string(RecordQuestion(*takenRecord)) + "*";
}

void AddClueLine(std::vector<std::string>& clueList, int& HorizClueCount, const CellNumbers& numbers, int direction,
                 int x, int y, const std::string_view* takenRecord) {
    std::string line = ClueLine(numbers[x][y], takenRecord);
    if (direction == kHorizontal) {
        // Each insertion moves the later lines down by one and leaves the horizontal block in
        // reverse order of arrival until it is sorted.
        clueList.insert(clueList.begin() + 1, std::move(line));
        ++HorizClueCount;
    } else {
        clueList.push_back(std::move(line));
    }
}

void SortClues(std::vector<std::string>& clueList, int a, int b) {
    if (b - a < 2) return;
    // Lines without a number do not arise in a fill's blocks; they sort first.
    std::stable_sort(clueList.begin() + a, clueList.begin() + b, [](const std::string& l, const std::string& r) {
        return ClueLineNumber(l).value_or(0) < ClueLineNumber(r).value_or(0);
    });
}

void SortClueBlocks(std::vector<std::string>& clueList, int HorizClueCount) {
    SortClues(clueList, 1, HorizClueCount + 1);
    // With H = 2, horizontal lines are at 1 and 2, Def.txt lines at 3 to 5, and vertical ones
    // start at 6.
    SortClues(clueList, HorizClueCount + 4, static_cast<int>(clueList.size()));
}

int ProgressPercent(int filledCount, int slots) {
    if (slots <= 0) return 0;
    const long long scaled = 100LL * filledCount;
    long long percent = scaled / slots;
    const long long twiceRest = 2 * (scaled % slots);
    // For 3 of 8, 300 / 8 is 37 rest 4, an exact half on an odd number, so 38; 1 of 8 gives 12
    // rest 4 and stays 12.
    if (twiceRest > slots || (twiceRest == slots && percent % 2 != 0)) ++percent;
    return static_cast<int>(percent);
}

std::string ProgressMessage(int percent) {
    return "Используя имеющуюся БД вопросов удалось заполнить \r                            " +
           std::to_string(percent) + "% полей шаблона!";
}

}  // namespace verdan
