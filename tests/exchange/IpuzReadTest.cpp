// Reading ipuz files made by other programs, and what the reader refuses.
#include "core/TextFile.h"
#include "tests/exchange/IpuzFixture.h"
#include "tests/support/Refusal.h"

namespace verdan::test {
namespace {

// The root is taken by value, so a test can derive many variants from one base object without
// changing it. An existing field is replaced and a new one added.
QJsonObject With(QJsonObject root, const char* key, const QJsonValue& value) {
    root[key] = value;
    return root;
}

// Replaces the whole clue object, so both directions have to be given even when a test changes
// only one.
QJsonObject WithClues(const QJsonObject& root, const QJsonArray& across, const QJsonArray& down) {
    return With(root, "clues", QJsonObject{{"Across", across}, {"Down", down}});
}

// The unchanged down clues of the fixture, for cases where only the across list is altered.
const QJsonArray kDown = {QJsonArray{1, "Вид"}, QJsonArray{2, "Окно"}};

TEST_F(IpuzFiles, ReadsTheGridLettersAndCluesIntoTheProgramsModel) {
    const IpuzCrossword c = Read(Write(FourByFourIpuz()));
    // The template text is built from the grid alone and must match the template file of the same
    // crossword byte for byte, tabs and line ends included.
    EXPECT_EQ(c.templateText, kFourByFour);
    EXPECT_EQ(c.grid.GridWidth, 4);
    EXPECT_EQ(c.grid.GridHeight, 4);
    EXPECT_EQ(c.grid.GridCodes[1][1], 2434);
    EXPECT_EQ(c.grid.GridChars[2][2], kNoCell);
    EXPECT_EQ(c.grid.GridChars[2][3], kEmptyCell);  // the template, without letters
    // Letters are kept apart from the grid: cells carries the solution, while GridChars stays
    // empty until somebody solves or fills it. Cp gives the single Windows-1251 byte that the cell
    // stores.
    EXPECT_EQ(c.cells[2][3].Solution, Cp("Е")[0]);
    EXPECT_EQ(c.cells[2][2].Solution, kNoCell);
    EXPECT_EQ(c.clues, FourByFourClues());
}

TEST_F(IpuzFiles, TakesTheConventionsOfOtherPrograms) {
    // Black squares around the words, cells as objects, small letters,
    // clue objects and labelled clue lists; no solution for some cells.
    const QJsonObject root = QJsonDocument::fromJson(R"({
        "version": "http://ipuz.org/v2",
        "kind": ["http://ipuz.org/crossword#1", "http://example.org/mine"],
        "dimensions": {"width": 5, "height": 5},
        "block": "X",
        "puzzle": [["X", "X", "X", "X", "X"],
                   ["X", {"cell": 1, "style": {"shapebg": "circle"}}, 0, {"cell": 2}, 0],
                   ["X", 0, "X", 0, "X"],
                   ["X", "3", 0, 0, 0],
                   ["X", 0, "X", 0, "X"]],
        "solution": [["X", "X", "X", "X", "X"],
                     ["X", "с", "л", {"value": "о"}, "н"],
                     ["X", "о", "X", "к", "X"],
                     ["X", "р", " ", "к", "а"],
                     ["X", "т", "X", "о", "X"]],
        "clues": {"Across:По горизонтали": [{"number": 1, "clue": "Животное"}, ["3", "Река"]],
                  "Down": [[1, "Вид"], {"number": "2", "clue": "Окно", "enumeration": "4"}]}
    })")
                                 .object();
    const IpuzCrossword c = Read(Write(root));
    // The black top row and left column are cut off, so the 5 × 5 file gives the same 4 × 4
    // template as the plain fixture, and cell (2, 2) of the file becomes (1, 1) here.
    EXPECT_EQ(c.templateText, kFourByFour);
    // Small letters are raised to capitals, both as plain strings and inside an object with
    // "value".
    EXPECT_EQ(c.cells[1][1].Solution, Cp("С")[0]);
    EXPECT_EQ(c.cells[3][1].Solution, Cp("О")[0]);
    // A blank string means that the letter is not given. This is different from kNoCell, since the
    // cell belongs to a word.
    EXPECT_EQ(c.cells[2][3].Solution, kNoSolution);
    // Numbers may be strings, clues may be pairs or objects, a label after "Across:" is ignored,
    // and so is the enumeration; the clue list comes out the same.
    EXPECT_EQ(c.clues, FourByFourClues());

    // The solution is optional as a whole. Its letter cells are then marked as unknown and the
    // file is still accepted.
    QJsonObject unsolved = FourByFourIpuz();
    unsolved.remove("solution");
    EXPECT_EQ(Read(Write(unsolved)).cells[4][3].Solution, kNoSolution);
}

TEST_F(IpuzFiles, RefusesWhatDoesNotFitTheProgramNamingTheFileAndTheReason) {
    // Each variant below starts from this crossword, which reads without complaint, so the refusal
    // comes from the field that was changed.
    const QJsonObject base = FourByFourIpuz();
    const QJsonArray puzzle = base["puzzle"].toArray();
    const QJsonArray solution = base["solution"].toArray();
    QJsonArray wideRow, wideSolution;
    // One column more than the 40 allowed.
    for (int x = 0; x < 41; ++x) wideRow.append(0);
    QJsonArray tenRow, tenSolution;
    // A single numbered word of ten cells: the grid is within its limits, but the word is one
    // letter over the nine a slot can have.
    for (int x = 0; x < 10; ++x) {
        tenRow.append(x == 0 ? 1 : 0);
        tenSolution.append("А");
    }
    // The cases go from the JSON text and the kind through size and word layout to letters,
    // numbers and clues. Opening cell (2, 2) makes row 2 read О Ы К, pressed between the words of
    // rows 1 and 3. The lone cell (3, 3) has no neighbour to form a word with. The small Latin "c"
    // is reported as "C", so letters are made capital before the check against the Russian
    // alphabet, and "ё" is refused as "Ё" in the same way.
    const struct {
        const char* name;
        // Numbers are worked out from the grid, row by row, and the file must agree. With the 2
        // moved from (3, 1) to (4, 1), the complaint is about (3, 1), the first cell that differs,
        // where a down word starts. A number at (2, 3) is wrong for another reason: no word starts
        // there.
        std::string json;
        // A fragment of the message, long enough to tell this refusal from the others. For clues
        // it names number and direction; the long clue has 256 characters, one over the limit, and
        // the message gives both figures.
        const char* reason;
    } cases[] = {
        {"no JSON", "{\"version\": ", "это не файл JSON"},
        {"no crossword",
         QJsonDocument(With(base, "kind", QJsonArray{"http://ipuz.org/sudoku#1"})).toJson().toStdString(),
         "это не кроссворд"},
        {"over 40 × 40",
         QJsonDocument(
             With(With(base, "dimensions", QJsonObject{{"width", 41}, {"height", 1}}), "puzzle", QJsonArray{wideRow}))
             .toJson()
             .toStdString(),
         "сетка 41 × 1 больше 40 × 40 клеток."},
        {"rows do not fit", QJsonDocument(With(base, "puzzle", QJsonArray{puzzle[0]})).toJson().toStdString(),
         "поле puzzle не совпадает по размеру с сеткой 4 × 4."},
        {"words side by side",
         QJsonDocument(With(With(base, "puzzle", WithCell(puzzle, 2, 2, 0)), "solution", WithCell(solution, 2, 2, "Ы")))
             .toJson()
             .toStdString(),
         "стоит вплотную к другим словам"},
        {"lone letter cell",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 3},
             "puzzle": [[1, 0, null], [null, null, null], [null, null, 0]],
             "clues": {"Across": [[1, "Да"]]}})",
         "слово из одной буквы в клетке (3, 3)"},
        {"ten letters",
         QJsonDocument(QJsonObject{{"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
                                   {"dimensions", QJsonObject{{"width", 10}, {"height", 1}}},
                                   {"puzzle", QJsonArray{tenRow}},
                                   {"solution", QJsonArray{tenSolution}},
                                   {"clues", QJsonObject{{"Across", QJsonArray{QJsonArray{1, "Длинное"}}}}}})
             .toJson()
             .toStdString(),
         "длиной 10 букв: слова бывают не длиннее 9 букв."},
        {"not in cp1251", QJsonDocument(With(base, "solution", WithCell(solution, 1, 1, "漢"))).toJson().toStdString(),
         "букву «漢» в клетке (1, 1) нельзя записать в кодировке Windows-1251."},
        {"rebus", QJsonDocument(With(base, "solution", WithCell(solution, 4, 1, "НЬ"))).toJson().toStdString(),
         "в клетке (4, 1) стоит «НЬ»: больше одной буквы в клетке (ребус)"},
        {"no letter", QJsonDocument(With(base, "solution", WithCell(solution, 4, 1, "7"))).toJson().toStdString(),
         "в клетке (4, 1) стоит «7», а не буква."},
        {"number for a letter",
         QJsonDocument(With(base, "solution", WithCell(solution, 4, 1, 2))).toJson().toStdString(),
         "в клетке (4, 1) решения стоит число 2, а не буква."},
        {"Latin letter", QJsonDocument(With(base, "solution", WithCell(solution, 1, 1, "c"))).toJson().toStdString(),
         "в клетке (1, 1) стоит буква «C», а в словах программы бывают только русские буквы без «Ё»."},
        {"Ё", QJsonDocument(With(base, "solution", WithCell(solution, 1, 1, "ё"))).toJson().toStdString(),
         "в клетке (1, 1) стоит буква «Ё»"},
        {"number moved",
         QJsonDocument(With(base, "puzzle", WithCell(WithCell(puzzle, 3, 1, 0), 4, 1, 2))).toJson().toStdString(),
         "нумерация не следует из сетки: в клетке (3, 1) нет номера, а должен стоять номер 2."},
        {"numbers swapped",
         QJsonDocument(With(base, "puzzle", WithCell(WithCell(puzzle, 1, 1, 2), 3, 1, 1))).toJson().toStdString(),
         "в клетке (1, 1) стоит номер 2, а должен стоять номер 1."},
        {"number inside a word", QJsonDocument(With(base, "puzzle", WithCell(puzzle, 2, 3, 4))).toJson().toStdString(),
         "в клетке (2, 3) стоит номер 4, но слово там не начинается."},
        {"label", QJsonDocument(With(base, "puzzle", WithCell(puzzle, 1, 1, "A"))).toJson().toStdString(),
         "в клетке (1, 1) стоит метка «A», а не номер слова."},
        {"clue without slot",
         QJsonDocument(
             WithClues(base, {QJsonArray{1, "Животное"}, QJsonArray{3, "Река"}, QJsonArray{4, "Лишний"}}, kDown))
             .toJson()
             .toStdString(),
         "вопрос 4 по горизонтали не относится ни к одному слову сетки."},
        {"slot without clue",
         QJsonDocument(WithClues(base, QJsonArray{QJsonArray{1, "Животное"}}, kDown)).toJson().toStdString(),
         "нет вопроса к слову 3 по горизонтали."},
        {"clue twice",
         QJsonDocument(
             WithClues(base, {QJsonArray{1, "Животное"}, QJsonArray{1, "Зверь"}, QJsonArray{3, "Река"}}, kDown))
             .toJson()
             .toStdString(),
         "вопрос 1 по горизонтали встречается дважды."},
        {"star in a clue",
         QJsonDocument(WithClues(base, {QJsonArray{1, "Живо*тное"}, QJsonArray{3, "Река"}}, kDown))
             .toJson()
             .toStdString(),
         "вопрос 1 по горизонтали содержит «*», а в вопросе их быть не может."},
        {"question mark in a clue",
         QJsonDocument(WithClues(base, {QJsonArray{1, "Кто это?"}, QJsonArray{3, "Река"}}, kDown))
             .toJson()
             .toStdString(),
         "вопрос 1 по горизонтали содержит «?», а в вопросе их быть не может."},
        {"clue longer than the editor takes",
         QJsonDocument(WithClues(base, QJsonArray{QJsonArray{1, "Животное"}, QJsonArray{3, "Река"}},
                                 QJsonArray{QJsonArray{1, QString(256, QChar(u'я'))}, QJsonArray{2, "Окно"}}))
             .toJson()
             .toStdString(),
         "вопрос 1 по вертикали длиннее 255 знаков (в нём 256)"},
        {"line break in a clue",
         QJsonDocument(WithClues(base, {QJsonArray{1, "Живо\nтное"}, QJsonArray{3, "Река"}}, kDown))
             .toJson()
             .toStdString(),
         "вопрос 1 по горизонтали содержит перевод строки или табуляцию"},
        {"clue not in cp1251",
         QJsonDocument(WithClues(base, {QJsonArray{1, "Зверь 🐘"}, QJsonArray{3, "Река"}}, kDown))
             .toJson()
             .toStdString(),
         "вопрос 1 по горизонтали содержит символы, которых нет в кодировке Windows-1251."},
        {"other direction",
         QJsonDocument(With(base, "clues", QJsonObject{{"Diagonal", QJsonArray{}}})).toJson().toStdString(),
         "список вопросов «Diagonal»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so nothing of the previous case is left to be read.
        const auto file = dir.Write("bad.ipuz", c.json);
        const std::string message = RefusalOf([&] { Read(file); });
        // The message must begin with this sentence, which names the file; the particular reason
        // comes after the line break.
        EXPECT_EQ(message.rfind("Файл " + DisplayPath(file) + " нельзя импортировать как кроссворд:\r", 0), 0u)
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    // A file that does not exist must be refused as well; the wording is left open here.
    EXPECT_NE(RefusalOf([&] { Read(dir / "missing.ipuz"); }), "");
}

// A file of a few cells with one question of 50 MB is refused at its size,
// before its JSON is read.
TEST_F(IpuzFiles, AFileOverAMegabyteIsRefusedAtItsSize) {
    const auto file =
        Write(WithClues(FourByFourIpuz(), QJsonArray{QJsonArray{1, QString(50 << 20, QChar('a'))}}, kDown));
    const std::string message = RefusalOf([&] { Read(file); });
    // On failure only the first 300 bytes are printed, so that a message quoting the clue could
    // not flood the log.
    EXPECT_NE(message.find("слишком велик"), std::string::npos) << message.substr(0, 300);
    EXPECT_NE(message.find("допускается не более 1 МБ"), std::string::npos) << message.substr(0, 300);
}

TEST_F(IpuzFiles, AJsonpWrappedFileIsReadAsItsObject) {
    const std::string json = QJsonDocument(FourByFourIpuz()).toJson().toStdString();
    // The wrapper is a function name, a pair of brackets and perhaps a semicolon, with white space
    // allowed between them. The name may contain dots, "$" and "_".
    for (const std::string& wrapped :
         {"ipuz(" + json + ")", "\n  ipuz (\n" + json + "\n);\n", "window.$cb_1(" + json + ");"}) {
        const IpuzCrossword c = Read(dir.Write("p.ipuz", wrapped));
        EXPECT_EQ(c.clues, FourByFourClues());
        // Taking the wrapper off is no repair, so the user is told nothing.
        EXPECT_EQ(c.repairs, "");
    }
    // A missing closing bracket, brackets without a function name, and one bracket too many. These
    // are not unwrapped, and what remains is refused as text that is not JSON.
    for (const std::string& broken : {"ipuz(" + json, "(" + json + ")", "ipuz(" + json + "))"})
        EXPECT_NE(RefusalOf([&] { Read(dir.Write("p.ipuz", broken)); }).find("это не файл JSON"), std::string::npos);
}

// An empty question (or the program's own mark "???") becomes the mark of
// a word without a question, and the import says which.
TEST_F(IpuzFiles, AnEmptyQuestionBecomesTheMarkOfAWordWithoutOneAndIsTold) {
    // One question is empty and the other is the mark with spaces around it, so the text has to be
    // trimmed before it is compared.
    const auto file = Write(WithClues(FourByFourIpuz(), {QJsonArray{1, ""}, QJsonArray{3, "Река"}},
                                      {QJsonArray{1, " ??? "}, QJsonArray{2, "Окно"}}));
    const IpuzCrossword c = Read(file);
    auto expected = FourByFourClues();
    // In the fixture's list, entries 1 and 6 are the clues of 1 across and 1 down; the heading
    // lines stand between the two groups.
    expected[1] = Cp("1. *???*");
    expected[6] = Cp("1. *???*");
    EXPECT_EQ(c.clues, expected);
    EXPECT_EQ(c.cells[1][1].Solution, Cp("С")[0]);  // the letters stay
    // The words are named by number and direction, across first, so that the user can find them in
    // the editor.
    EXPECT_EQ(c.repairs, "В файле " + DisplayPath(file) +
                             " нет вопросов к словам: 1 по горизонтали, 1 по вертикали.\rВместо них стоит «???»: "
                             "впишите вопросы в редакторе записей.");
}

}  // namespace
}  // namespace verdan::test
