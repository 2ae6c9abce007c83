/*
 * Checks the rules for imported words and questions: which words can be answers, whether a
 * question gives its answer away, and when two questions count as the same. The give-away checks
 * widen step by step, from cutting an ending, to comparing two words, to a whole phrase, to
 * compounds and alternating roots. Pairs that must match stand beside lookalikes that must not, so
 * a rule loosened to catch one more pair is likely to fail another row.
 */
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tools/section-import/ImportRules.h"

namespace verdan::import {
namespace {

using test::Cp;

TEST(ImportRules, AnswersAreTwoToNineCyrillicLettersInUpperCaseWithYoFolded) {
    // An empty answer means the word is refused whole, never shortened or repaired. «девятьбук»
    // has nine letters and just passes, «абракадабра» has 11 and «я» one; a hyphen, a blank, a
    // digit or a Latin letter also refuses the word.
    const struct {
        const char* word;
        const char* answer;
    } cases[] = {
        {"ёж", "ЕЖ"},
        {"Ёлка", "ЕЛКА"},
        {"кот", "КОТ"},
        {"ДОМ", "ДОМ"},
        {"абракадабра", ""},
        {"я", ""},
        {"девятьбук", "ДЕВЯТЬБУК"},
        {"кое-что", ""},
        {"сапоги всмятку", ""},
        {"kot", ""},
        {"ГОСТ2", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerOf(Cp(c.word)), Cp(c.answer)) << c.word;
}

TEST(ImportRules, StemsLoseTheirInflectionalEnding) {
    // The stem comes back in lower case, so words can be compared whatever their case.
    EXPECT_EQ(StemOf(Cp("Кошка")), Cp("кошк"));
    EXPECT_EQ(StemOf(Cp("красный")), Cp("красн"));
    EXPECT_EQ(StemOf(Cp("бежать")), Cp("бежа"));
    EXPECT_EQ(StemOf(Cp("кот")), Cp("кот"));
    EXPECT_EQ(StemOf(Cp("мать")), Cp("мат"));  // not "ма"
    // No cut in these examples leaves fewer than three letters: «красный» loses its ending, but
    // «вой» and «ад» stay as they are.
    EXPECT_EQ(StemOf(Cp("вой")), Cp("вой"));
    EXPECT_EQ(StemOf(Cp("ад")), Cp("ад"));
}

TEST(ImportRules, WordsOfOneStemAreToldApartFromMereLookalikes) {
    // The length of the common start does not decide by itself. «переход» and «перевод» agree in
    // four letters and must not match, while «лес» and «лесной» agree in three and must.
    const struct {
        const char* a;
        const char* b;
        bool shared;
    } cases[] = {
        {"абстрактность", "абстрактно", true},
        {"сказка", "подсказка", true},
        {"кот", "котик", true},
        {"ЁЖ", "ежи", true},
        {"лес", "лесной", true},
        {"переход", "перевод", false},
        {"перевод", "переводчик", true},
        {"кот", "кошка", false},
        {"ребенок", "ребятня", false},
        {"нелепость", "нелепица", true},
        {"ум", "разум", false},
        {"дом", "дома", true},
        {"вода", "водица", true},
        {"вой", "волчий", false},
        {"мать", "мама", false},
        {"хорек", "хорь", true},
        {"правнук", "внука", true},
        // A prefix before the shared root, on either side or both.
        {"приволье", "воля", true},
        {"убежище", "прибежище", true},
        {"взлом", "поломка", true},
        {"испарение", "пар", true},
        {"уста", "стадо", false},
        // Endearing suffixes after a short stem.
        {"дамочка", "дама", true},
        {"дочурка", "дочь", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SharesStem(Cp(c.a), Cp(c.b)), c.shared) << c.a << " / " << c.b;
        // The pair is tried the other way round as well, because the result must not depend on
        // which word is given first.
        EXPECT_EQ(SharesStem(Cp(c.b), Cp(c.a)), c.shared) << c.b << " / " << c.a;
    }
}

TEST(ImportRules, APhraseGivesTheAnswerAwayThroughAnyOfItsWords) {
    EXPECT_TRUE(PhraseSharesStem(Cp("НАЕМ"), Cp("брать в наем")));
    EXPECT_FALSE(PhraseSharesStem(Cp("НАЕМ"), Cp("брать внаймы")));
    EXPECT_FALSE(PhraseSharesStem(Cp("ВЗДОР"), Cp("сапоги всмятку")));
    // Two-letter words of a question are prepositions and the like, unless the
    // answer is that short itself.
    EXPECT_FALSE(PhraseSharesStem(Cp("ОТЕК"), Cp("Припухлость от жидкости")));
    // The answer has two letters here, so the two-letter word of the question has to count, or the
    // answer could stand in its own question.
    EXPECT_TRUE(PhraseSharesStem(Cp("УМ"), Cp("Ум и разум")));
    // Prepositions of a phrase carry no root; a one-word question is itself.
    EXPECT_FALSE(PhraseSharesStem(Cp("ПОДУШКА"), Cp("Под голову ночью")));
    // «Под» also begins «ПОДУШКА», so the row above would match if prepositions were compared.
    // «Подушечка» is a real relative and must still be found.
    EXPECT_TRUE(PhraseSharesStem(Cp("ПОДУШКА"), Cp("Подушечка")));
    EXPECT_TRUE(PhraseSharesStem(Cp("ЩИТ"), Cp("Защита рыцаря")));
}

TEST(ImportRules, TheDeeperRootCheckFindsSecondRootsAlternationAndStackedPrefixes) {
    // A match on either half of a compound is enough: «ОДНОЛЮБ» is given away by «одной» as well
    // as by «любви». A shared prefix is not, as «ПЕРЕВОД» and «переложенная» show.
    const struct {
        const char* answer;
        const char* clue;
        bool shared;
    } cases[] = {
        // Either half of a compound.
        {"ОДНОЛЮБ", "Верный одной любви", true},
        {"ТРЕНОГА", "Подставка на трёх ногах", true},
        {"СТЕКЛОДУВ", "Мастер, выдувающий вазы", true},
        {"ЗЛОРЕЧИЕ", "Клевета, злые речи", true},
        {"НОСОРОГ", "Зверь с рогом на носу", true},
        {"ДОМОСЕД", "Любитель сидеть дома", true},
        // Vowel alternation and the full vowel forms.
        {"ДРЕВО", "Дерево в высоком стиле", true},
        {"ЧРЕДА", "Череда", true},
        {"ГРАД", "Город по-старинному", true},
        {"ОГРАДА", "Изгородь вокруг сада", true},
        // Prefixes stacked on a root; a short root under different prefixes.
        {"ОСЛУШНИК", "Непослушный сын", true},
        {"УБОЙ", "Забой скота", true},
        {"ОПЕЧАТКА", "Ошибка в печатном тексте", true},
        // A short stem before an endearing suffix, its consonant alternated.
        {"УШИЦА", "Уха в разговоре", true},
        {"РУКА", "Ручка младенца", true},
        // Suffixes after "о" or "е" are no second root.
        {"БОДРОСТЬ", "Прилив сил и свежесть", false},
        {"ДВИЖЕНИЕ", "Перемещение тела", false},
        {"ДОЧКА", "Девочка для мамы", false},
        {"ОТЛИЧНИК", "Круглый пятёрочник", false},
        {"ГОРОДОВОЙ", "Полицейский постовой", false},
        {"ПЕРЕВОД", "Книга, переложенная на другой язык", false},
        // Lookalikes that share no root.
        {"МОСТ", "Место перехода через реку", false},
        {"ЛОСЬ", "Лесной великан", false},
        {"ОСЕЛ", "Упрямое животное", false},
        {"СЕЛЕДКА", "Солёная рыба к картошке", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhraseSharesRoot(Cp(c.answer), Cp(c.clue)), c.shared) << c.answer << " / " << c.clue;
}

TEST(ImportRules, AnExpansionOfTheAnswerIsToldFromAnOrdinaryDefinition) {
    // Spelling the answer from the starts of words is not enough. «Лесной великан» yields ЛЕ + В,
    // and «Кто-то очень тихий» yields К + О + Т, yet both are ordinary definitions and must give
    // false. «Заведующий лабораторией», ЗАВ + ЛАБ, is a true expansion.
    const struct {
        const char* answer;
        const char* clue;
        bool spelled;
    } cases[] = {
        {"ЗАВЛАБ", "Заведующий лабораторией", true},
        {"ВУЗ", "Высшее учебное заведение", true},
        {"СССР", "Союз Советских Социалистических Республик", true},
        {"КОЛХОЗ", "Коллективное хозяйство", true},
        {"ЛЕВ", "Лесной великан", false},
        {"ВУЗ", "Институт или университет", false},
        {"КОТ", "Кто-то очень тихий", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellsAbbreviation(Cp(c.answer), Cp(c.clue)), c.spelled) << c.answer << " / " << c.clue;
}

TEST(ImportRules, QuestionsAreComparedWithoutCaseBlanksAndAFinalStop) {
    // Keys are compared with each other and not with a fixed text, so the form of the key may
    // change as long as equal questions stay equal.
    EXPECT_EQ(ClueKey(Cp("  Друг человека. ")), ClueKey(Cp("друг человека")));
    EXPECT_EQ(ClueKey(Cp("Ёлка")), ClueKey(Cp("елка")));
    EXPECT_NE(ClueKey(Cp("Друг человека")), ClueKey(Cp("Друг, человек")));
}

TEST(ImportRules, CleanCluesHoldNothingTheQuestionFilterSwallows) {
    EXPECT_TRUE(IsCleanClue(Cp("Нелепица, абсурд")));
    // A tab separates the fields of a section's record and a line break ends it, so either one
    // inside a question would break the record apart.
    for (const char* bad : {"", "Что это?", "Звезда *", "С\tтабом", "Две\rстроки", "Две\nстроки", "\x01"})
        EXPECT_FALSE(IsCleanClue(Cp(bad))) << bad;
}

TEST(ImportRules, TrimmingTakesTheBlanksAroundOnly) {
    // The blank between the words stays, and text made of blanks alone becomes empty.
    EXPECT_EQ(TrimBlanks("  два слова "), "два слова");
    EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace verdan::import
