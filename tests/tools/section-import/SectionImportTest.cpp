#include <gtest/gtest.h>

#include <sstream>

#include "core/Cp1251.h"
#include "core/WordBase.h"
#include "tests/support/RecordLines.h"
#include "tests/support/TempDir.h"
#include "tools/section-import/SectionImport.h"

namespace verdan::import {
namespace {

using test::Cp;

class SectionImport : public ::testing::Test {
protected:
    SectionImport() {
        dir.Write("ru.aff", "SET UTF-8\nSFX H Y 1\nSFX H   а    ой     а\n");
        dic = dir.Write("ru.dic", "8\nкот/K\nсобака/H\nлес/K\nкрасный/AES\nпес/K\nпальто\nМосква/H\nстерва/H\n");
        accepted = dir.Write("accepted.txt", "# несклоняемые\nпальто\n");
    }

    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        args.insert(args.begin(), {"--dic", dic.string(), "--accept", accepted.string()});
        return RunSectionImport(args, out, err);
    }

    void ExpectProblems(std::initializer_list<const char*> lines) const {
        for (const char* line : lines) EXPECT_NE(err.str().find(line), std::string::npos) << line << "\n" << err.str();
    }

    test::TempDir dir;
    std::filesystem::path dic;
    std::filesystem::path accepted;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SectionImport, ListLinesBecomeSortedRecordsAndBadLinesAreNamed) {
    const auto list = dir.Write("list.txt",
                                "# домашние животные\n"
                                "\n"
                                "собака\tДруг человека\n"
                                "кот\tДомашний мурлыка\r\n"
                                "пальто\tВерхняя одежда\n"
                                "кот\tЕщё раз\n"
                                "кот-баюн\tСказочный зверь\n"
                                "лес\tЧто шумит?\n"
                                "котёл\tПосуда\n"
                                "собака\n"
                                "красный\tЦвет мака\n"
                                "пес\tВерный песик\n"
                                "лес\tдомашний мурлыка.\n"
                                "Москва\tСтолица России\n"
                                "кот\t- 1 -\n");
    const auto bs = dir / "Pets.bs";
    ASSERT_EQ(Run({"--list", list.string(), bs.string()}), 0) << err.str();
    const SectionFile section = ReadSectionFile(bs);
    EXPECT_EQ(test::RecordLines(section),
              (std::vector<std::string>{Cp("КОТ\t\tДомашний мурлыка"), Cp("МОСКВА\t\tСтолица России"),
                                        Cp("ПАЛЬТО\t\tВерхняя одежда"), Cp("СОБАКА\t\tДруг человека")}));
    ExpectProblems({"list.txt:6: слово повторяется в списке", "list.txt:7: не слово из 2–9 русских букв",
                    "list.txt:8: вопрос пуст или содержит", "list.txt:9: слова нет в словаре",
                    "list.txt:10: вопрос пуст", "list.txt:11: не существительное и не имя",
                    "list.txt:12: вопрос содержит корень ответа",
                    "list.txt:13: тот же вопрос у слова той же длины (КОТ)",
                    "list.txt:15: в вопросе нет ни одного русского слова"});
    EXPECT_NE(out.str().find("Записано записей: 4"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Отброшено: 9"), std::string::npos) << out.str();
}

TEST_F(SectionImport, TheFirstListWinsAndAWordOfAnEarlierListBreaksNoRule) {
    const auto first = dir.Write("a.txt", "собака\tГромко лает\n");
    const auto second = dir.Write("b.txt", "собака\tВерный друг\nкот\tДомашний мурлыка\n");
    const auto bs = dir / "Mix.bs";
    ASSERT_EQ(Run({"--strict", "--list", first.string(), "--list", second.string(), bs.string()}), 0) << err.str();
    EXPECT_EQ(test::RecordLines(ReadSectionFile(bs)),
              (std::vector<std::string>{Cp("КОТ\t\tДомашний мурлыка"), Cp("СОБАКА\t\tГромко лает")}));
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("слово уже взято из прежнего списка: 1"), std::string::npos) << out.str();
}

TEST_F(SectionImport, ListsOfOneSectionShareNoQuestionBetweenAnswersOfOneLength) {
    const auto first = dir.Write("a.txt", "кот\tДомашний зверь\n");
    const auto second = dir.Write("b.txt", "пес\tДомашний зверь\nсобака\tДомашний зверь\n");
    EXPECT_EQ(Run({"--strict", "--list", first.string(), "--list", second.string(), (dir / "Mix.bs").string()}), 1);
    ExpectProblems({"b.txt:1: тот же вопрос у слова той же длины (КОТ)"});
    EXPECT_EQ(err.str().find("b.txt:2"), std::string::npos) << err.str();
}

TEST_F(SectionImport, ExcludedWordsStayOutOfAnswersAndQuestionsInAnyForm) {
    const auto excluded = dir.Write("excluded.txt", "# грубые слова\nстерва\n");
    const auto list =
        dir.Write("list.txt", "стерва\tГрубое слово\nкот\tДомашний мурлыка\nсобака\tЗлее стервой не бывает\n");
    const auto bs = dir / "Pets.bs";
    ASSERT_EQ(Run({"--exclude", excluded.string(), "--list", list.string(), bs.string()}), 0) << err.str();
    EXPECT_EQ(test::RecordLines(ReadSectionFile(bs)), std::vector<std::string>{Cp("КОТ\t\tДомашний мурлыка")});
    ExpectProblems({"list.txt:1: исключённое слово", "list.txt:3: вопрос содержит исключённое слово (стервой)"});
}

TEST_F(SectionImport, StrictRunsWriteNothingWhenAListLineIsDropped) {
    const auto bs = dir.Write("Old.bs", "old");
    const auto list = dir.Write("list.txt", "кот\tДомашний мурлыка\nкотт\tЛишняя буква\n");
    EXPECT_EQ(Run({"--strict", "--list", list.string(), bs.string()}), 1);
    EXPECT_NE(err.str().find("не записан"), std::string::npos) << err.str();
    EXPECT_EQ(test::ReadBytes(bs), "old");
}

TEST_F(SectionImport, TheEditorsRulesReadTheShortQuestionAndTheMarksAndKeepTheQuestion) {
    dic = dir.Write("ru.dic", "9\nкот/K\nсобака/H\nлес/K\nпес/K\nЭВМ\nСССР\nМосква/H\nдом/K\nшар/K\n");
    const auto abbreviations = dir.Write("abbr.txt", "# известные\nСССР\n");
    const auto list = dir.Write("list.txt",
                                "кот\tДомашний зверь, ловящий мышей\tМурлыка\n"  // 1 kept, the short question unread
                                "собака\tВерный друг, что лает\t\t\n"            // 2 empty short question and marks
                                "пес\tДруг\n"                                    // 3 one word, unmarked
                                "ЭВМ\tБольшая счётная машина\n"                  // 4 not an accepted abbreviation
                                "СССР\tДержава с Москвой в столице\n"            // 5 an accepted one
                                "Москва\tСтолица (устар.) России\n"              // 6 a label
                                "дом\tДядин … — поговорка\t\tформа\n"            // 7 checked
                                "шар\tДевочка на … — картина Пикассо\tГлобус\tпроверено\n");  // 8 an unknown mark
    const auto bs = dir / "Mix.bs";
    const std::vector<std::string> lists{"--abbreviations", abbreviations.string(), "--list", list.string()};
    auto args = lists;
    args.insert(args.begin(), "--strict");
    args.push_back(bs.string());
    EXPECT_EQ(Run(args), 1);
    ExpectProblems({"list.txt:3: вопрос из одного слова (пометка «одно»)",
                    "list.txt:4: сокращение не из списка принятых", "list.txt:6: помета в скобках",
                    "list.txt:8: неизвестная пометка «проверено»"});
    for (const char* kept : {"list.txt:1:", "list.txt:2:", "list.txt:5:", "list.txt:7:"})
        EXPECT_EQ(err.str().find(kept), std::string::npos) << kept << "\n" << err.str();
    EXPECT_FALSE(std::filesystem::exists(bs));

    // Reported only, every line stays, with its question and not its short one.
    args.insert(args.begin(), {"--editor-rules", "report"});
    ASSERT_EQ(Run(args), 0) << err.str();
    ExpectProblems({"list.txt:3: замечание: вопрос из одного слова"});
    EXPECT_EQ(test::RecordLines(ReadSectionFile(bs)).size(), 8u);
    EXPECT_NE(test::ReadBytes(bs).find(Cp("ШАР\t\tДевочка на …")), std::string::npos);

    // A check writes nothing and names every line as a strict run does.
    std::filesystem::remove(bs);
    auto check = lists;
    check.insert(check.begin(), {"--check", "--editor-rules", "report"});
    ASSERT_EQ(Run(check), 0) << err.str();
    ExpectProblems({"list.txt:3: вопрос из одного слова", "Строк списков с нарушенным правилом: 4"});
    EXPECT_FALSE(std::filesystem::exists(bs));
}

TEST_F(SectionImport, AcceptedOneWordQuestionsStayAFewPerCentOfAList) {
    const auto list = dir.Write("list.txt",
                                "кот\tМурлыка\t\tодно\nлес\tРоща\t\tодно\nпес\tБарбос\t\tодно\n"
                                "собака\tДворняга\t\tодно\n");
    EXPECT_EQ(Run({"--strict", "--list", list.string(), (dir / "Few.bs").string()}), 1);
    ExpectProblems({"list.txt: пометка «одно» у 4 записей из 4, больше 3 %"});
}

TEST_F(SectionImport, UsageErrorsAndUnreadableSourcesAreToldApart) {
    const auto bs = (dir / "Out.bs").string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{bs},
                                                 {"--list"},
                                                 {"--list", "a.txt"},
                                                 {"--frobnicate", "--list", "a.txt", bs},
                                                 {"--list", "a.txt", bs, "extra.bs"}}) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.str().find("Использование: section-import"), std::string::npos);
    }
    EXPECT_EQ(Run({"--list", (dir / "missing.txt").string(), bs}), 1);
    EXPECT_NE(err.str().find("Не удалось открыть файл"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(bs));
}

}  // namespace
}  // namespace verdan::import
