#include "tools/section-import/ImportRules.h"

#include <algorithm>
#include <tuple>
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
            "ться", "иями", "ями", "ами", "ого", "его", "ому", "ему", "ыми", "ими", "ой", "ей", "ий", "ый", "ая",
            "яя",   "ое",   "ее",  "ые",  "ие",  "ом",  "ем",  "ам",  "ям",  "ах",  "ях", "ов", "ев", "ть", "ую",
            "юю",   "ью",   "ья",  "ье",  "ьи",  "а",   "я",   "о",   "е",   "ы",   "и",  "у",  "ю",  "ь",  "й",
        });
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        return out;
    }();
    return endings;
}

constexpr size_t kMinStem = 3;         // no ending is cut off below this ("мать" keeps "мат")
constexpr size_t kMinPhraseWord = 3;   // shorter words inside a phrase ("от", "во") share no stem
constexpr size_t kShortStem = 3;       // stems this short match only near-equal words
constexpr size_t kShortStemSlack = 2;  // letters a short stem may be followed by
constexpr size_t kLongCommon = 4;      // a shared beginning this long is a stem
constexpr size_t kLongSlack = 2;       // letters of the shorter stem past the shared beginning

size_t CommonPrefix(std::string_view a, std::string_view b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<size_t>(ia - a.begin());
}

// Prefixes a derivative puts before the stem it shares with its base word
// ("воля" / "приволье", "прибежище" / "убежище").
const std::vector<std::string>& Prefixes() {
    static const auto prefixes =
        Cp1251Literals({"пере", "пре", "при", "про", "под", "над", "раз", "рас", "без", "бес", "воз", "вос", "ино",
                        "за",   "вы",  "по",  "на",  "до",  "из",  "ис",  "от",  "об",  "вз",  "вс",  "со",  "у"});
    return prefixes;
}

// Suffixes of endearment that follow a short stem ("дама" / "дамочка").
const std::vector<std::string>& DiminutiveSuffixes() {
    static const auto suffixes = Cp1251Literals(
        {"очк", "ечк", "ичк", "оньк", "еньк", "ушк", "юшк", "ышк", "ишк", "онк", "енк", "ик", "ок", "ек", "иц"});
    return suffixes;
}

// Prepositions and conjunctions of three letters and more: inside a phrase
// they carry no root ("Под голову" says nothing of "подушка").
bool IsFunctionWord(std::string_view word) {
    static const auto words = Cp1251Literals(
        {"без", "для", "изо", "или", "над", "обо", "ото", "перед", "под", "при", "про", "через", "что", "чтобы"});
    const std::string folded = FoldLower(word);
    return std::ranges::find(words, folded) != words.end();
}

constexpr size_t kMinPrefixedRest = 3;   // a stem left after a prefix is a root only this long
constexpr size_t kMinOneLetterRest = 4;  // ... and after a one-letter prefix ("у-") this long

// The stems a word may share its root under: its own, and the stem of the
// rest after each prefix it starts with, where enough of a stem is left.
std::vector<std::string> RootStems(std::string_view word) {
    const std::string folded = FoldLower(word);
    std::vector<std::string> stems{StemOf(folded)};
    for (const auto& prefix : Prefixes()) {
        if (!folded.starts_with(prefix)) continue;
        std::string rest = StemOf(std::string_view(folded).substr(prefix.size()));
        if (rest.size() >= (prefix.size() == 1 ? kMinOneLetterRest : kMinPrefixedRest))
            stems.push_back(std::move(rest));
    }
    return stems;
}

bool IsDiminutiveSuffix(std::string_view rest) {
    return std::ranges::any_of(DiminutiveSuffixes(), [rest](const std::string& s) { return s == rest; });
}

// `inside`: a long stem may also stand inside the other ("бег" / "разбег").
bool StemsMatch(std::string shorter, std::string longer, bool inside = true) {
    if (shorter.size() > longer.size()) std::swap(shorter, longer);
    if (shorter.size() <= kShortStem)
        return longer.starts_with(shorter) && (longer.size() - shorter.size() <= kShortStemSlack ||
                                               IsDiminutiveSuffix(std::string_view(longer).substr(shorter.size())));
    return CommonPrefix(shorter, longer) >= std::max(kLongCommon, shorter.size() - kLongSlack) ||
           (inside && longer.find(shorter) != std::string::npos);
}

// More prefixes stack before a root than SharesStem strips ("не-по-слушный",
// "о-слушник"); the short ones leave a root only when the rest is long enough.
const std::vector<std::string>& StackedPrefixes() {
    static const auto prefixes = [] {
        auto out = Prefixes();
        for (auto& p : Cp1251Literals({"недо", "пред", "обо", "ото", "изо", "низ", "нис", "не", "о", "с"}))
            out.push_back(p);
        return out;
    }();
    return prefixes;
}

// A root a word may share: `exact` for a short rest after a prefix, which
// counts only when the other word has the same one ("у-бой" / "за-бой");
// a piece of the word (after a prefix, a half of a compound) matches only
// at the other's start, not inside it ("о-при-чник" / "лаже-чников").
struct Root {
    std::string stem;
    bool exact = false;
    bool piece = true;
};

constexpr size_t kMinAlternated = 4;  // stems this long are compared under alternation
constexpr size_t kMinHalf = 3;        // each half of a compound holds a root this long

void AddRest(std::string_view rest, std::vector<Root>& roots) {
    std::string stem = StemOf(rest);
    if (stem.size() >= kMinOneLetterRest)
        roots.push_back({std::move(stem), false});
    else if (stem.size() >= kMinPrefixedRest)
        roots.push_back({std::move(stem), true});
}

// The stem of a word with its longest ending cut off, down to one letter.
std::string BareStem(std::string_view word) {
    for (const auto& ending : Endings())
        if (word.size() > ending.size() && word.ends_with(ending))
            return std::string(word.substr(0, word.size() - ending.size()));
    return std::string(word);
}

// Suffixes after an "о" or "е" that make no second root ("бодр-ость",
// "движ-ение", "дев-очка", "пятёр-очник", "город-овой").
bool IsSuffixAfterLink(std::string_view piece) {
    static const auto suffixes =
        Cp1251Literals({"с",   "ск",   "ст",   "сть",  "ств",  "н",    "ныш", "нушк", "ушк", "ни",  "чк", "чек",
                        "чик", "чиц",  "чник", "чниц", "нник", "нниц", "ниц", "ник",  "в",   "вик", "вк", "вец",
                        "вц",  "вщик", "вщиц", "вник", "вниц", "нок",  "нк",  "ньк",  "ват", "вин", "к",  "ты"});
    const std::string once = BareStem(piece);
    const std::string twice = BareStem(once);  // "чник-ов-у"
    return std::ranges::find(suffixes, once) != suffixes.end() || std::ranges::find(suffixes, twice) != suffixes.end();
}

// A first piece that with its link is a prefix ("пер-е-вод") is no root.
bool IsPrefixWithLink(std::string_view word, size_t link) {
    const std::string_view withLink = word.substr(0, link + 1);
    return std::ranges::any_of(StackedPrefixes(), [&](const std::string& p) { return p == withLink; });
}

// The second roots of a compound: the piece after a linking "о" or "е"
// ("одно-люб", "зло-речие", "тре-нога") and a first piece of three letters
// and more before it ("дом-о-сед").
void AddCompoundHalves(const std::string& folded, std::vector<Root>& roots) {
    static const std::string links = Cp1251Literal("ое");
    for (size_t i = 2; i + kMinHalf < folded.size(); ++i) {
        if (links.find(folded[i]) == std::string::npos) continue;
        const std::string_view piece = std::string_view(folded).substr(i + 1);
        std::string second = StemOf(piece);
        if (second.size() < kMinHalf || IsSuffixAfterLink(piece)) continue;
        roots.push_back({std::move(second), false});
        if (i >= kMinHalf && !IsPrefixWithLink(folded, i)) roots.push_back({folded.substr(0, i), true});
    }
}

std::vector<Root> DeepRoots(std::string_view word) {
    const std::string folded = FoldLower(word);
    std::vector<Root> roots{{StemOf(folded), false, false}};
    for (const auto& first : StackedPrefixes()) {
        if (!folded.starts_with(first)) continue;
        const std::string_view rest = std::string_view(folded).substr(first.size());
        AddRest(rest, roots);
        for (const auto& second : StackedPrefixes())
            if (rest.starts_with(second)) AddRest(rest.substr(second.size()), roots);
    }
    AddCompoundHalves(folded, roots);
    return roots;
}

// The stem with the full vowel forms reduced ("дерев" -> "древ", "голов" ->
// "глав") and "ы" as "и".
std::string Alternated(std::string stem) {
    static const std::pair<std::string, std::string> full[] = {{Cp1251Literal("ере"), Cp1251Literal("ре")},
                                                               {Cp1251Literal("оло"), Cp1251Literal("ла")},
                                                               {Cp1251Literal("оро"), Cp1251Literal("ра")}};
    for (const auto& [from, to] : full)
        for (size_t at = stem.find(from); at != std::string::npos; at = stem.find(from, at + to.size()))
            stem.replace(at, from.size(), to);
    static const char y = Cp1251Literal("ы")[0], i = Cp1251Literal("и")[0];
    std::ranges::replace(stem, y, i);
    return stem;
}

// Suffixes of participles and verbal nouns after a three-letter root of a
// compound ("стекло-дув" / "вы-дувающий").
bool StartsWithVerbSuffix(std::string_view rest) {
    static const auto suffixes = Cp1251Literals(
        {"ающ", "яющ", "ующ", "ющ", "ащ", "ящ", "ивш", "авш", "ени", "ани", "ать", "ить", "еть", "ыва", "ива"});
    return std::ranges::any_of(suffixes, [rest](const std::string& s) { return rest.starts_with(s); });
}

bool RootsMatch(const Root& a, const Root& b) {
    if (a.exact || b.exact) return a.stem == b.stem;
    const bool inside = !a.piece && !b.piece;
    if (StemsMatch(a.stem, b.stem, inside)) return true;
    const auto& [shorter, longer] =
        a.stem.size() <= b.stem.size() ? std::tie(a.stem, b.stem) : std::tie(b.stem, a.stem);
    if (shorter.size() == kMinHalf && longer.starts_with(shorter) &&
        StartsWithVerbSuffix(longer.substr(shorter.size())))
        return true;
    return shorter.size() >= kMinAlternated && StemsMatch(Alternated(a.stem), Alternated(b.stem), inside);
}

// The last consonant of a stem as it alternates before a suffix
// ("ух-а" / "уш-ица", "рук-а" / "руч-ка", "ног-а" / "нож-ка").
std::string WithAlternatedEnd(std::string stem) {
    static const std::string from = Cp1251Literal("кгхцтдзс");
    static const std::string to = Cp1251Literal("чжшччжжш");
    if (stem.empty()) return stem;
    const size_t at = from.find(stem.back());
    if (at != std::string::npos) stem.back() = to[at];
    return stem;
}

// A short word ("уха", "рука") and an endearing form of it: its stem of two
// letters and more, the last consonant alternated, and a suffix.
bool IsEndearingFormOf(std::string_view shortWord, std::string_view longWord) {
    static const std::string vowels = Cp1251Literal("аяоеыиуюьй");
    std::string bare = FoldLower(shortWord);
    if (bare.size() < 3 || vowels.find(bare.back()) == std::string::npos) return false;
    bare.pop_back();
    const std::string longer = StemOf(longWord);
    const std::string alternated = WithAlternatedEnd(bare);
    if (alternated == bare || !longer.starts_with(alternated)) return false;
    const std::string_view suffix = std::string_view(longer).substr(alternated.size());
    return suffix == Cp1251Literal("к") || IsDiminutiveSuffix(suffix);
}

bool Covers(std::string_view answer, const std::vector<std::string>& words, size_t word, bool initials, int pieces) {
    if (answer.empty()) return pieces >= 2;
    if (word == words.size()) return false;
    const std::string& w = words[word];
    if (initials) return w.front() == answer.front() && Covers(answer.substr(1), words, word + 1, true, pieces + 1);
    for (size_t k = 2; k <= std::min(w.size(), answer.size()); ++k)
        if (answer.starts_with(std::string_view(w).substr(0, k)) &&
            Covers(answer.substr(k), words, word + 1, false, pieces + 1))
            return true;
    return false;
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
    std::transform(word.begin(), word.end(), out.begin(),
                   [](char c) { return LowerByte(static_cast<unsigned char>(c)); });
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

bool SharesRoot(std::string_view a, std::string_view b) {
    if (SharesStem(a, b) || IsEndearingFormOf(a, b) || IsEndearingFormOf(b, a)) return true;
    const auto rootsOfB = DeepRoots(b);
    return std::ranges::any_of(DeepRoots(a), [&](const Root& ra) {
        return std::ranges::any_of(rootsOfB, [&](const Root& rb) { return RootsMatch(ra, rb); });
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

namespace {

bool AnyWordShares(std::string_view answer, std::string_view phrase,
                   bool (*shares)(std::string_view, std::string_view)) {
    const auto words = WordsOf(phrase);
    const size_t shortest = words.size() > 1 ? std::min(kMinPhraseWord, answer.size()) : 1;
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) {
        return w.size() >= shortest && (words.size() == 1 || !IsFunctionWord(w)) && shares(answer, w);
    });
}

}  // namespace

bool PhraseSharesStem(std::string_view answer, std::string_view phrase) {
    return AnyWordShares(answer, phrase, SharesStem);
}

bool PhraseSharesRoot(std::string_view answer, std::string_view phrase) {
    return AnyWordShares(answer, phrase, SharesRoot);
}

bool SpellsAbbreviation(std::string_view answer, std::string_view phrase) {
    std::vector<std::string> words;
    for (const auto w : WordsOf(phrase)) words.push_back(FoldLower(w));
    const std::string folded = FoldLower(answer);
    for (size_t start = 0; start < words.size(); ++start)
        if (Covers(folded, words, start, true, 0) || Covers(folded, words, start, false, 0)) return true;
    return false;
}

std::string ClueKey(std::string_view clue) {
    std::string key = FoldLower(TrimBlanks(clue));
    while (!key.empty() && (key.back() == '.' || key.back() == ' ')) key.pop_back();
    return key;
}

bool IsCleanClue(std::string_view clue) {
    const bool hasControl =
        std::any_of(clue.begin(), clue.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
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
