#include <gtest/gtest.h>

#include <algorithm>

#include "core/Errors.h"
#include "core/Fill.h"
#include "core/SectionTable.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;
using test::ReadBytes;
using test::TempDir;

constexpr const char* kEmptyBase = "0\r\na0\tb0\tc0\td0\te0\tf0\tg0\th0";

// ДА, ЛУНА, РЕКА, КОРАБЛИК: one word of 2, two of 4, one of 8 letters.
std::string FourRecords() {
    return Cp(
        "4\r\na1\tb0\tc2\td0\te0\tf0\tg1\th0\r\n\r\n"
        "ДА\t\tСогласие\r\nЛУНА\t\tСпутник Земли\r\nРЕКА\t\tВолга\r\nКОРАБЛИК\t\tМалое судно");
}

struct Section {
    TempDir dir;
    TBaseIndex index{};
    SectionTable table{index};
    std::filesystem::path file;

    explicit Section(const std::string& bytes) : file(dir.Write("Base/General.bs", bytes)) {
        table.Load(file);
        EXPECT_TRUE(table.Loaded());
    }
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (int row = 1; row <= table.RecordCount(); ++row) words.push_back(table.Record(row).word);
        return words;
    }
    void Add(const std::string& word, const std::string& question) {
        const FoundWord where = table.FindWord(Cp(word));
        ASSERT_FALSE(where.found) << word;
        table.InsertRecord(where.p, {Cp(word), Cp(question)});
    }
    std::string Saved() {
        table.Write(file);
        return ReadBytes(file);
    }
};

void ExpectIndex(const TBaseIndex& index, std::vector<int> starts, std::vector<int> counts) {
    for (int length = kMinWord; length <= kMaxWord; ++length) {
        EXPECT_EQ(BaseIndexAt(index, length).start, starts[length - kMinWord]) << "length " << length;
        EXPECT_EQ(BaseIndexAt(index, length).count, counts[length - kMinWord]) << "length " << length;
    }
}

TEST(NewRecordProblem, WordOf2To9LettersAndAQuestion) {
    const struct {
        const char* word;
        const char* question;
        std::optional<std::string> problem;
    } cases[] = {
        {"ЁЖ", "Колючий", std::nullopt},
        {"АБВГДЕЖЗИ", "Девять", std::nullopt},
        {"Я", "Одна", "Слово должно быть от 2 до 9 букв"},
        {"АБВГДЕЖЗИК", "Десять", "Слово должно быть от 2 до 9 букв"},
        {"", "", "Слово должно быть от 2 до 9 букв"},
        {"КОТ", "", "Впишите вопрос к слову"},
    };
    for (const auto& c : cases) EXPECT_EQ(NewRecordProblem(Cp(c.word), Cp(c.question)), c.problem) << c.word;
}

TEST(SectionTable, FirstRecordIntoAnEmptySectionIsWrittenAsTheOnlyLine) {
    Section s(kEmptyBase);
    EXPECT_EQ(s.table.RecordCount(), 0);
    s.Add("КОТ", "Домашний зверь");
    ASSERT_EQ(s.table.RecordCount(), 1);
    EXPECT_EQ(s.table.Record(1).word, Cp("КОТ"));
    ExpectIndex(s.index, {0, 0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.Saved(), Cp("1\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКОТ\t\tДомашний зверь"));
}

TEST(SectionTable, InsertionKeepsGroupsSortedAndRenumbersTheRowsBelow) {
    Section s(FourRecords());
    s.Add("НОТА", "Знак музыки");   // between ЛУНА and РЕКА
    s.Add("ПАРУС", "Ловит ветер");  // empty group 5: right after the four-letter words
    s.Add("ЯК", "Горный бык");      // last of its group
    s.Add("АБ", "Начало азбуки");   // first of the section
    EXPECT_EQ(s.Words(), (std::vector<std::string>{Cp("АБ"), Cp("ДА"), Cp("ЯК"), Cp("ЛУНА"), Cp("НОТА"), Cp("РЕКА"),
                                                   Cp("ПАРУС"), Cp("КОРАБЛИК")}));
    ExpectIndex(s.index, {0, 3, 3, 6, 7, 7, 7, 8}, {3, 0, 3, 1, 0, 0, 1, 0});
    EXPECT_EQ(s.Saved(), Cp("8\r\na3\tb0\tc3\td1\te0\tf0\tg1\th0\r\n\r\n"
                            "АБ\t\tНачало азбуки\r\nДА\t\tСогласие\r\nЯК\t\tГорный бык\r\n"
                            "ЛУНА\t\tСпутник Земли\r\nНОТА\t\tЗнак музыки\r\nРЕКА\t\tВолга\r\n"
                            "ПАРУС\t\tЛовит ветер\r\nКОРАБЛИК\t\tМалое судно"));
}

TEST(SectionTable, FindWordComparesCp1251CodesUnsigned) {
    // "G", "O" and "S" sort before every Cyrillic letter.
    Section s(Cp("3\r\na3\tb0\tc0\td0\te0\tf0\tg0\th0\r\n\r\nGO\t\tВперёд\r\nАД\t\tПекло\r\nЯД\t\tОтрава"));
    struct Case {
        const char* word;
        bool found;
        int p;
    } cases[] = {{"GO", true, 1},  {"АД", true, 2},  {"ЯД", true, 3}, {"OS", false, 1},
                 {"GA", false, 0}, {"БА", false, 2}, {"ЯЯ", false, 3}};
    for (const auto& c : cases) {
        const FoundWord r = s.table.FindWord(Cp(c.word));
        EXPECT_EQ(r.found, c.found) << c.word;
        EXPECT_EQ(r.p, c.p) << c.word;
    }
    EXPECT_FALSE(s.table.FindWord(Cp("КОТ")).found);  // the empty group of 3
    EXPECT_EQ(s.table.FindWord(Cp("КОТ")).p, 3);
}

TEST(SectionTable, ADuplicateIsFoundOnlyInItsOwnLengthGroup) {
    Section s(FourRecords());
    const FoundWord luna = s.table.FindWord(Cp("ЛУНА"));
    EXPECT_TRUE(luna.found);
    EXPECT_EQ(luna.p, 2);
    EXPECT_TRUE(s.table.FindWord(Cp("КОРАБЛИК")).found);
    EXPECT_FALSE(s.table.FindWord(Cp("ЛУН")).found);
}

TEST(SectionTable, DeletingTheOnlyRecordWritesTheBaseWithoutRecords) {
    Section s(Cp("1\r\na0\tb0\tc0\td0\te0\tf0\tg0\th1\r\n\r\nПРОФЕССОР\t\tУчёный"));
    s.table.DeleteRecord(1);
    EXPECT_EQ(s.table.RecordCount(), 0);
    ExpectIndex(s.index, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.Saved(), kEmptyBase);
}

TEST(SectionTable, DeletionMovesTheFollowingRecordsUp) {
    Section s(FourRecords());
    s.table.DeleteRecord(2);
    EXPECT_EQ(s.Words(), (std::vector<std::string>{Cp("ДА"), Cp("РЕКА"), Cp("КОРАБЛИК")}));
    ExpectIndex(s.index, {0, 1, 1, 2, 2, 2, 2, 3}, {1, 0, 1, 0, 0, 0, 1, 0});
    EXPECT_EQ(s.table.FindWord(Cp("КОРАБЛИК")).p, 3);
}

TEST(SectionTable, ChangedQuestionSurvivesSavingAndReopening) {
    Section s(FourRecords());
    s.table.ChangeQuestion(3, Cp("Течёт в русле"));
    s.Saved();
    TBaseIndex index{};
    SectionTable reopened(index);
    reopened.Load(s.file);
    EXPECT_EQ(reopened.Record(3).question, Cp("Течёт в русле"));
    EXPECT_EQ(reopened.Record(1).question, Cp("Согласие"));
    EXPECT_EQ(index, s.index);
}

TEST(SectionTable, TheNextFillTakesWhatTheEditorSaved) {
    Section s(Cp("1\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nДОМ\t\tЖилище"));
    s.table.DeleteRecord(1);
    s.Add("КОТ", "Мурлыка");
    s.Saved();
    ProgramState state;
    state.grid.GridWidth = 3;
    state.grid.GridHeight = 1;
    const int codes[] = {23, 1, 1};
    for (int x = 1; x <= 3; ++x) {
        state.grid.GridCodes[x][1] = codes[x - 1];
        state.grid.GridChars[x][1] = kEmptyCell;
    }
    ExtractSlots(state.grid, state.slotList);
    OrderSlots(state.slotList);
    const auto clues = FillTemplate(state, ReadSectionFile(s.file), {"H", "a", "b", "V"}, {});
    EXPECT_EQ(std::string({state.grid.GridChars[1][1], state.grid.GridChars[2][1], state.grid.GridChars[3][1]}),
              Cp("КОТ"));
    EXPECT_NE(std::find(clues.begin(), clues.end(), Cp("1. *Мурлыка*")), clues.end());
}

TEST(SectionTable, MissingOrRefusedFileLeavesNothingLoadedAndTheIndexAsItWas) {
    Section s(FourRecords());
    const TBaseIndex before = s.index;
    const auto child = s.dir / "Base/Child.bs";
    EXPECT_THROW(s.table.Load(child), UserError);
    EXPECT_FALSE(s.table.Loaded());
    EXPECT_EQ(s.table.RecordCount(), 0);
    EXPECT_EQ(s.index, before);
    // The header puts ДА into the group of three letters.
    s.dir.Write("Base/Child.bs", Cp("2\r\na1\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nНО\t\tОднако\r\nДА\t\tСогласие"));
    EXPECT_THROW(s.table.Load(child), UserError);
    EXPECT_FALSE(s.table.Loaded());
    EXPECT_EQ(s.index, before);
}

TEST(SectionTable, FailedWriteReportsAccessErrorAndKeepsTheRecords) {
    Section s(FourRecords());
    s.table.DeleteRecord(1);
    try {
        s.table.Write(s.dir / "no such folder" / "General.bs");
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "Ошибка доступа к файлу!");
    }
    EXPECT_EQ(s.table.RecordCount(), 3);
    EXPECT_EQ(ReadBytes(s.file), FourRecords());
}

TEST(SectionTable, RowsContainingFindWordsAndQuestionsWithoutCaseAndYoAsYe) {
    Section s(
        Cp("5\r\na1\tb0\tc2\td0\te0\tf0\tg2\th0\r\n\r\n"
           "ДА\t\tСогласие\r\nЛУНА\t\tСпутник Земли\r\nРЕКА\t\tВолга\r\n"
           "КОРАБЛИК\t\tМалое судно\r\nЛЕДОКОЛЫ\t\tЁмкие корабли для льда"));
    const struct {
        const char* text;
        std::vector<int> rows;
    } cases[] = {
        {"", {1, 2, 3, 4, 5}},   // no search: every row
        {"лун", {2}},            // a word, typed small
        {"ЗЕМЛИ", {2}},          // a question, typed in capitals
        {"суд", {4}},            // inside a question
        {"емк", {5}},            // Ё in the text found by Е
        {"ёмк", {5}},            // and by Ё
        {"ре", {3}},             // РЕКА, not КОРАБЛИК
        {"а", {1, 2, 3, 4, 5}},  // everywhere
        {"Волга и Дон", {}},     // longer than the question
        {"ДАС", {}},             // word and question do not run together
    };
    for (const auto& c : cases) EXPECT_EQ(s.table.RowsContaining(Cp(c.text)), c.rows) << c.text;
}

}  // namespace
}  // namespace verdan
