// The web page of a crossword as a file: one self-contained page whose data
// follows the grid. What the page does is tested in a browser (tests/web).
#include <QRegularExpression>

#include "core/TemplateFile.h"
#include "exchange/HtmlPage.h"
#include "tests/exchange/IpuzFixture.h"

namespace verdan::test {
namespace {

Grid FourByFourFilled() {
    Grid grid;
    ParseTemplate(kFourByFour, "four.shab", grid);
    const char* rows[] = {"СЛОН", "О0К0", "РЕКА", "Т0О0"};
    for (int y = 1; y <= 4; ++y) {
        // Cp turns the row into one byte a letter, so row[x - 1] is the letter of column x; in
        // UTF-8 the index would land inside letters. The '0' marks a cell without a letter.
        const std::string row = Cp(rows[y - 1]);
        for (int x = 1; x <= 4; ++x) grid.GridChars[x][y] = row[x - 1];
    }
    return grid;
}

QJsonObject PageData(const std::string& page) {
    // The match is the shortest one, so it ends at the first closing script tag, as a browser
    // would. A tag left unescaped in the data would cut the JSON short, and the object returned
    // would be empty.
    static const QRegularExpression data(R"re(<script type="application/json" id="crossword-data">(.*?)</script>)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto match = data.match(QString::fromStdString(page));
    EXPECT_TRUE(match.hasMatch());
    return QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
}

TEST_F(IpuzFiles, TheWebPageNeedsNothingFromElsewhereAndGivesNoAnswerAway) {
    const std::string page = FormatHtmlPage(FourByFourFilled(), FourByFourClues(), {"four", "", ""});
    // These are the ways a page could name or load something outside itself.
    for (const char* outside : {"http:", "https:", "src=", "<link", "url(", "@import", "fetch(", "XMLHttpRequest"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    // The across and down words must not be readable in the page source. The solution is still in
    // the data, as base64 under "answers". The clue looked for at the end shows that the page has
    // its content.
    for (const char* answer : {"СЛОН", "РЕКА", "СОРТ", "ОККО"})
        EXPECT_EQ(page.find(answer), std::string::npos) << answer;
    EXPECT_NE(page.find("Животное"), std::string::npos);
}

TEST_F(IpuzFiles, TheWebPageDataFollowsTheGridItsWordsAndClues) {
    const QJsonObject data = PageData(FormatHtmlPage(FourByFourFilled(), FourByFourClues(), {"four", "А", "©"}));
    EXPECT_EQ(data["width"].toInt(), 4);
    EXPECT_EQ(data["cells"].toArray(), FourByFourIpuz()["puzzle"].toArray());
    // Words come across first and then down: 1 and 3 across, 1 and 2 down. So words[1] is 3 across
    // and words[3] is 2 down, starting at column 3. The clue arrives without its number and stars.
    const QJsonArray words = data["words"].toArray();
    ASSERT_EQ(words.size(), 4);
    EXPECT_EQ(
        words[1].toObject(),
        (QJsonObject{{"number", 3}, {"direction", "across"}, {"x", 1}, {"y", 3}, {"length", 4}, {"clue", "Река"}}));
    EXPECT_EQ(words[3].toObject()["direction"], "down");
    EXPECT_EQ(words[3].toObject()["x"], 3);
    EXPECT_EQ(data["author"], "А");
    EXPECT_EQ(data["copyright"], "©");
    // Two bytes a letter cell.
    EXPECT_EQ(QByteArray::fromBase64(data["answers"].toString().toLatin1()).size(), 2 * 12);
}

// No text of the crossword can end the page's script or add markup.
TEST_F(IpuzFiles, TheWebPageEscapesTheCrosswordsText) {
    std::vector<std::string> clues = FourByFourClues();
    // Entry 0 is a heading line, so entry 1 is the clue of 1 across.
    clues[1] = Cp("1. *</script><b>Животное*");
    const std::string page = FormatHtmlPage(FourByFourFilled(), clues, {"</title><i>", "</script>", ""});
    EXPECT_NE(page.find("<title>&lt;/title&gt;&lt;i&gt;</title>"), std::string::npos);
    EXPECT_EQ(page.find("</script><b>"), std::string::npos);
    const QJsonObject data = PageData(page);
    // Escaping must be undone by the JSON parser: the page never holds the raw tag, yet the data
    // gives back the exact text.
    EXPECT_EQ(data["words"].toArray()[0].toObject()["clue"], "</script><b>Животное");
    EXPECT_EQ(data["author"], "</script>");
}

}  // namespace
}  // namespace verdan::test
