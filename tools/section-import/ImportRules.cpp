#include "tools/section-import/ImportRules.h"

#include <algorithm>
#include <array>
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
        const std::array utf8 = {
            "ться", "иями", "ями", "ами", "ого", "его", "ому", "ему", "ыми", "ими",
            "ой", "ей", "ий", "ый", "ая", "яя", "ое", "ее", "ые", "ие", "ом", "ем", "ам", "ям",
            "ах", "ях", "ов", "ев", "ть", "ую", "юю", "ью", "ья", "ье", "ьи",
            "а", "я", "о", "е", "ы", "и", "у", "ю", "ь", "й",
        };
        std::vector<std::string> out;
        for (const char* e : utf8) out.push_back(Utf8ToCp1251(e).bytes);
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

}  // namespace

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
    std::string shorter = StemOf(a);
    std::string longer = StemOf(b);
    if (shorter.size() > longer.size()) std::swap(shorter, longer);
    if (shorter.size() <= kShortStem)
        return longer.starts_with(shorter) && longer.size() - shorter.size() <= kShortStemSlack;
    return CommonPrefix(shorter, longer) >= std::max(kLongCommon, shorter.size() - kLongSlack) ||
           longer.find(shorter) != std::string::npos;
}

bool PhraseSharesStem(std::string_view answer, std::string_view phrase) {
    std::vector<std::string_view> words;
    for (size_t i = 0; i < phrase.size();) {
        while (i < phrase.size() && !IsCyrillicLetter(static_cast<unsigned char>(phrase[i]))) ++i;
        size_t end = i;
        while (end < phrase.size() && IsCyrillicLetter(static_cast<unsigned char>(phrase[end]))) ++end;
        if (end > i) words.push_back(phrase.substr(i, end - i));
        i = end;
    }
    const size_t shortest = words.size() > 1 ? std::min(kMinPhraseWord, answer.size()) : 1;
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return w.size() >= shortest && SharesStem(answer, w); });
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

std::string CapitalizeFirst(std::string_view text) {
    std::string out(text);
    if (out.empty()) return out;
    const auto c = static_cast<unsigned char>(out[0]);
    if (c >= kCyrSmallA) out[0] = static_cast<char>(c - 0x20);
    else if (c == kCyrSmallYo) out[0] = static_cast<char>(kCyrYo);
    else if (c >= 'a' && c <= 'z') out[0] = static_cast<char>(c - 0x20);
    return out;
}

}  // namespace verdan::import
