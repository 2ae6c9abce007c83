/*
 * Builds the web page as one string: a fixed HTML frame around the title, the style, a JSON block
 * with the crossword, and the script that reads it. FormatHtmlPage first has CluesOfSlots order
 * the clues, then PageData gathers the grid's rows, the word list and the encoded answers, and
 * ScriptJson turns them into text that may stand inside a script element. Words finds the slot of
 * a clue by direction and number, so the clues and the slots must come from the same grid.
 */
#include "exchange/HtmlPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <string_view>

#include "core/Cp1251.h"
#include "core/RussianKeys.h"
#include "core/SlotClues.h"
#include "core/Slots.h"
#include "exchange/JsonGrid.h"

namespace verdan {

// A const at namespace scope is local to its source file unless declared extern, so the
// definitions need the extern declaration too.
extern const std::string_view kPageScript;
extern const std::string_view kPageStyle;

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The letters of the letter cells in scan order, each a 16-bit code (0: no
// letter) mixed with a mask of its place and written as base64: not to be
// read at a glance, which is all it is for. The page's script undoes it.
QString EncodedAnswers(const Grid& grid) {
    QByteArray bytes;
    int index = 0;
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) {
            // Cells without a letter code are skipped before `index` moves, so the index counts
            // letter cells only, row by row. The decoder must walk the cells in the same order.
            if (!IsLetterCode(grid.GridCodes[x][y])) continue;
            const char c = grid.GridChars[x][y];
            const bool letter = c != kEmptyCell && c != kNoSolution && c != kNoCell;
            // A letter cell still unsolved gives code 0 but takes its two bytes all the same,
            // which keeps the later letters in place.
            const unsigned code = letter ? Cp1251ToUnicode(static_cast<unsigned char>(c)) : 0;
            // The mask depends only on the index, and XOR with it again gives the code back. For
            // index 0 it is 0x2F1D, so "А" (0x0410) becomes 0x2B0D and is stored as 2B 0D, high
            // byte first; for index 1 it is 0xCD54.
            const unsigned mask = (unsigned(index++) * 40503u + 0x2F1Du) & 0xFFFFu;
            const unsigned mixed = code ^ mask;
            bytes.append(char(mixed >> 8)).append(char(mixed & 0xFF));
        }
    return QString::fromLatin1(bytes.toBase64());
}

// The words in the order of the clue lists: across by number, then down.
QJsonArray Words(const Grid& grid, const SlotClues& clues) {
    const CellNumbers numbers = NumberFirstCells(grid);
    SlotList slotList;
    ExtractSlots(grid, slotList);
    std::map<std::pair<int, int>, const TSlot*> byNumber;  // (direction order, number)
    for (int i = 1; i < slotList.SlotCount; ++i) {
        const TSlot& s = slotList.Slots[i];
        byNumber[{s.Direction == kHorizontal ? 0 : 1, numbers[s.Col][s.Row]}] = &s;
    }
    QJsonArray words;
    const auto add = [&](int order, const std::vector<SlotClue>& block) {
        for (const SlotClue& clue : block) {
            // at() throws when a clue has no slot of that direction and number, so the numbers in
            // `clues` must agree with NumberFirstCells. The pointers stay valid because slotList
            // lives until the return.
            const TSlot& s = *byNumber.at({order, clue.number});
            words.append(QJsonObject{{"number", clue.number},
                                     {"direction", order == 0 ? "across" : "down"},
                                     {"x", int(s.Col)},
                                     {"y", int(s.Row)},
                                     {"length", int(s.Length)},
                                     {"clue", FromCp1251(clue.question)}});
        }
    };
    add(0, clues.across);
    add(1, clues.down);
    return words;
}

QJsonObject PageData(const Grid& grid, const SlotClues& clues, const CrosswordProperties& properties) {
    return QJsonObject{{"title", QString::fromStdString(properties.title)},
                       {"author", QString::fromStdString(properties.author)},
                       {"copyright", QString::fromStdString(properties.copyright)},
                       {"width", int(grid.GridWidth)},
                       {"height", int(grid.GridHeight)},
                       {"cells", NumberedCellRows(grid)},
                       {"words", Words(grid, clues)},
                       {"answers", EncodedAnswers(grid)},
                       {"keys", QJsonObject{{"latin", Utf8(kLatinKeys)}, {"russian", Utf8(kRussianKeys)}}}};
}

// JSON inside a script element: no "<" at all, so no text of the crossword
// can close the element.
QString ScriptJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)).replace('<', "\\u003c");
}

// For text placed straight into the markup, as the title is; values in the JSON block go through
// ScriptJson instead.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

}  // namespace

std::string FormatHtmlPage(const Grid& grid, const std::vector<std::string>& clueLines,
                           const CrosswordProperties& properties) {
    const SlotClues clues = CluesOfSlots(grid, clueLines);
    const QString page = QStringLiteral(
                             "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                             "<meta name=\"generator\" content=\"Вердан\">\n") +
                         "<title>" + Escaped(properties.title) + "</title>\n<style>\n" + Utf8(kPageStyle) +
                         "</style>\n</head>\n<body>\n" +
                         "<noscript>Чтобы решать кроссворд, включите в браузере JavaScript.</noscript>\n" +
                         "<script type=\"application/json\" id=\"crossword-data\">" +
                         ScriptJson(PageData(grid, clues, properties)) + "</script>\n<script>\n" + Utf8(kPageScript) +
                         "</script>\n</body>\n</html>\n";
    return page.toStdString();
}

}  // namespace verdan
