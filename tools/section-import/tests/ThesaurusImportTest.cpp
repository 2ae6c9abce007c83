#include <gtest/gtest.h>

#include "core/Errors.h"
#include "tests/support/RecordLines.h"
#include "tests/support/TempDir.h"
#include "tools/section-import/ImportRules.h"
#include "tools/section-import/SpellDictionary.h"
#include "tools/section-import/Thesaurus.h"
#include "tools/section-import/ThesaurusImport.h"

namespace verdan::import {
namespace {

using test::Cp;

std::vector<std::string> Cps(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(Cp(s));
    return out;
}

const char* const kThesaurus =
    "\xEF\xBB\xBFUTF-8\n"
    "ёж|1\n"
    "(синоним)|колючка|ежик\n"
    "чепуха|2\n"
    "(синоним)|ерунда|чушь|вздор|сапоги всмятку\n"
    "(антоним)|смысл\n"
    "бежать|1\n"
    "(синоним)|нестись|мчаться\n"
    "лес|2\n"
    "(синоним)|роща|бор|лесок|рощи\n"
    "(связанный термин)|дерево\n";

SpellDictionary Dictionary() {
    SpellDictionary d;
    for (const char* noun : {"ёж", "колючка", "чепуха", "ерунда", "чушь", "вздор", "смысл", "лес", "роща", "бор", "лесок"})
        d.Add(Cp(noun), "K");
    for (const char* verb : {"бежать", "нестись", "мчаться"}) d.Add(Cp(verb), "LRY");
    d.AddSuffixRule('K', Cp("а"), Cp("и"), Cp("а"));
    return d;
}

TEST(Thesaurus, ReadsEntriesWithTheirMeaningsInFileOrder) {
    test::TempDir dir;
    const auto entries = ReadThesaurus(dir.Write("th.dat", kThesaurus));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].headword, Cp("ёж"));
    ASSERT_EQ(entries[1].meanings.size(), 2u);
    EXPECT_EQ(entries[1].meanings[0].label, Cp("(синоним)"));
    EXPECT_EQ(entries[1].meanings[0].terms, Cps({"ерунда", "чушь", "вздор", "сапоги всмятку"}));
    EXPECT_FALSE(IsSynonymMeaning(entries[1].meanings[1]));
    EXPECT_FALSE(IsSynonymMeaning(entries[3].meanings[1]));
    EXPECT_TRUE(IsSynonymMeaning(entries[3].meanings[0]));
}

TEST(Thesaurus, RefusesWhatIsNotAThesaurusNamingTheLine) {
    test::TempDir dir;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"UTF-8\nслово|два\n", "строка 2"},
        {"UTF-8\nслово|2\n(синоним)|речь\n", "оборван посреди статьи «слово»"},
        {"KOI8-R\nслово|1\n", "«KOI8-R»"},
    };
    for (const auto& c : cases) {
        try {
            ReadThesaurus(dir.Write("bad.dat", c.text));
            ADD_FAILURE() << c.text;
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Thesaurus, Windows1251ThesauriAreReadAsTheyAre) {
    test::TempDir dir;
    const auto entries = ReadThesaurus(dir.Write("th.dat", "windows-1251\n" + Cp("кот|1\n(синоним)|котик\n")));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].meanings[0].terms, Cps({"котик"}));
}

TEST(ChooseClue, TakesUpToThreeSynonymsThatDoNotGiveTheAnswerAway) {
    EXPECT_EQ(ChooseClue(Cp("ЕЖ"), Cps({"ёжик", "колючка"})), Cp("Колючка"));
    EXPECT_EQ(ChooseClue(Cp("ЧЕПУХА"), Cps({"ерунда", "чушь", "вздор", "сапоги всмятку"})), Cp("Ерунда, чушь, вздор"));
    // One stem is said once, and a term the question could not hold is passed over.
    EXPECT_EQ(ChooseClue(Cp("ВЗДОР"), Cps({"нелепость", "нелепица", "что?", "абсурд"})), Cp("Нелепость, абсурд"));
    EXPECT_EQ(ChooseClue(Cp("КОТ"), Cps({"котик", "котяра"})), "");
    EXPECT_EQ(ChooseClue(Cp("ПОДЗАТЫЛЬНИК"), Cps({"затрещина (прост.)", "оплеуха"})), Cp("Оплеуха"));
    const std::string longTerm(58, '\xE0');
    EXPECT_EQ(ChooseClue(Cp("ДОМ"), {longTerm, Cp("изба")}), CapitalizeFirst(longTerm));
}

struct Imported {
    SectionFile section;
    ImportReport report;
};

Imported ImportSample(const WordSet& excluded) {
    test::TempDir dir;
    const auto entries = ReadThesaurus(dir.Write("th.dat", kThesaurus));
    const SpellDictionary dictionary = Dictionary();
    SectionBuilder section;
    Imported out;
    ImportThesaurus(entries, {&dictionary, true, excluded}, section, out.report);
    out.section = section.Build();
    return out;
}

TEST(ImportThesaurus, MakesNounRecordsFromHeadwordsAndSynonyms) {
    const auto [built, report] = ImportSample({});
    // Headwords are clued from their own entry first, synonyms from the
    // entries that list them; one stem is said once ("ёж", not "ёж, ежик").
    // "ежик", unknown to the dictionary, is a noun by its synonyms; "рощи" is
    // a form of "роща" and no answer.
    EXPECT_EQ(test::RecordLines(built), Cps({"ЕЖ\t\tКолючка", "БОР\t\tЛес, роща", "ЛЕС\t\tРоща, бор",
                                  "ЕЖИК\t\tКолючка", "РОЩА\t\tЛес, бор", "ЧУШЬ\t\tЧепуха, ерунда, вздор",
                                  "ВЗДОР\t\tЧепуха, ерунда, чушь", "ЛЕСОК\t\tРоща, бор",
                                  "ЕРУНДА\t\tЧепуха, чушь, вздор", "ЧЕПУХА\t\tЕрунда, чушь, вздор",
                                  "КОЛЮЧКА\t\tЁж"}));
    EXPECT_EQ(BaseIndexAt(built.BaseIndex, 4).start, 3);
    EXPECT_EQ(BaseIndexAt(built.BaseIndex, 4).count, 3);
    EXPECT_EQ(report.dropped.at("тезаурус: не существительное"), 3);  // бежать, нестись, мчаться
    EXPECT_EQ(report.dropped.at("тезаурус: не начальная форма слова"), 1);
}

TEST(ImportThesaurus, AWordListedElsewhereIsCluedFromItsMostSpecificListFirst) {
    test::TempDir dir;
    const auto entries = ReadThesaurus(dir.Write("th.dat", "UTF-8\n"
                                                           "зверь|1\n(синоним)|животное|тварь|скотина|кот\n"
                                                           "питомец|1\n(синоним)|кот|любимец\n"));
    SectionBuilder section;
    ImportReport report;
    ImportThesaurus(entries, {}, section, report);
    const SectionFile built = section.Build();
    const auto& records = built.records;
    EXPECT_NE(std::find(records.begin(), records.end(), Cp("КОТ\t\tПитомец, любимец, зверь")), records.end());
}

TEST(ImportThesaurus, ExcludedWordsAreNeitherAnswersNorClues) {
    const auto [built, report] = ImportSample({Cp("чушь")});
    const auto& records = built.records;
    EXPECT_EQ(std::count_if(records.begin(), records.end(), [](std::string_view r) { return r.find(Cp("ЧУШЬ")) == 0; }), 0);
    for (const auto& r : records) EXPECT_EQ(r.find(Cp("чушь")), std::string_view::npos) << r;
    EXPECT_NE(std::find(records.begin(), records.end(), Cp("ЧЕПУХА\t\tЕрунда, вздор, сапоги всмятку")), records.end());
    EXPECT_EQ(report.dropped.at("тезаурус: исключённое слово"), 1);
}

TEST(ImportThesaurus, UndeclinedWordsAreNounsWhenMostOfTheirSynonymsAre) {
    const SpellDictionary d = Dictionary();
    EXPECT_TRUE(IsNounBySynonyms(Cp("ерундистика"), Cps({"чепуха", "вздор", "нестись"}), d));
    EXPECT_FALSE(IsNounBySynonyms(Cp("бегать"), Cps({"нестись", "мчаться", "бор"}), d));
    EXPECT_FALSE(IsNounBySynonyms(Cp("вчера"), Cps({"накануне", "давеча", "вечер"}), d));
    EXPECT_FALSE(IsNounBySynonyms(Cp("нечто"), Cps({"сапоги всмятку"}), d));
}

}  // namespace
}  // namespace verdan::import
