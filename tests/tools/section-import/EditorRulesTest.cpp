/*
 * Holds the rules on how a question is written to tables of Russian examples: gaps and their
 * sources, gaps left unmarked, answers that may need another form, marks, usage labels and length.
 * The functions take text and return a verdict, so rows do not depend on each other and can be
 * added in any order. Accepted examples stand beside refused ones that differ from them in one
 * feature.
 */
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tools/section-import/EditorRules.h"

namespace verdan::import {
namespace {

using test::Cp;

TEST(EditorRules, AFillInHasOneSpacedEllipsisAndItsSourceAfterADash) {
    // A source must follow the gap. «Пиковая … — » has a dash with nothing after it, and in the
    // «коломенская …» row the dash comes before the gap, so both lack one.
    const struct {
        const char* clue;
        const char* problem;  // the start of the problem, "" for none
    } cases[] = {
        {"«Мой … самых честных правил» — Пушкин", ""},
        {"…-птица — балет Стравинского", ""},
        {"Дама с … — рассказ Чехова", ""},
        {"… сатаны — роман Гофмана", ""},
        {"... сатаны — роман Гофмана", "вставка: «...» вместо «…»"},
        {"…-Ланка..", "вставка: «...» вместо «…»"},
        {"По щучьему… — сказка", "вставка: «…» вплотную к слову"},
        {"Шри…", "вставка: «…» вплотную к слову"},
        {"… да … — поговорка", "вставка: больше одного «…»"},
        {"… Санд, французская писательница", "вставка: нет источника"},
        {"Пиковая … — ", "вставка: нет источника"},
        {"Очень высокий человек — коломенская …", "вставка: нет источника"},
    };
    for (const auto& c : cases) {
        const auto problem = FillInStyleProblem(Cp(c.clue));
        // An empty problem in the table means that no problem may be returned. Otherwise only the
        // start has to match, so the rest of the message is free to change.
        if (*c.problem == '\0')
            EXPECT_FALSE(problem) << c.clue << ": " << *problem;
        else
            EXPECT_TRUE(problem && problem->starts_with(c.problem)) << c.clue;
    }
    // A lone adjective before the source is a gap left unmarked.
    for (const char* unmarked : {"Пиковая — у Пушкина", "Тихий — у Шолохова", "Куликово — в цикле Блока",
                                 "Тришкин — у Крылова", "Божья — красная в точках"})
        EXPECT_TRUE(HasUnmarkedGap(Cp(unmarked))) << unmarked;
    // Each of these lacks one part of the pattern: the gap is marked, the word is a noun, two
    // words stand before the dash, or there is no dash.
    for (const char* marked : {"Пиковая … — у Пушкина", "Ерунда — чепуха", "Очень высокий — о великане", "Синяя"})
        EXPECT_FALSE(HasUnmarkedGap(Cp(marked))) << marked;
    // Three full stops still make a fill-in, although FillInStyleProblem objects to them. Thus
    // such a clue is recognised first and its style reported, not taken for an ordinary question.
    EXPECT_TRUE(IsFillIn(Cp("... сатаны")));
    EXPECT_TRUE(IsFillIn(Cp("Дама с …")));
    EXPECT_FALSE(IsFillIn(Cp("Многоточие. Точка")));
}

TEST(EditorRules, FillInsThatLikelyNeedAnotherFormOfTheAnswerAskForACheck) {
    const struct {
        const char* clue;
        bool check;
    } cases[] = {
        {"Дама с … — рассказ Чехова", true},            // a preposition
        {"Двенадцать … — пьеса-сказка Маршака", true},  // a numeral
        {"Надоел хуже горькой … — поговорка", true},    // an oblique adjective before the gap
        {"Джентльмены … — фильм Данелии", true},        // a title
        {"«Мой … самых честных правил» — Пушкин", true},
        {"Записки … — Тургенев", true},            // a noun governs the gap
        {"Сизифов … — бесплодная работа", false},  // a possessive adjective does not
        {"Тель-… — город в Израиле", false},       // nor half of a hyphenated name
        {"… Санд — французская писательница", false},
        {"Стреляный … — о бывалом человеке", false},
        {"Пятое … 3 — ", true},
    };
    // Both directions matter: «Стреляный …» already agrees with an answer in its dictionary form,
    // so asking for a check there would be a false alarm.
    for (const auto& c : cases) EXPECT_EQ(FillInFormNeedsCheck(Cp(c.clue)), c.check) << c.clue;
}

TEST(EditorRules, MarksAreReadAndAnUnknownOneIsNamed) {
    // Marks are separated by commas, and the blanks around them do not count.
    const LineMarks both = ParseMarks(Cp(" форма, одно "));
    EXPECT_TRUE(both.formChecked && both.oneWord && both.unknown.empty());
    EXPECT_EQ(ParseMarks(Cp("форма,провер")).unknown, Cp("провер"));
    // Empty input sets no flag and must not be reported as an unknown mark.
    const LineMarks none = ParseMarks("");
    EXPECT_FALSE(none.formChecked || none.oneWord || !none.unknown.empty());
}

TEST(EditorRules, OneWordQuestionsLabelsAndShortQuestionsAreRecognised) {
    // Outer blanks and a final stop are ignored, and a hyphen does not split a word.
    for (const char* one : {"Храм", " Контора. ", "Баба-яга"}) EXPECT_TRUE(IsOneWordClue(Cp(one))) << one;
    for (const char* more : {"Божий храм", "— 1 —", "Храм, церковь"}) EXPECT_FALSE(IsOneWordClue(Cp(more))) << more;
    EXPECT_TRUE(HasUsageLabel(Cp("Глупость (разг.)")));
    EXPECT_TRUE(HasUsageLabel(Cp("Древо (высок.) в песне")));
    EXPECT_FALSE(HasUsageLabel(Cp("Город (бывший Сталинград)")));
    EXPECT_FALSE(HasUsageLabel(Cp("Скобка ( без конца")));
    // One or two words pass, and so does an empty question. Three words, a single word of 21
    // letters and «Что?» are refused below.
    EXPECT_FALSE(ShortClueProblem(Cp("Храм")));
    EXPECT_FALSE(ShortClueProblem(Cp("Божий храм")));
    EXPECT_FALSE(ShortClueProblem(""));
    EXPECT_TRUE(ShortClueProblem(Cp("Очень большой храм")));
    EXPECT_TRUE(ShortClueProblem(Cp("Достопримечательность")));
    EXPECT_TRUE(ShortClueProblem(Cp("Что?")));
}

}  // namespace
}  // namespace verdan::import
