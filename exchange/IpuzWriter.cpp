/*
 * Writes a crossword as ipuz JSON, the counterpart of the reader in the same folder. FormatIpuz
 * has CluesOfSlots match the clue lines to the grid's slots, then fills one root object: the
 * numbers come from NumberedCellRows, the letters from SolutionRows and the questions from
 * ClueArray. The last function only derives the file name for an imported template.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/Cp1251.h"
#include "core/SlotClues.h"
#include "core/Slots.h"
#include "exchange/Ipuz.h"
#include "exchange/JsonGrid.h"

namespace verdan {
namespace {

// A letter cell: its letter, "" when it has none; else null.
QJsonArray SolutionRows(const Grid& grid) {
    QJsonArray rows;
    for (int y = 1; y <= grid.GridHeight; ++y) {
        QJsonArray row;
        for (int x = 1; x <= grid.GridWidth; ++x) {
            const char c = grid.GridChars[x][y];
            // The cell's code decides first, whatever GridChars holds there. The reader turns ""
            // back into an unsolved letter.
            if (!IsLetterCode(grid.GridCodes[x][y]))
                row.append(QJsonValue());
            else
                row.append(c == kEmptyCell || c == kNoSolution ? QString() : FromCp1251(std::string(1, c)));
        }
        rows.append(row);
    }
    return rows;
}

QJsonArray ClueArray(const std::vector<SlotClue>& clues) {
    QJsonArray list;
    // Number and question go out as a pair, a form that AddQuestion in the reader accepts.
    for (const SlotClue& clue : clues) list.append(QJsonArray{clue.number, FromCp1251(clue.question)});
    return list;
}

}  // namespace

std::string FormatIpuz(const Grid& grid, const std::vector<std::string>& clueLines,
                       const CrosswordProperties& properties) {
    // Comes first, so a clue list that is refused throws before any JSON is built.
    const SlotClues clues = CluesOfSlots(grid, clueLines);
    QJsonObject root;
    root["version"] = kIpuzVersion;
    root["kind"] = QJsonArray{kIpuzCrosswordKind};
    root["title"] = QString::fromStdString(properties.title);
    if (!properties.author.empty()) root["author"] = QString::fromStdString(properties.author);
    if (!properties.copyright.empty()) root["copyright"] = QString::fromStdString(properties.copyright);
    root["dimensions"] = QJsonObject{{"width", int(grid.GridWidth)}, {"height", int(grid.GridHeight)}};
    root["puzzle"] = NumberedCellRows(grid);
    root["solution"] = SolutionRows(grid);
    root["clues"] = QJsonObject{{"Across", ClueArray(clues.across)}, {"Down", ClueArray(clues.down)}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::filesystem::path IpuzTemplateFile(const std::filesystem::path& ipuzFile) {
    // replace_extension changes the path in place, so it works on a copy: "a.ipuz" gives "a.shab"
    // in the same folder.
    return std::filesystem::path(ipuzFile).replace_extension(".shab");
}

}  // namespace verdan
