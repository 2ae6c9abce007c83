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
                                "кот\tМурлыка\r\n"
                                "пальто\tВерхняя одежда\n"
                                "кот\tЕщё раз\n"
                                "кот-баюн\tСказочный зверь\n"
                                "лес\tЧто шумит?\n"
                                "котёл\tПосуда\n"
                                "собака\n"
                                "красный\tЦвет мака\n"
                                "пес\tВерный песик\n"
                                "лес\tмурлыка.\n"
                                "Москва\tСтолица России\n"
                                "кот\t- 1 -\n");
    const auto bs = dir / "Pets.bs";
    ASSERT_EQ(Run({"--list", list.string(), bs.string()}), 0) << err.str();
    const SectionFile section = ReadSectionFile(bs);
    EXPECT_EQ(test::RecordLines(section), (std::vector<std::string>{Cp("КОТ\t\tМурлыка"), Cp("МОСКВА\t\tСтолица России"),
                                                         Cp("ПАЛЬТО\t\tВерхняя одежда"), Cp("СОБАКА\t\tДруг человека")}));
    ExpectProblems({"list.txt:6: слово повторяется в списке", "list.txt:7: не слово из 2–9 русских букв",
                    "list.txt:8: вопрос пуст или содержит", "list.txt:9: слова нет в словаре", "list.txt:10: вопрос пуст",
                    "list.txt:11: не существительное и не имя", "list.txt:12: вопрос содержит корень ответа",
                    "list.txt:13: тот же вопрос у слова той же длины (КОТ)",
                    "list.txt:15: в вопросе нет ни одного русского слова"});
    EXPECT_NE(out.str().find("Записано записей: 4"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Отброшено: 9"), std::string::npos) << out.str();
}

TEST_F(SectionImport, TheFirstListWinsAndAWordOfAnEarlierListBreaksNoRule) {
    const auto first = dir.Write("a.txt", "собака\tЛает\n");
    const auto second = dir.Write("b.txt", "собака\tВерный друг\nкот\tМурлыка\n");
    const auto bs = dir / "Mix.bs";
    ASSERT_EQ(Run({"--strict", "--list", first.string(), "--list", second.string(), bs.string()}), 0) << err.str();
    EXPECT_EQ(test::RecordLines(ReadSectionFile(bs)),
              (std::vector<std::string>{Cp("КОТ\t\tМурлыка"), Cp("СОБАКА\t\tЛает")}));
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
    const auto list = dir.Write("list.txt", "стерва\tГрубое слово\nкот\tМурлыка\nсобака\tЗлее стервой не бывает\n");
    const auto bs = dir / "Pets.bs";
    ASSERT_EQ(Run({"--exclude", excluded.string(), "--list", list.string(), bs.string()}), 0) << err.str();
    EXPECT_EQ(test::RecordLines(ReadSectionFile(bs)), std::vector<std::string>{Cp("КОТ\t\tМурлыка")});
    ExpectProblems({"list.txt:1: исключённое слово", "list.txt:3: вопрос содержит исключённое слово (стервой)"});
}

TEST_F(SectionImport, StrictRunsWriteNothingWhenAListLineIsDropped) {
    const auto bs = dir.Write("Old.bs", "old");
    const auto list = dir.Write("list.txt", "кот\tМурлыка\nкотт\tОпечатка\n");
    EXPECT_EQ(Run({"--strict", "--list", list.string(), bs.string()}), 1);
    EXPECT_NE(err.str().find("не записан"), std::string::npos) << err.str();
    EXPECT_EQ(test::ReadBytes(bs), "old");
}

TEST_F(SectionImport, UsageErrorsAndUnreadableSourcesAreToldApart) {
    const auto bs = (dir / "Out.bs").string();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{bs}, {"--list"}, {"--list", "a.txt"}, {"--frobnicate", "--list", "a.txt", bs},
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
