#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tools/section-import/SpellDictionary.h"

namespace verdan::import {
namespace {

using test::Cp;

TEST(SpellDictionaryFile, KnowsItsWordsAndTheirFormsInItsOwnEncoding) {
    test::TempDir dir;
    dir.Write("ru.aff", "SET microsoft-cp1251\n" + Cp("SFX A Y 2\n"
                                                      "SFX A   ый   ое     [^ц]ый\n"
                                                      "SFX A   ый   ого/B  ый\n"
                                                      "SFX K Y 1\n"
                                                      "SFX K   0    а      .\n"));
    const auto dic = dir.Write("ru.dic", Cp("6\nёж/K\nкрасный/AES\nкуцый/A\nпальто\nбежать/LRY\nЧита/H st:x\n"));
    const auto d = SpellDictionary::Read(dic);
    EXPECT_TRUE(d.IsEntry(Cp("ЕЖ")));
    EXPECT_TRUE(d.IsEntry(Cp("чита")));
    EXPECT_FALSE(d.IsEntry(Cp("ежа")));
    // Forms made by the suffix rules of the entry's flags, where the
    // condition holds: "куцый" ends in "цый", so no "куцое".
    for (const char* form : {"ежа", "ЁЖА", "красное", "красного", "куцого"}) EXPECT_TRUE(d.Knows(Cp(form))) << form;
    for (const char* form : {"кот", "куцое", "пальтоа", "красныйа", "ое"}) EXPECT_FALSE(d.Knows(Cp(form))) << form;
    for (const char* noun : {"еж", "Чита", "чита"}) EXPECT_TRUE(d.IsNounOrName(Cp(noun))) << noun;
    for (const char* other : {"красный", "бежать", "пальто", "ежа"}) EXPECT_FALSE(d.IsNounOrName(Cp(other))) << other;
}

TEST(SpellDictionaryFile, ToldNounsAndNamesFromOtherWords) {
    test::TempDir dir;
    dir.Write("ru.aff", "SET UTF-8\nSFX K Y 1\nSFX K   0    а      .\n");
    // Irregular nouns come without flags, each case form an entry of its own
    // ("сон", "сна", "сном"); "E" declines words in "ь" and "я" as nouns and
    // makes comparatives of the others.
    const auto dic = dir.Write("ru.dic",
                               "24\nкот/K\nкрасный/AES\nбежать/LRY\nсон\nсна\nсном\nлёд\nльда\nльдом\n"
                               "заря/E\nбыстрее/E\nМосква/H\nГЭС\nКольский/A\nмох\nмха\nмхом\nМХАТ\n"
                               "вдруг\nбред/K\nбреду\nбредем\nбредет\nбредя\n");
    const auto d = SpellDictionary::Read(dic);
    for (const char* word : {"кот", "КОТ", "сон", "лед", "лёд", "заря", "Москва", "москва", "ГЭС", "мох"})
        EXPECT_TRUE(d.IsNounOrName(Cp(word))) << word;
    // Adjectives, verbs and their forms, a capitalised adjective, a bare word
    // without case forms, a gerund whose stem conjugates, a form of a noun.
    for (const char* word : {"красный", "бежать", "быстрее", "Кольский", "вдруг", "бредя", "кота", "котище"})
        EXPECT_FALSE(d.IsNounOrName(Cp(word))) << word;
}

TEST(SpellDictionaryFile, NamesTheEntriesAFormBelongsTo) {
    test::TempDir dir;
    dir.Write("ru.aff", "SET UTF-8\nSFX K Y 1\nSFX K   0    а      .\nSFX H Y 1\nSFX H   а    ой     а\n");
    const auto d = SpellDictionary::Read(dir.Write("ru.dic", "3\nкот/K\nкота/H\nсобака/H\n"));
    EXPECT_EQ(d.EntriesOf(Cp("котой")), std::vector<std::string>{Cp("кота")});
    EXPECT_EQ(d.EntriesOf(Cp("кота")), (std::vector<std::string>{Cp("кота"), Cp("кот")}));
    EXPECT_EQ(d.EntriesOf(Cp("Собакой")), std::vector<std::string>{Cp("собака")});
    EXPECT_TRUE(d.EntriesOf(Cp("кошка")).empty());
}

}  // namespace
}  // namespace verdan::import
