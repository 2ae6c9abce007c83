#pragma once
// A small ipuz crossword as JSON to change field by field, written to a
// temporary folder for the reader.
//
//   С Л О Н      1 = (1, 1) starts across and down, 2 = (3, 1) down,
//   О . К .      3 = (1, 3) across
//   Р Е К А
//   Т . О .
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/ClueList.h"
#include "exchange/Ipuz.h"
#include "tests/support/TempDir.h"

namespace verdan::test {

constexpr std::string_view kFourByFour = "4\r\n2434\t1\t34\t1\t\r\n1\t0\t1\t0\t\r\n24\t1\t4\t1\t\r\n1\t0\t1\t0\t";

inline QJsonObject FourByFourIpuz() {
    return QJsonDocument::fromJson(R"({
        "version": "http://ipuz.org/v2",
        "kind": ["http://ipuz.org/crossword#1"],
        "title": "four",
        "dimensions": {"width": 4, "height": 4},
        "puzzle": [[1, 0, 2, 0], [0, null, 0, null], [3, 0, 0, 0], [0, null, 0, null]],
        "solution": [["С", "Л", "О", "Н"], ["О", null, "К", null], ["Р", "Е", "К", "А"], ["Т", null, "О", null]],
        "clues": {"Across": [[1, "Животное"], [3, "Река"]], "Down": [[1, "Вид"], [2, "Окно"]]}
    })")
        .object();
}

class IpuzFiles : public ::testing::Test {
protected:
    std::filesystem::path Write(const QJsonObject& root, const std::string& name = "c.ipuz") const {
        return dir.Write(name, QJsonDocument(root).toJson().toStdString());
    }
    IpuzCrossword Read(const std::filesystem::path& file) const { return ReadIpuz(file, defLines); }

    // The clue list of the fixture after the lines of Def.txt.
    std::vector<std::string> FourByFourClues() const {
        const auto& d = defLines;
        return {d[0], Cp("1. *Животное*"), Cp("3. *Река*"), d[1], d[2], d[3], Cp("1. *Вид*"), Cp("2. *Окно*")};
    }

    TempDir dir;
    std::vector<std::string> defLines = ReadDefLines("Def.txt");
};

// A copy of `rows` with one cell replaced.
inline QJsonArray WithCell(QJsonArray rows, int x, int y, const QJsonValue& value) {
    QJsonArray row = rows[y - 1].toArray();
    row[x - 1] = value;
    rows[y - 1] = row;
    return rows;
}

}  // namespace verdan::test
