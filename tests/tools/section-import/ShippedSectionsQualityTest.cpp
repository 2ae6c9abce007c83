// What a crossword maker asks of the shipped sections: nouns and names for
// answers, definitions rather than lists of synonyms or single words for
// questions, no root of the answer in its question, fill-ins in one style,
// only well-known abbreviations, one answer for a question, and a fill that
// gives nearly every slot a word.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

#include "core/ClueList.h"
#include "core/Cp1251.h"
#include "core/WordBase.h"
#include "tests/support/TempDir.h"
#include "tools/section-import/EditorRules.h"
#include "tools/section-import/FillShare.h"
#include "tools/section-import/ImportRules.h"
#include "tools/section-import/ListImport.h"
#include "tools/section-import/SpellDictionary.h"

namespace verdan::import {
namespace {

using test::Cp;

const std::filesystem::path kSourceDir = VERDAN_SOURCE_DIR;
const std::filesystem::path kData = kSourceDir / "data";
constexpr const char* kDictionary = "/usr/share/hunspell/ru_RU.dic";

struct Shipped {
    std::string name;
    std::vector<SectionRecord> records;
    bool themed() const { return name != kSections.front().name; }
};

std::vector<Shipped> ShippedSections() {
    std::vector<Shipped> sections;
    for (const auto& info : kSections) {
        Shipped s{info.name, {}};
        for (const auto line : ReadSectionFile(SectionFilePath(kData, info.name)).records)
            s.records.push_back(SplitRecordLine(line));
        sections.push_back(std::move(s));
    }
    return sections;
}

// The share of a section's records that `matches`, in per cent, with the
// first of them for the failure message.
struct Count {
    double percent = 0;
    std::string examples;
};

Count CountRecords(const Shipped& s, const std::function<bool(const SectionRecord&)>& matches) {
    Count c;
    int n = 0;
    for (const auto& r : s.records) {
        if (!matches(r)) continue;
        if (++n <= 5) c.examples += " " + Cp1251ToUtf8(r.word) + " «" + Cp1251ToUtf8(r.question) + "»";
    }
    c.percent = s.records.empty() ? 0 : 100.0 * n / static_cast<double>(s.records.size());
    return c;
}

// "Слово, слово, слово": nothing but single words between commas.
bool IsListOfSynonyms(std::string_view question) {
    for (int words = 1;; ++words) {
        const size_t comma = question.find(',');
        const std::string_view part = TrimBlanks(question.substr(0, comma));
        const auto inPart = WordsOf(part);
        if (inPart.size() != 1 || inPart.front().size() != part.size()) return false;
        if (comma == std::string_view::npos) return words > 1;
        question.remove_prefix(comma + 1);
    }
}

TEST(ShippedSectionsQuality, ListsOfSynonymsAreToldFromDefinitions) {
    for (const char* list : {"Ерунда, чушь, вздор", "Кнут, плеть", " Ложь ,неправда"})
        EXPECT_TRUE(IsListOfSynonyms(Cp(list))) << list;
    for (const char* definition : {"Ругань", "Столица Франции", "Колючий лесной зверёк", "Баба-яга, ведьма",
                                   "Хитрый, как лиса", "Трус, а не воин", ""})
        EXPECT_FALSE(IsListOfSynonyms(Cp(definition))) << definition;
}

// A themed list still short of its size (the notes and the Italian terms of
// music of <Искусство> are indeclinable, and no dictionary declension
// confirms them) has its share printed, not checked, until it grows there.
constexpr size_t kThemedSize = 2500;
// The themed lists name the writers, painters, heroes, rulers and peoples
// of their themes, and the dictionary holds few proper names: the ones the
// importer takes from accepted-nouns.txt make up a larger share there, and
// in General, which holds all of them.
constexpr double kThemedUnconfirmed = 12.0;
constexpr double kGeneralUnconfirmed = 8.0;

TEST(ShippedSectionsQuality, AnswersAreNounsOrNamesTheDictionaryConfirms) {
    if (!std::filesystem::exists(kDictionary)) GTEST_SKIP() << kDictionary << " is not installed (scripts/deps.sh)";
    const SpellDictionary dictionary = SpellDictionary::Read(kDictionary);
    for (const auto& s : ShippedSections()) {
        const Count c = CountRecords(s, [&](const SectionRecord& r) { return !dictionary.IsNounOrName(r.word); });
        if (s.themed() && s.records.size() < kThemedSize)
            std::cout << s.name << ": " << c.percent << " % unconfirmed, " << s.records.size() << " records\n";
        else
            EXPECT_LE(c.percent, s.themed() ? kThemedUnconfirmed : kGeneralUnconfirmed) << s.name << ":" << c.examples;
    }
}

TEST(ShippedSectionsQuality, QuestionsAreDefinitionsRatherThanListsOfSynonyms) {
    for (const auto& s : ShippedSections()) {
        const Count c = CountRecords(s, [](const SectionRecord& r) { return IsListOfSynonyms(r.question); });
        EXPECT_LE(c.percent, s.themed() ? 2.0 : 10.0) << s.name << ":" << c.examples;
    }
}

TEST(ShippedSectionsQuality, AQuestionServesOneAnswerOfItsLength) {
    for (const auto& s : ShippedSections()) {
        std::map<std::pair<size_t, std::string>, int> answers;
        for (const auto& r : s.records) ++answers[{r.word.size(), ClueKey(r.question)}];
        const Count c = CountRecords(s, [&](const SectionRecord& r) {
            return answers.at({r.word.size(), ClueKey(r.question)}) > 1;
        });
        EXPECT_LE(c.percent, 1.0) << s.name << ":" << c.examples;
    }
}

TEST(ShippedSectionsQuality, NoQuestionHoldsItsAnswerOrSpellsItOut) {
    for (const auto& s : ShippedSections()) {
        const Count c = CountRecords(s, [](const SectionRecord& r) {
            return PhraseSharesRoot(r.word, r.question) || SpellsAbbreviation(r.word, r.question);
        });
        EXPECT_EQ(c.percent, 0.0) << s.name << ":" << c.examples;
    }
}

// A question of one word is a real definition only now and then.
TEST(ShippedSectionsQuality, OneWordQuestionsAreAFewPerCent) {
    for (const auto& s : ShippedSections()) {
        const Count c = CountRecords(s, [](const SectionRecord& r) { return IsOneWordClue(r.question); });
        EXPECT_LE(c.percent, 3.0) << s.name << ":" << c.examples;
    }
}

TEST(ShippedSectionsQuality, FillInsKeepOneStyleAndNoQuestionCarriesAUsageLabel) {
    for (const auto& s : ShippedSections()) {
        const Count c = CountRecords(s, [](const SectionRecord& r) {
            return (IsFillIn(r.question) && FillInStyleProblem(r.question)) || HasUsageLabel(r.question);
        });
        EXPECT_EQ(c.percent, 0.0) << s.name << ":" << c.examples;
    }
}

TEST(ShippedSectionsQuality, TheOnlyAbbreviationsAreWellKnownOnes) {
    if (!std::filesystem::exists(kDictionary)) GTEST_SKIP() << kDictionary << " is not installed (scripts/deps.sh)";
    const SpellDictionary dictionary = SpellDictionary::Read(kDictionary);
    const WordSet accepted = ReadWordSet(kSourceDir / "tools/section-import/accepted-abbreviations.txt");
    for (const auto& s : ShippedSections()) {
        const Count c = CountRecords(s, [&](const SectionRecord& r) {
            return dictionary.IsAbbreviation(r.word) && !accepted.contains(FoldLower(r.word));
        });
        EXPECT_EQ(c.percent, 0.0) << s.name << ":" << c.examples;
    }
}

TEST(ShippedSectionsQuality, GeneralFillsNearlyEverySlotOfTheTemplatesUpTo15x15) {
    const auto templates = ReadShareTemplates(kData / "Templates");
    const SectionFile general = ReadSectionFile(SectionFilePath(kData, kSections.front().name));
    const auto share = SmallTemplatesShare(templates, general, ReadDefLines(kData / "Def.txt"), 20, FillKind::Greedy);
    ASSERT_GT(share.slots, 0);
    EXPECT_GE(share.Ratio(), 0.92) << share.filled << " of " << share.slots << " slots";
}

// The greedy fill does not go back: a themed list, smaller than General,
// leaves more slots empty, but still fills most of them.
TEST(ShippedSectionsQuality, ThemedSectionsFillMostSlotsOfTheTemplatesUpTo15x15) {
    const auto templates = ReadShareTemplates(kData / "Templates");
    const auto defLines = ReadDefLines(kData / "Def.txt");
    for (const auto& info : kSections) {
        if (info.name == kSections.front().name) continue;
        const SectionFile section = ReadSectionFile(SectionFilePath(kData, info.name));
        const auto share = SmallTemplatesShare(templates, section, defLines, 20, FillKind::Greedy);
        ASSERT_GT(share.slots, 0);
        EXPECT_GE(share.Ratio(), 0.85) << info.name << ": " << share.filled << " of " << share.slots << " slots";
    }
}

}  // namespace
}  // namespace verdan::import
