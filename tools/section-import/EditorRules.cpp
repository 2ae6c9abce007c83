#include "tools/section-import/EditorRules.h"

#include <algorithm>
#include <vector>

#include "tools/section-import/ImportRules.h"

namespace verdan::import {
namespace {

constexpr char kEllipsis = '\x85';   // "…"
constexpr char kOpenQuote = '\xAB';  // "«"
constexpr std::string_view kSourceDash = " \x97 ";

bool IsLetterOrDigit(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c >= 0xC0 || c == 0xA8 || c == 0xB8 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}

// The piece of a fill-in before its source.
std::string_view PhraseOf(std::string_view clue) {
    const size_t gap = clue.find(kEllipsis);
    const size_t dash = clue.find(kSourceDash, gap == std::string_view::npos ? 0 : gap);
    return clue.substr(0, dash);
}

bool IsIn(const std::vector<std::string>& words, std::string_view word) {
    return std::ranges::find(words, FoldLower(word)) != words.end();
}

// Words that govern a case other than the nominative.
bool GovernsACase(std::string_view word) {
    static const auto words = Cp1251Literals(
        {"в",          "во",         "на",       "с",        "со",      "к",         "ко",     "о",      "об",
         "обо",        "от",         "ото",      "до",       "из",      "изо",       "у",      "за",     "под",
         "подо",       "над",        "при",      "про",      "без",     "для",       "через",  "перед",  "между",
         "после",      "около",      "вокруг",   "против",   "среди",   "ради",      "вместо", "кроме",  "сквозь",
         "возле",      "мимо",       "вдоль",    "вне",      "по",      "хуже",      "лучше",  "один",   "одна",
         "одно",       "одни",       "два",      "две",      "двух",    "три",       "трех",   "четыре", "пять",
         "пяти",       "шесть",      "семь",     "семи",     "восемь",  "девять",    "десять", "десяти", "одиннадцать",
         "двенадцать", "тринадцать", "двадцать", "тридцать", "сорок",   "пятьдесят", "сто",    "ста",    "тысяча",
         "тысячи",     "миллион",    "оба",      "обе",      "полтора", "несколько", "много",  "мало",   "сколько"});
    return IsIn(words, word);
}

// A word that leaves the next one in the nominative: an adjective of that
// case, a possessive one ("Сизифов", "Ахиллесова") or a conjunction.
bool KeepsNominative(std::string_view word) {
    static const auto endings = Cp1251Literals({"ый", "ий",  "ой",  "ая",  "яя",  "ое",  "ее",  "ые", "ие", "ов", "ев",
                                                "ин", "ова", "ева", "ина", "ово", "ево", "ино", "ье", "ья", "ьи"});
    static const auto conjunctions = Cp1251Literals({"и", "или", "да", "а", "как", "не", "ни"});
    const std::string folded = FoldLower(word);
    return IsIn(conjunctions, folded) ||
           std::ranges::any_of(endings, [&](const std::string& e) { return folded.ends_with(e); });
}

bool IsObliqueAdjective(std::string_view word) {
    static const auto endings =
        Cp1251Literals({"ого", "его", "ому", "ему", "ыми", "ими", "ым", "им", "ой", "ей", "ую", "юю", "ых", "их"});
    const std::string folded = FoldLower(word);
    return folded.size() > 3 && std::ranges::any_of(endings, [&](const std::string& e) { return folded.ends_with(e); });
}

// Beginnings of the names of works: a fill-in that names one quotes a title.
bool NamesAWork(std::string_view word) {
    static const auto stems =
        Cp1251Literals({"роман",     "повест",    "рассказ",    "пьес",    "поэм",    "сказк",   "сказочн", "фильм",
                        "кинофильм", "опер",      "балет",      "картин",  "полотн",  "песн",    "стих",    "комеди",
                        "драм",      "трагеди",   "мультфильм", "оперетт", "симфони", "хроник",  "фреск",   "басн",
                        "книг",      "мюзикл",    "сериал",     "романс",  "новелл",  "кантат",  "сюит",    "журнал",
                        "газет",     "скульптур", "памятник",   "цикл",    "сборник", "мультик", "спектакл"});
    const std::string folded = FoldLower(word);
    return std::ranges::any_of(stems, [&](const std::string& s) { return folded.starts_with(s); });
}

}  // namespace

LineMarks ParseMarks(std::string_view column) {
    static const std::string form = Cp1251Literal("форма");
    static const std::string oneWord = Cp1251Literal("одно");
    LineMarks marks;
    while (!column.empty()) {
        const size_t comma = column.find(',');
        const std::string mark = FoldLower(TrimBlanks(column.substr(0, comma)));
        if (mark == form)
            marks.formChecked = true;
        else if (mark == oneWord)
            marks.oneWord = true;
        else if (!mark.empty() && marks.unknown.empty())
            marks.unknown = mark;
        column = comma == std::string_view::npos ? std::string_view() : column.substr(comma + 1);
    }
    return marks;
}

bool IsFillIn(std::string_view clue) {
    return clue.find(kEllipsis) != std::string_view::npos || clue.find("...") != std::string_view::npos;
}

std::optional<std::string> FillInStyleProblem(std::string_view clue) {
    if (clue.find("..") != std::string_view::npos) return "вставка: «...» вместо «…»";
    const size_t gap = clue.find(kEllipsis);
    if (gap == std::string_view::npos) return std::nullopt;
    if (clue.find(kEllipsis, gap + 1) != std::string_view::npos) return "вставка: больше одного «…»";
    if ((gap > 0 && IsLetterOrDigit(clue[gap - 1])) || (gap + 1 < clue.size() && IsLetterOrDigit(clue[gap + 1])))
        return "вставка: «…» вплотную к слову";
    const size_t dash = clue.find(kSourceDash, gap);
    if (dash == std::string_view::npos || WordsOf(clue.substr(dash)).empty())
        return "вставка: нет источника после « — »";
    return std::nullopt;
}

bool HasUnmarkedGap(std::string_view clue) {
    static const auto endings = Cp1251Literals({"ая", "яя",  "ое",  "ее",  "ый",  "ий",  "ой",  "ые", "ие", "ов", "ев",
                                                "ин", "ова", "ева", "ина", "ово", "ево", "ино", "ья", "ье", "ьи"});
    const size_t dash = clue.find(kSourceDash);
    if (IsFillIn(clue) || dash == std::string_view::npos) return false;
    const std::string_view before = TrimBlanks(clue.substr(0, dash));
    const auto words = WordsOf(before);
    if (words.size() != 1 || words.front().size() != before.size()) return false;
    const std::string folded = FoldLower(before);
    return std::ranges::any_of(endings, [&](const std::string& e) { return folded.ends_with(e); });
}

bool FillInFormNeedsCheck(std::string_view clue) {
    const std::string_view phrase = PhraseOf(clue);
    const auto words = WordsOf(phrase);
    if (std::ranges::any_of(words, GovernsACase)) return true;
    if (std::ranges::any_of(phrase, [](char c) { return c >= '0' && c <= '9'; })) return true;
    const size_t gap = phrase.find(kEllipsis);
    const auto before = WordsOf(phrase.substr(0, gap));
    if (!before.empty() && IsObliqueAdjective(before.back())) return true;
    // A noun before the gap usually governs it ("Записки …" needs "охотника");
    // a piece joined by a hyphen is half of one name ("Тель-…").
    const bool joined = gap > 0 && phrase[gap - 1] == '-';
    if (!before.empty() && !joined && !KeepsNominative(before.back())) return true;
    return clue.find(kOpenQuote) != std::string_view::npos || std::ranges::any_of(WordsOf(clue), NamesAWork);
}

bool IsOneWordClue(std::string_view clue) {
    const std::string_view text = TrimBlanks(clue);
    return text.find(' ') == std::string_view::npos && !WordsOf(text).empty();
}

bool HasUsageLabel(std::string_view clue) {
    for (size_t open = clue.find('('); open != std::string_view::npos; open = clue.find('(', open + 1)) {
        const size_t close = clue.find(')', open);
        if (close == std::string_view::npos) return false;
        const std::string_view inside = clue.substr(open + 1, close - open - 1);
        if (inside.size() > 1 && inside.back() == '.' && WordsOf(inside).size() == 1) return true;
    }
    return false;
}

std::optional<std::string> ShortClueProblem(std::string_view shortClue) {
    const std::string_view text = TrimBlanks(shortClue);
    if (std::ranges::count(text, ' ') > 1) return "короткий вопрос длиннее двух слов";
    if (text.size() > kMaxShortClue) return "короткий вопрос длиннее 20 знаков";
    if (!text.empty() && !IsCleanClue(text)) return "короткий вопрос содержит «?» или «*»";
    return std::nullopt;
}

}  // namespace verdan::import
