// Writing ipuz, and reading back what was written.
#include "core/Paths.h"
#include "core/TemplateFile.h"
#include "core/TextFile.h"
#include "tests/exchange/IpuzFixture.h"
#include "tests/support/ShippedTemplates.h"

namespace verdan::test {
namespace {

// Parses the template and then lays one character over each of its sixteen cells. GridChars is
// indexed column first and from 1, while the rows here count from 0. The blank in the third row is
// cell (2, 3), the unfilled one that the first test relies on.
Grid FourByFourFilled() {
    Grid grid;
    ParseTemplate(kFourByFour, "four.shab", grid);
    const char* rows[] = {"СЛОН", "О0К0", "Р КА", "Т0О0"};
    for (int y = 1; y <= 4; ++y) {
        // Cp gives one byte per Cyrillic letter where UTF-8 has two, so row[x - 1] is the whole
        // letter of column x.
        const std::string row = Cp(rows[y - 1]);
        for (int x = 1; x <= 4; ++x) grid.GridChars[x][y] = row[x - 1];
    }
    return grid;
}

TEST_F(IpuzFiles, WritesVersionKindSizeNumbersLettersCluesAndTitle) {
    std::vector<std::string> clues = FourByFourClues();
    clues[2] = Cp("3. *???*");  // the word of 3 across was not found: its cell (2, 3) stays empty
    const std::string bytes = FormatIpuz(FourByFourFilled(), clues, {"four", {}, {}});

    QJsonObject expected = FourByFourIpuz();
    expected["solution"] = WithCell(expected["solution"].toArray(), 2, 3, "");
    QJsonObject expectedClues = expected["clues"].toObject();
    expectedClues["Across"] = QJsonArray{QJsonArray{1, "Животное"}, QJsonArray{3, "???"}};
    expected["clues"] = expectedClues;
    QJsonParseError error;
    // Comparing parsed objects leaves key order and spacing free. Text that does not parse yields
    // an empty object here, and the check of the error below then shows the cause.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error).object(), expected);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    // An escaped letter parses to the same string, so only a search in the raw bytes can tell the
    // two apart.
    EXPECT_NE(bytes.find("\"Животное\""), std::string::npos);  // UTF-8 text, not escapes

    const IpuzCrossword back = Read(dir.Write("c.ipuz", bytes));
    EXPECT_EQ(back.templateText, kFourByFour);
    EXPECT_EQ(back.cells[2][3].Solution, kNoSolution);
    EXPECT_EQ(back.cells[1][3].Solution, Cp("Р")[0]);
    EXPECT_EQ(back.clues, clues);
}

// Title, author and copyright go into the file and come back; author and
// copyright only when given.
TEST_F(IpuzFiles, TitleAuthorAndCopyrightAreWrittenAndReadBack) {
    const CrosswordProperties full{"Кроссворд недели", "И. Петров", "© 2027 И. Петров"};
    const CrosswordProperties titleOnly{"four", "", ""};
    for (const CrosswordProperties& properties : {full, titleOnly}) {
        SCOPED_TRACE(properties.title);
        const std::string bytes = FormatIpuz(FourByFourFilled(), FourByFourClues(), properties);
        const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
        // Checked on the JSON itself, because a key written with an empty value could still read
        // back as an empty string and pass the comparison below.
        EXPECT_EQ(root.contains("author"), !properties.author.empty());
        EXPECT_EQ(root.contains("copyright"), !properties.copyright.empty());
        EXPECT_EQ(Read(dir.Write("p.ipuz", bytes)).properties, properties);
    }
    // Another program's fields of another kind count as missing.
    QJsonObject other = FourByFourIpuz();
    other["author"] = QJsonArray{"a", "b"};
    other["copyright"] = 2027;
    EXPECT_EQ(Read(Write(other)).properties, (CrosswordProperties{"four", "", ""}));
}

TEST_F(IpuzFiles, AClueListThatMissesASlotIsNotWritten) {
    std::vector<std::string> clues = FourByFourClues();
    clues.pop_back();
    EXPECT_THROW(FormatIpuz(FourByFourFilled(), clues, {"four", {}, {}}), UserError);
}

// Every shipped template filled from the general section, exported and
// imported again: the same template bytes, letters and clue list.
TEST_F(IpuzFiles, EveryShippedTemplateFilledComesBackAsTheSameCrossword) {
    for (const auto& templateFile : ShippedTemplates()) {
        SCOPED_TRACE(templateFile.string());
        const FilledTemplate filled = FillShipped(templateFile);
        const auto file =
            dir.Write("x.ipuz", FormatIpuz(filled.grid, filled.clues, {CrosswordTitle(templateFile), {}, {}}));
        const IpuzCrossword back = Read(file);
        EXPECT_EQ(back.templateText, ReadFileBytes(templateFile));
        // Runs from 0 to kMaxGrid inclusive, past the template's own cells, so a stray value in
        // the margin or beyond the grid shows too.
        for (int y = 0; y <= kMaxGrid; ++y)
            for (int x = 0; x <= kMaxGrid; ++x) {
                ASSERT_EQ(back.grid.GridCodes[x][y], filled.grid.GridCodes[x][y]) << x << "," << y;
                const char c = filled.grid.GridChars[x][y];
                // An unfilled cell changes its marker on the way, from kEmptyCell to kNoSolution;
                // other characters must return unchanged. The first difference ends the whole
                // test, so later templates are not tried.
                ASSERT_EQ(back.cells[x][y].Solution, c == kEmptyCell ? kNoSolution : c) << x << "," << y;
            }
        EXPECT_EQ(back.clues, filled.clues);
    }
}

}  // namespace
}  // namespace verdan::test
