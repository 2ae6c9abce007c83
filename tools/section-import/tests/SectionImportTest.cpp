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
        dic = dir.Write("ru.dic", "5\nкот/K\nсобака/H\nлес/K\nкрасный/AES\nпес/K\n");
        thesaurus = dir.Write("th.dat", "UTF-8\nпёс|1\n(синоним)|собака|барбос\n");
    }

    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        args.insert(args.begin(), {"--dic", dic.string()});
        return RunSectionImport(args, out, err);
    }

    test::TempDir dir;
    std::filesystem::path dic;
    std::filesystem::path thesaurus;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SectionImport, ListLinesBecomeSortedRecordsAndBadLinesAreNamed) {
    const auto list = dir.Write("list.txt",
                                "# домашние животные\n"
                                "\n"
                                "собака\tДруг человека\n"
                                "кот\tМурлыка\r\n"
                                "барбос\tКличка пса\n"
                                "кот\tЕщё раз\n"
                                "кот-баюн\tСказочный зверь\n"
                                "лес\tЧто шумит?\n"
                                "котёл\tПосуда\n"
                                "собака\n"
                                "красный\tКраснеющий\n");
    const auto bs = dir / "Pets.bs";
    ASSERT_EQ(Run({"--known", thesaurus.string(), "--list", list.string(), bs.string()}), 0) << err.str();
    const SectionFile section = ReadSectionFile(bs);
    EXPECT_EQ(test::RecordLines(section), (std::vector<std::string>{Cp("КОТ\t\tМурлыка"), Cp("БАРБОС\t\tКличка пса"),
                                                         Cp("СОБАКА\t\tДруг человека")}));
    const std::string problems = err.str();
    for (const char* line : {"list.txt:6: слово уже есть в разделе", "list.txt:7: не слово из 2–9 русских букв",
                             "list.txt:8: вопрос пуст или содержит", "list.txt:9: слова нет ни в словаре",
                             "list.txt:10: вопрос пуст", "list.txt:11: вопрос содержит корень ответа"})
        EXPECT_NE(problems.find(line), std::string::npos) << line << "\n" << problems;
    EXPECT_NE(out.str().find("Записано записей: 3"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Отброшено: 6"), std::string::npos) << out.str();
}

TEST_F(SectionImport, ListsComeBeforeTheThesaurusAndTheFirstListWins) {
    // "барбос" is in the thesaurus only, and a noun by its synonyms.
    const auto first = dir.Write("a.txt", "собака\tЛает\n");
    const auto second = dir.Write("b.txt", "собака\tВерный друг\nкот\tМурлыка\n");
    const auto bs = dir / "Mix.bs";
    ASSERT_EQ(Run({"--thesaurus", thesaurus.string(), "--list", first.string(), "--list", second.string(), bs.string()}), 0)
        << err.str();
    EXPECT_EQ(test::RecordLines(ReadSectionFile(bs)), (std::vector<std::string>{Cp("КОТ\t\tМурлыка"), Cp("ПЕС\t\tСобака, барбос"),
                                                                     Cp("БАРБОС\t\tПёс, собака"), Cp("СОБАКА\t\tЛает")}));
}

TEST_F(SectionImport, ExcludedWordsStayOutOfListsToo) {
    const auto excluded = dir.Write("excluded.txt", "# грубые слова\nсобака\n");
    const auto list = dir.Write("list.txt", "собака\tДруг человека\nкот\tМурлыка\n");
    const auto bs = dir / "Pets.bs";
    ASSERT_EQ(Run({"--exclude", excluded.string(), "--list", list.string(), bs.string()}), 0) << err.str();
    EXPECT_EQ(test::RecordLines(ReadSectionFile(bs)), std::vector<std::string>{Cp("КОТ\t\tМурлыка")});
    EXPECT_NE(err.str().find("list.txt:1: исключённое слово"), std::string::npos) << err.str();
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
