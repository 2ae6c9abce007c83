/*
 * Turns the bytes of an ipuz file into the program's grid, letters and clue list, or refuses the
 * file with a reason. Convert runs the steps in a fixed order: strip the wrapper, parse, check the
 * kind and size, read the cells, derive the template from their shape, and only then compare the
 * file's numbers and questions with those the grid itself yields. Each step relies on the checks
 * before it. A failed check throws IpuzProblem through Refuse, and ReadIpuz turns that into a
 * UserError with the file's name. Empty questions are not refused but collected in a list that
 * ends up in `repairs`.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "core/ClueList.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/KeyFilters.h"
#include "core/ShapeTemplate.h"
#include "core/Slots.h"
#include "core/TextFile.h"
#include "exchange/Ipuz.h"

namespace verdan {
namespace {

namespace fs = std::filesystem;

// What the reader refuses, with the reason in Russian; the caller names the file.
struct IpuzProblem {
    // A type of its own, so that ReadIpuz catches just these refusals and lets other errors pass
    // unchanged.
    std::string why;
};
// The noreturn mark lets callers use a value right after the check that guards it, as NumberOf's
// result is used in PuzzleCell.
[[noreturn]] void Refuse(const std::string& why) { throw IpuzProblem{why}; }

std::string Text(const QString& s) { return s.toStdString(); }
std::string CellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The cells of a file as the grid of the shape: (x, y) from 1, x the column.
struct IpuzCell {
    // The defaults describe a cell that holds no letter. A number of 0 means that none is given,
    // and the solution stays kNoSolution when the file has no solution grid.
    bool letter = false;
    int number = 0;
    char solution = kNoSolution;  // cp1251
};
using IpuzCells = std::array<std::array<IpuzCell, kMaxGrid + 1>, kMaxGrid + 1>;  // [x][y]

// The markers of the file, with the format's defaults.
struct Markers {
    // Kept as JSON values, not text, because a marker may be a string or a number and is compared
    // with a cell by type and value.
    QJsonValue block = QStringLiteral("#");
    QJsonValue empty = 0;
};

bool IsWholeNumber(const QJsonValue& v) {
    // The bound of 1e6 keeps the value well inside int, so toInt() after this test loses nothing.
    return v.isDouble() && v.toDouble() >= 0 && v.toDouble() < 1e6 && std::floor(v.toDouble()) == v.toDouble();
}

// Takes a number or its plain decimal text. Writing the number back must give the same string, so
// "7" passes while "07", "+7" and " 7" do not; six characters at most keep both forms below 1e6.
std::optional<int> NumberOf(const QJsonValue& v) {
    if (IsWholeNumber(v)) return v.toInt();
    if (!v.isString() || v.toString().isEmpty() || v.toString().size() > 6) return std::nullopt;
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    if (!ok || n < 0 || QString::number(n) != v.toString()) return std::nullopt;
    return n;
}

void CheckKind(const QJsonObject& root) {
    // A missing kind, or one that is not an array, reads as an empty array and falls through to
    // the refusal. Matching only the beginning accepts any version number or subkind after it.
    for (const QJsonValue kind : root["kind"].toArray())
        if (kind.toString().startsWith(QStringLiteral("http://ipuz.org/crossword"))) return;
    Refuse("это не кроссворд: в поле kind нет вида http://ipuz.org/crossword.");
}

QSize Dimensions(const QJsonObject& root) {
    const QJsonObject d = root["dimensions"].toObject();
    if (!IsWholeNumber(d["width"]) || !IsWholeNumber(d["height"]) || d["width"].toInt() < 1 || d["height"].toInt() < 1)
        Refuse("в поле dimensions нет ширины и высоты сетки.");
    const int w = d["width"].toInt(), h = d["height"].toInt();
    // IpuzCells is a fixed array with indexes up to kMaxGrid, so this limit must hold before
    // ReadCells writes into it.
    if (w > kMaxGrid || h > kMaxGrid)
        Refuse("сетка " + std::to_string(w) + " × " + std::to_string(h) + " больше 40 × 40 клеток.");
    return {w, h};
}

// The rows of `name`, each `size.width()` cells long.
QJsonArray Rows(const QJsonObject& root, const char* name, QSize size) {
    const QJsonArray rows = root[name].toArray();
    // A missing field reads as an empty array; as the height is at least 1, it fails here too.
    // After this check ReadCells can index rows and columns without testing them.
    bool fits = rows.size() == size.height();
    for (const QJsonValue row : rows) fits = fits && row.isArray() && row.toArray().size() == size.width();
    if (!fits)
        Refuse(std::string("поле ") + name + " не совпадает по размеру с сеткой " + std::to_string(size.width()) +
               " × " + std::to_string(size.height()) + ".");
    return rows;
}

IpuzCell PuzzleCell(QJsonValue v, const Markers& m, int x, int y) {
    // A cell may be an object with more than its number; only "cell" matters here, and an object
    // without it is an unnumbered letter cell.
    if (v.isObject()) v = v.toObject().contains("cell") ? v.toObject()["cell"] : m.empty;
    // The block marker is tested before the empty one, so a file that gives both the same value
    // has blocks there. Null and the block marker both mean a cell without a letter.
    if (v.isNull() || v == m.block) return {};
    if (v == m.empty) return {true, 0};
    const auto number = NumberOf(v);
    if (!number)
        Refuse("в клетке " + CellName(x, y) + " стоит метка «" + Text(v.toVariant().toString()) +
               "», а не номер слова.");
    return {true, *number};
}

// One letter, in upper case as the word bases hold them, and one that a word
// of the program may hold (what the record editor's answer field takes).
char SolutionLetter(QJsonValue v, const Markers& m, int x, int y) {
    if (v.isObject()) v = v.toObject()["value"];
    // A number is tolerated only when it equals the empty marker, 0 by default, and then means
    // that the letter is not given.
    if (v.isDouble() && v != m.empty)
        Refuse("в клетке " + CellName(x, y) + " решения стоит число " + Text(v.toVariant().toString()) +
               ", а не буква.");
    if (!v.isString() || v == m.block || v.toString().trimmed().isEmpty()) return kNoSolution;
    // Counted in code points rather than UTF-16 units, so a character outside the basic plane is
    // still one. The text is not trimmed, so a letter with a space beside it counts as two.
    const QList<uint> characters = v.toString().toUcs4();
    if (characters.size() > 1)
        Refuse("в клетке " + CellName(x, y) + " стоит «" + Text(v.toString()) +
               "»: больше одной буквы в клетке (ребус) в кроссворде программы быть не может.");
    QString letter = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.data()), 1);
    if (!letter.front().isLetter()) Refuse("в клетке " + CellName(x, y) + " стоит «" + Text(letter) + "», а не буква.");
    // Upper case can be longer than the letter, as "ß" gives "SS"; such a letter stays as it is,
    // since one cell holds one character.
    if (const QString upper = letter.toUpper(); upper.size() == letter.size()) letter = upper;
    const int byte = UnicodeToCp1251(letter.toUcs4().front());
    if (byte < 0)
        Refuse("букву «" + Text(letter) + "» в клетке " + CellName(x, y) +
               " нельзя записать в кодировке Windows-1251.");
    // The key filter serves as a test: a letter is accepted only if the filter returns it
    // unchanged, so an import cannot bring in a letter that the answer field would alter or
    // reject.
    if (FilterAnswerKey(static_cast<char>(byte)) != static_cast<char>(byte))
        Refuse("в клетке " + CellName(x, y) + " стоит буква «" + Text(letter) +
               "», а в словах программы бывают только русские буквы без «Ё».");
    return static_cast<char>(byte);
}

IpuzCells ReadCells(const QJsonObject& root, QSize size) {
    // Only an absent marker takes the default. One that is present is used as given, even when it
    // is null.
    const Markers m{root.contains("block") ? root["block"] : Markers{}.block,
                    root.contains("empty") ? root["empty"] : Markers{}.empty};
    const QJsonArray puzzle = Rows(root, "puzzle", size);
    // A null solution counts as absent: every letter cell then keeps kNoSolution and the crossword
    // is imported unsolved.
    const bool solved = root.contains("solution") && !root["solution"].isNull();
    const QJsonArray solution = solved ? Rows(root, "solution", size) : QJsonArray();
    IpuzCells cells{};
    for (int y = 1; y <= size.height(); ++y)
        for (int x = 1; x <= size.width(); ++x) {
            IpuzCell& cell = cells[x][y];
            cell = PuzzleCell(puzzle[y - 1].toArray()[x - 1], m, x, y);
            // The solution is read for letter cells only, so whatever it holds at blocks, null or
            // a marker, is not checked.
            if (cell.letter && solved) cell.solution = SolutionLetter(solution[y - 1].toArray()[x - 1], m, x, y);
        }
    return cells;
}

ShapedTemplate Shape(const IpuzCells& cells, QSize size) {
    LetterShape shape;
    shape.width = size.width();
    shape.height = size.height();
    // Only the letter flags go into the shape; numbers and solutions play no part in the template.
    for (int y = 1; y <= shape.height; ++y)
        for (int x = 1; x <= shape.width; ++x) shape.letter[x][y] = cells[x][y].letter;
    ShapedTemplate shaped = TemplateOfShape(shape);
    if (!shaped.problem.empty()) Refuse(shaped.problem);
    return shaped;
}

void CheckNumbers(const IpuzCells& cells, const ShapedTemplate& shaped) {
    const CellNumbers numbers = NumberFirstCells(shaped.grid);
    for (int y = 1; y <= shaped.grid.GridHeight; ++y)
        for (int x = 1; x <= shaped.grid.GridWidth; ++x) {
            // The template's grid can start further in than the file's, and `left` and `top` are
            // the file column and row of its first cell. With left = 3, grid column 1 is file
            // column 3. Messages name the file's coordinates, which the user can look up there.
            const int fx = x + shaped.left - 1, fy = y + shaped.top - 1;
            const int given = cells[fx][fy].number, expected = numbers[x][y];
            // Both are 0 where no word starts and no number is given, so this one comparison also
            // covers the unnumbered cells.
            if (given == expected) continue;
            const std::string where = "нумерация не следует из сетки: в клетке " + CellName(fx, fy);
            if (expected == 0)
                Refuse(where + " стоит номер " + std::to_string(given) + ", но слово там не начинается.");
            Refuse(where + (given == 0 ? " нет номера" : " стоит номер " + std::to_string(given)) +
                   ", а должен стоять номер " + std::to_string(expected) + ".");
        }
}

using Questions = std::map<int, std::string>;  // number → question, cp1251

std::string DirectionName(std::uint8_t direction) {
    return direction == kHorizontal ? " по горизонтали" : " по вертикали";
}

// The question of a word without one, as the clue line "n. *???*" holds it.
constexpr char kNoQuestion[] = "???";

// The words whose question the file leaves empty, as "3 по горизонтали".
using MissingQuestions = std::vector<std::string>;

std::string Question(const QJsonValue& text, int number, std::uint8_t direction, MissingQuestions& missing) {
    const std::string name = "вопрос " + std::to_string(number) + DirectionName(direction);
    if (!text.isString()) Refuse(name + " не является текстом.");
    const QString trimmed = text.toString().trimmed();
    if (trimmed.isEmpty() || trimmed == QString::fromLatin1(kNoQuestion)) {
        missing.push_back(std::to_string(number) + DirectionName(direction));
        return kNoQuestion;
    }
    // Trimming serves only the test for emptiness; the text kept is the file's own, spaces
    // included.
    const Cp1251Encoding cp = Utf8ToCp1251(Text(text.toString()));
    if (!cp.ok()) Refuse(name + " содержит символы, которых нет в кодировке Windows-1251.");
    // The cast matters: Cyrillic bytes in cp1251 are above 127 and negative where char is signed,
    // so without it they would pass for control characters. "*" is refused because it encloses the
    // question in a clue line.
    for (const char c : cp.bytes)
        if (c == '*' || c == '?' || static_cast<unsigned char>(c) < 32)
            Refuse(name +
                   (c == '*'   ? " содержит «*»"
                    : c == '?' ? " содержит «?»"
                               : " содержит перевод строки или табуляцию") +
                   ", а в вопросе их быть не может.");
    // cp1251 has one byte per character, so the byte count is the length the user sees.
    if (cp.bytes.size() > static_cast<size_t>(kMaxQuestionLength))
        Refuse(name + " длиннее " + std::to_string(kMaxQuestionLength) + " знаков (в нём " +
               std::to_string(cp.bytes.size()) + "): длиннее вопрос в редакторе записей не вписать.");
    return cp.bytes;
}

void AddQuestion(Questions& questions, const QJsonValue& clue, std::uint8_t direction, MissingQuestions& missing) {
    // A clue is either a pair such as [3, "text"] or an object with "number" and "clue". Anything
    // else yields no number and is refused below.
    const bool pair = clue.isArray() && clue.toArray().size() >= 2;
    const QJsonValue number = pair ? clue.toArray()[0] : clue.toObject()["number"];
    const QJsonValue text = pair ? clue.toArray()[1] : clue.toObject()["clue"];
    const auto n = NumberOf(number);
    // NumberOf accepts 0, but 0 stands for "no number" here, so it is refused as well.
    if (!n || *n == 0)
        Refuse("у вопроса" + DirectionName(direction) + " «" + Text(text.toString().left(kMaxQuestionLength)) +
               "» нет номера слова.");
    // emplace keeps the first question and reports false when the number is already there, which
    // is how a repeated one is found.
    if (!questions.emplace(*n, Question(text, *n, direction, missing)).second)
        Refuse("вопрос " + std::to_string(*n) + DirectionName(direction) + " встречается дважды.");
}

// The questions of both directions: [0] across, [1] down.
std::array<Questions, 2> ReadQuestions(const QJsonObject& root, MissingQuestions& missing) {
    std::array<Questions, 2> questions;
    const QJsonObject clues = root["clues"].toObject();
    for (auto list = clues.begin(); list != clues.end(); ++list) {
        // A key may carry a heading after a colon; only the part before it, as "Across" in
        // "Across:Name", gives the direction. Two lists of one direction share a map, so a number
        // repeated between them is caught too.
        const QString direction = list.key().section(':', 0, 0);
        if (direction != QStringLiteral("Across") && direction != QStringLiteral("Down"))
            Refuse("список вопросов «" + Text(list.key()) +
                   "»: слова идут только по горизонтали (Across) и по вертикали (Down).");
        const bool across = direction == QStringLiteral("Across");
        for (const QJsonValue clue : list.value().toArray())
            AddQuestion(questions[across ? 0 : 1], clue, across ? kHorizontal : kVertical, missing);
    }
    return questions;
}

// The clue list a fill would make with these questions: one line per slot,
// each block in number order between the lines of Def.txt.
std::vector<std::string> ClueListOf(const Grid& grid, std::array<Questions, 2> questions,
                                    const std::vector<std::string>& defLines) {
    // CheckNumbers has already matched the file's numbers to this numbering, so a number and a
    // direction are enough to find a question. `questions` is a copy, and each question used is
    // erased from it; what is left over at the end belongs to no word.
    const CellNumbers numbers = NumberFirstCells(grid);
    SlotList slotList;
    ExtractSlots(grid, slotList);
    std::vector<std::string> list = defLines;
    int horizontal = 0;
    for (int i = 1; i < slotList.SlotCount; ++i) {
        const TSlot& s = slotList.Slots[i];
        Questions& block = questions[s.Direction == kHorizontal ? 0 : 1];
        const int number = numbers[s.Col][s.Row];
        const auto found = block.find(number);
        if (found == block.end())
            Refuse("нет вопроса к слову " + std::to_string(number) + DirectionName(s.Direction) + ".");
        // This view points into the map's entry, so the erase has to wait until AddClueLine has
        // used it.
        const std::string_view question = found->second;
        AddClueLine(list, horizontal, numbers, s.Direction, s.Col, s.Row, &question);
        block.erase(found);
    }
    for (int d = 0; d < 2; ++d)
        if (!questions[d].empty())
            Refuse("вопрос " + std::to_string(questions[d].begin()->first) +
                   DirectionName(d == 0 ? kHorizontal : kVertical) + " не относится ни к одному слову сетки.");
    // Runs after the last AddClueLine, with the same `horizontal` that was handed to each of those
    // calls.
    SortClueBlocks(list, horizontal);
    return list;
}

// The text fields of the file; one of another type counts as missing.
CrosswordProperties PropertiesOf(const QJsonObject& root) {
    return {Text(root["title"].toString()), Text(root["author"].toString()), Text(root["copyright"].toString())};
}

// The JSON of a file served as JSONP, "ipuz({...})" with a name of any
// script function: the object between the outer brackets.
std::string_view WithoutJsonp(std::string_view bytes) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!bytes.empty() && isBlank(bytes.front())) bytes.remove_prefix(1);
    while (!bytes.empty() && isBlank(bytes.back())) bytes.remove_suffix(1);
    // At most one semicolon is dropped, with blanks trimmed on both sides of it, so that the
    // closing bracket becomes the last character.
    if (bytes.ends_with(';')) bytes.remove_suffix(1);
    while (!bytes.empty() && isBlank(bytes.back())) bytes.remove_suffix(1);
    size_t name = 0;
    while (name < bytes.size() && (std::isalnum(static_cast<unsigned char>(bytes[name])) || bytes[name] == '_' ||
                                   bytes[name] == '$' || bytes[name] == '.'))
        ++name;
    size_t open = name;
    while (open < bytes.size() && isBlank(bytes[open])) ++open;
    // Plain JSON starts with a bracket or brace, so `name` is 0 and the bytes go back as they are.
    // The order of the tests keeps bytes[open] within range.
    if (name == 0 || open == bytes.size() || bytes[open] != '(' || !bytes.ends_with(')')) return bytes;
    // In ipuz({"a":1}), 13 characters, `open` is 4, so this takes 7 characters from position 5:
    // the object without its brackets.
    return bytes.substr(open + 1, bytes.size() - open - 2);
}

QJsonObject ParseRoot(std::string_view bytes) {
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    // The offset counts from 0, hence the + 1. It is relative to the JSON itself, after any byte
    // order mark and wrapper have been taken off.
    if (doc.isNull())
        Refuse("это не файл JSON (ошибка в знаке " + std::to_string(error.offset + 1) + ": " +
               Text(error.errorString()) + ").");
    if (!doc.isObject()) Refuse("это не файл ipuz: в нём нет объекта JSON.");
    return doc.object();
}

// What the import changed, in one message.
std::string RepairsOf(const fs::path& file, const MissingQuestions& missing) {
    if (missing.empty()) return {};
    std::string words;
    for (const std::string& word : missing) words += (words.empty() ? "" : ", ") + word;
    return "В файле " + DisplayPath(file) + " нет вопросов к словам: " + words + ".\rВместо них стоит «" + kNoQuestion +
           "»: впишите вопросы в редакторе записей.";
}

IpuzCrossword Convert(std::string_view bytes, const std::vector<std::string>& defLines, MissingQuestions& missing) {
    // The byte order mark goes first: WithoutJsonp expects a blank, a name or the JSON itself at
    // the front and would not recognize a wrapper behind it.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const QJsonObject root = ParseRoot(WithoutJsonp(bytes));
    CheckKind(root);
    const QSize size = Dimensions(root);
    const IpuzCells cells = ReadCells(root, size);
    const ShapedTemplate shaped = Shape(cells, size);
    CheckNumbers(cells, shaped);

    IpuzCrossword crossword;
    crossword.templateText = shaped.text;
    crossword.grid = shaped.grid;
    for (int y = 1; y <= shaped.grid.GridHeight; ++y)
        for (int x = 1; x <= shaped.grid.GridWidth; ++x) {
            // The same shift as in CheckNumbers, from the template's grid back to the file's
            // cells. Cells without a letter get kNoCell, which keeps them apart from letter cells
            // that are merely unsolved.
            const IpuzCell& cell = cells[x + shaped.left - 1][y + shaped.top - 1];
            crossword.cells[x][y].Solution = cell.letter ? cell.solution : kNoCell;
        }
    crossword.clues = ClueListOf(shaped.grid, ReadQuestions(root, missing), defLines);
    crossword.properties = PropertiesOf(root);
    return crossword;
}

}  // namespace

IpuzCrossword ReadIpuz(const fs::path& file, const std::vector<std::string>& defLines, const FileLimits& limits) {
    // Read outside the try block: a file that cannot be read or is over its limit is reported by
    // ReadFileBytes itself.
    const std::string bytes = ReadFileBytes(file, limits.ipuzFile);
    try {
        MissingQuestions missing;
        IpuzCrossword crossword = Convert(bytes, defLines, missing);
        // `missing` is complete only once Convert has returned; on a refusal it is dropped with
        // the crossword.
        crossword.repairs = RepairsOf(file, missing);
        return crossword;
    } catch (const IpuzProblem& problem) {
        throw UserError("Файл " + DisplayPath(file) + " нельзя импортировать как кроссворд:\r" + problem.why);
    }
}

}  // namespace verdan
