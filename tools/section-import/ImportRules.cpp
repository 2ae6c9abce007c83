#include "tools/section-import/ImportRules.h"

#include <algorithm>
#include <vector>

#include "core/Cp1251.h"
#include "core/KeyFilters.h"
#include "core/WordBase.h"

namespace verdan::import {
namespace {

constexpr unsigned char kSmallYe = 0xE5;  // "е"
constexpr unsigned char kYe = 0xC5;       // "Е"

bool IsCyrillicLetter(unsigned char c) { return c >= kCyrA || c == kCyrYo || c == kCyrSmallYo; }

char LowerByte(unsigned char c) {
    if (c == kCyrYo || c == kCyrSmallYo) return static_cast<char>(kSmallYe);
    if (c >= kCyrA && c <= kCyrYa) return static_cast<char>(c + 0x20);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 0x20);
    return static_cast<char>(c);
}

// Inflectional endings, longest first, so the first match is the longest.
const std::vector<std::string>& Endings() {
    static const std::vector<std::string> endings = [] {
        auto out = Cp1251Literals({
            "ться", "иями", "ями", "ами", "ого", "его", "ому", "ему", "ыми", "ими",
            "ой", "ей", "ий", "ый", "ая", "яя", "ое", "ее", "ые", "ие", "ом", "ем", "ам", "ям",
            "ах", "ях", "ов", "ев", "ть", "ую", "юю", "ью", "ья", "ье", "ьи",
            "а", "я", "о", "е", "ы", "и", "у", "ю", "ь", "й",
        });
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        return out;
    }();
    return endings;
}

constexpr size_t kMinStem = 3;        // no ending is cut off below this ("мать" keeps "мат")
constexpr size_t kMinPhraseWord = 3;  // shorter words inside a phrase ("от", "во") share no stem
constexpr size_t kShortStem = 3;      // stems this short match only near-equal words
constexpr size_t kShortStemSlack = 2; // letters a short stem may be followed by
constexpr size_t kLongCommon = 4;     // a shared beginning this long is a stem
constexpr size_t kLongSlack = 2;      // letters of the shorter stem past the shared beginning

size_t CommonPrefix(std::string_view a, std::string_view b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<size_t>(ia - a.begin());
}

// Prefixes a derivative puts before the stem it shares with its base word
// ("воля" / "приволье", "прибежище" / "убежище").
const std::vector<std::string>& Prefixes() {
    static const auto prefixes = Cp1251Literals({"пере", "пре", "при", "про", "под", "над", "раз", "рас", "без", "бес",
                                             "воз", "вос", "ино", "за", "вы", "по", "на", "до", "из", "ис", "от", "об",
                                             "вз", "вс", "со", "у"});
    return prefixes;
}

// Suffixes of endearment that follow a short stem ("дама" / "дамочка").
const std::vector<std::string>& DiminutiveSuffixes() {
    static const auto suffixes = Cp1251Literals({"очк", "ечк", "ичк", "оньк", "еньк", "ушк", "юшк", "ышк", "ишк", "онк",
                                             "енк", "ик", "ок", "ек", "иц"});
    return suffixes;
}

// Prepositions and conjunctions of three letters and more: inside a phrase
// they carry no root ("Под голову" says nothing of "подушка").
bool IsFunctionWord(std::string_view word) {
    static const auto words = Cp1251Literals({"без", "для", "изо", "или", "над", "обо", "ото", "перед", "под", "при",
                                              "про", "через", "что", "чтобы"});
    const std::string folded = FoldLower(word);
    return std::ranges::find(words, folded) != words.end();
}

constexpr size_t kMinPrefixedRest = 3;     // a stem left after a prefix is a root only this long
constexpr size_t kMinOneLetterRest = 4;    // ... and after a one-letter prefix ("у-") this long

// The stems a word may share its root under: its own, and the stem of the
// rest after each prefix it starts with, where enough of a stem is left.
std::vector<std::string> RootStems(std::string_view word) {
    const std::string folded = FoldLower(word);
    std::vector<std::string> stems{StemOf(folded)};
    for (const auto& prefix : Prefixes()) {
        if (!folded.starts_with(prefix)) continue;
        std::string rest = StemOf(std::string_view(folded).substr(prefix.size()));
        if (rest.size() >= (prefix.size() == 1 ? kMinOneLetterRest : kMinPrefixedRest)) stems.push_back(std::move(rest));
    }
    return stems;
}

bool IsDiminutiveSuffix(std::string_view rest) {
    return std::ranges::any_of(DiminutiveSuffixes(), [rest](const std::string& s) { return s == rest; });
}

bool StemsMatch(std::string shorter, std::string longer) {
    if (shorter.size() > longer.size()) std::swap(shorter, longer);
    if (shorter.size() <= kShortStem)
        return longer.starts_with(shorter) && (longer.size() - shorter.size() <= kShortStemSlack ||
                                               IsDiminutiveSuffix(std::string_view(longer).substr(shorter.size())));
    return CommonPrefix(shorter, longer) >= std::max(kLongCommon, shorter.size() - kLongSlack) ||
           longer.find(shorter) != std::string::npos;
}

}  // namespace

std::string Cp1251Literal(std::string_view utf8) { return Utf8ToCp1251(utf8).bytes; }

std::vector<std::string> Cp1251Literals(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(Cp1251Literal(s));
    return out;
}

std::string FoldLower(std::string_view word) {
    std::string out(word.size(), '\0');
    std::transform(word.begin(), word.end(), out.begin(), [](char c) { return LowerByte(static_cast<unsigned char>(c)); });
    return out;
}

std::string AnswerOf(std::string_view word) {
    if (word.size() < static_cast<size_t>(kMinWord) || word.size() > static_cast<size_t>(kMaxWord)) return {};
    std::string answer;
    for (const char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (!IsCyrillicLetter(c)) return {};
        const auto lower = static_cast<unsigned char>(LowerByte(c));
        answer += static_cast<char>(lower == kSmallYe ? kYe : lower - 0x20);
    }
    return answer;
}

std::string StemOf(std::string_view word) {
    std::string stem = FoldLower(word);
    for (const auto& ending : Endings()) {
        if (stem.size() >= ending.size() + kMinStem && stem.ends_with(ending)) {
            stem.resize(stem.size() - ending.size());
            break;
        }
    }
    return stem;
}

bool SharesStem(std::string_view a, std::string_view b) {
    const auto stemsOfB = RootStems(b);
    return std::ranges::any_of(RootStems(a), [&](const std::string& sa) {
        return std::ranges::any_of(stemsOfB, [&](const std::string& sb) { return StemsMatch(sa, sb); });
    });
}

std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t i = 0; i < text.size();) {
        while (i < text.size() && !IsCyrillicLetter(static_cast<unsigned char>(text[i]))) ++i;
        size_t end = i;
        while (end < text.size() && IsCyrillicLetter(static_cast<unsigned char>(text[end]))) ++end;
        if (end > i) words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

bool PhraseSharesStem(std::string_view answer, std::string_view phrase) {
    const auto words = WordsOf(phrase);
    const size_t shortest = words.size() > 1 ? std::min(kMinPhraseWord, answer.size()) : 1;
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) {
        return w.size() >= shortest && (words.size() == 1 || !IsFunctionWord(w)) && SharesStem(answer, w);
    });
}

std::string ClueKey(std::string_view clue) {
    std::string key = FoldLower(TrimBlanks(clue));
    while (!key.empty() && (key.back() == '.' || key.back() == ' ')) key.pop_back();
    return key;
}

bool IsCleanClue(std::string_view clue) {
    const bool hasControl = std::any_of(clue.begin(), clue.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
    return !clue.empty() && !hasControl && FilterQuestionText(clue) == clue;
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool StartsWithCapital(std::string_view text) {
    if (text.empty()) return false;
    const auto c = static_cast<unsigned char>(text.front());
    return (c >= kCyrA && c <= kCyrYa) || c == kCyrYo || (c >= 'A' && c <= 'Z');
}

}  // namespace verdan::import
