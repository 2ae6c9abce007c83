#include "tools/section-import/SpellDictionary.h"

#include <algorithm>
#include <sstream>

#include "core/TextFile.h"
#include "tools/section-import/ImportRules.h"
#include "tools/section-import/TextEncoding.h"

namespace verdan::import {
namespace {

// The affix flags of the Russian dictionary: noun declensions, and the
// conjugations and adjective declensions. "E" declines an entry in "ь" or
// "я" as a noun ("заря", "ковыль") and makes comparatives of adjectives.
constexpr std::string_view kNounFlags = "FGHIJKNO";
constexpr std::string_view kOtherFlags = "ABCDLMPQRSTUVWXYZ";
constexpr char kSoftNounFlag = 'E';

WordKind KindOfFlags(std::string_view flags, const std::string& folded) {
    const auto any = [flags](std::string_view set) {
        return std::any_of(flags.begin(), flags.end(), [set](char f) { return set.find(f) != std::string_view::npos; });
    };
    if (any(kNounFlags)) return WordKind::Noun;
    if (any(kOtherFlags)) return WordKind::Other;
    const bool softNoun = folded.ends_with(Cp1251Literal("ь")) || folded.ends_with(Cp1251Literal("я"));
    if (flags.find(kSoftNounFlag) != std::string_view::npos && softNoun) return WordKind::Noun;
    return WordKind::Unknown;
}

// Hunspell-ru lists a noun whose stem changes ("сон" / "сна", "лёд" / "льда",
// "время" / "времени") without flags, and each of its case forms as an entry
// of its own. The stems such a noun may take in its case forms.
std::vector<std::string> IrregularStems(const std::string& word) {
    static const std::string vowels = Cp1251Literal("аеиоуыэюя");
    static const std::string endings = Cp1251Literal("аяоеьйы");
    static const std::string fleeting = Cp1251Literal("оеяи");
    std::vector<std::string> stems{word};
    const std::string base = endings.find(word.back()) == std::string::npos ? word : word.substr(0, word.size() - 1);
    stems.push_back(base);
    const size_t n = base.size();
    if (n >= 3 && fleeting.find(base[n - 2]) != std::string::npos &&
        (vowels + Cp1251Literal("ьй")).find(base[n - 1]) == std::string::npos)
        for (const std::string& insert : {std::string(), Cp1251Literal("ь"), Cp1251Literal("й")})
            stems.push_back(base.substr(0, n - 2) + insert +
                            base[n - 1]);  // "сон" / "сн", "лед" / "льд", "заяц" / "зайц"
    if (word.ends_with(Cp1251Literal("ей")) || word.ends_with(Cp1251Literal("ий")) ||
        word.ends_with(Cp1251Literal("ай")))
        stems.push_back(word.substr(0, word.size() - 2) + Cp1251Literal("ь"));  // "ручей" / "ручь"
    if (word.ends_with(Cp1251Literal("ь")))
        stems.push_back(word.substr(0, word.size() - 1) + Cp1251Literal("ер"));  // "мать" / "матер"
    if (word.ends_with(Cp1251Literal("мя")))
        stems.push_back(word.substr(0, word.size() - 1) + Cp1251Literal("ен"));  // "время" / "времен"
    std::erase_if(stems, [](const std::string& stem) { return stem.size() < 2; });
    return stems;
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

struct AffixFile {
    std::string encoding = "UTF-8";  // of the .dic as well
    std::vector<std::string> lines;
};

// The affix file beside `dic`, decoded; empty without one.
AffixFile ReadAffixFile(const std::filesystem::path& dic) {
    auto aff = dic;
    aff.replace_extension(".aff");
    std::error_code ec;
    if (!std::filesystem::exists(aff, ec)) return {};
    AffixFile file;
    const std::string bytes = ReadFileBytes(aff);
    for (const auto& line : SplitLines(bytes))
        if (const auto f = Fields(line); f.size() == 2 && f[0] == "SET") file.encoding = f[1];
    file.lines = SplitLines(DecodeToCp1251(bytes, file.encoding, aff));
    return file;
}

std::string AffixText(const std::string& field) {
    const std::string text = field.substr(0, field.find('/'));  // drops continuation flags
    return text == "0" ? "" : text;
}

}  // namespace

SpellDictionary SpellDictionary::Read(const std::filesystem::path& dic) {
    SpellDictionary dictionary;
    const AffixFile affix = ReadAffixFile(dic);
    for (const auto& line : affix.lines)
        if (const auto f = Fields(line); f.size() >= 5 && f[0] == "SFX" && f[1].size() == 1)
            dictionary.AddSuffixRule(f[1][0], AffixText(f[2]), AffixText(f[3]), f[4]);
    const auto lines = SplitLines(DecodeToCp1251(ReadFileBytes(dic), affix.encoding, dic));
    // Line 1 is the entry count; each further line is "word[/flags][ morphology]".
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        line = line.substr(0, line.find_first_of(" \t"));
        const size_t slash = line.find('/');
        if (slash == 0 || line.empty()) continue;
        dictionary.Add(line.substr(0, slash), slash == std::string_view::npos ? "" : line.substr(slash + 1));
    }
    return dictionary;
}

void SpellDictionary::Add(std::string_view word, std::string_view flags) {
    const std::string folded = FoldLower(word);
    auto& entry = entries_[folded];
    const WordKind kind = KindOfFlags(flags, folded);
    entry.kind = std::max(entry.kind, kind);
    entry.name = entry.name || (StartsWithCapital(word) && kind != WordKind::Other);
    entry.abbreviation = entry.abbreviation || (word.size() > 1 && AnswerOf(word) == word);
    entry.flags += flags;
}

void SpellDictionary::AddSuffixRule(char flag, std::string_view strip, std::string_view add,
                                    std::string_view condition) {
    SuffixRule rule{flag, FoldLower(strip), FoldLower(add), {}};
    const std::string folded = FoldLower(condition);
    for (size_t i = 0; i < folded.size(); ++i) {
        if (folded[i] == '.') {
            rule.condition.emplace_back();
        } else if (folded[i] == '[') {
            const size_t close = folded.find(']', i);
            if (close == std::string::npos) return;  // a malformed rule makes no form
            rule.condition.push_back(folded.substr(i + 1, close - i - 1));
            i = close;
        } else {
            rule.condition.emplace_back(1, folded[i]);
        }
    }
    suffixRules_.push_back(std::move(rule));
}

bool SpellDictionary::EndMatches(std::string_view entry, const std::vector<std::string>& condition) {
    if (entry.size() < condition.size()) return false;
    const std::string_view end = entry.substr(entry.size() - condition.size());
    for (size_t i = 0; i < condition.size(); ++i) {
        const std::string_view set = condition[i];
        if (set.empty()) continue;
        const bool negated = set.size() > 1 && set.front() == '^';
        const bool inSet = (negated ? set.substr(1) : set).find(end[i]) != std::string_view::npos;
        if (inSet == negated) return false;
    }
    return true;
}

bool SpellDictionary::IsEntry(std::string_view word) const { return entries_.contains(FoldLower(word)); }

bool SpellDictionary::IsAbbreviation(std::string_view word) const {
    const auto it = entries_.find(FoldLower(word));
    return it != entries_.end() && it->second.abbreviation;
}

bool SpellDictionary::Knows(std::string_view word) const { return !EntriesOf(word).empty(); }

std::vector<std::string> SpellDictionary::EntriesOf(std::string_view word) const {
    const std::string form = FoldLower(word);
    std::vector<std::string> found;
    if (entries_.contains(form)) found.push_back(form);
    for (const SuffixRule& rule : suffixRules_) {
        if (!form.ends_with(rule.add) || form.size() == rule.add.size()) continue;
        std::string entry = form.substr(0, form.size() - rule.add.size()) + rule.strip;
        const auto it = entries_.find(entry);
        if (it != entries_.end() && it->second.flags.find(rule.flag) != std::string::npos &&
            EndMatches(entry, rule.condition) && std::find(found.begin(), found.end(), entry) == found.end())
            found.push_back(std::move(entry));
    }
    return found;
}

bool SpellDictionary::IsNounOrName(std::string_view word) const {
    const std::string folded = FoldLower(word);
    const auto it = entries_.find(folded);
    if (it == entries_.end()) return false;
    return it->second.kind == WordKind::Noun || it->second.name ||
           (it->second.flags.empty() && IsIrregularNoun(folded));
}

bool SpellDictionary::IsBareEntry(const std::string& folded) const {
    const auto it = entries_.find(folded);
    return it != entries_.end() && it->second.flags.empty();
}

// Two case forms listed as bare entries, one with an ending only nouns have,
// on stems that take no verb or adjective ending.
bool SpellDictionary::IsIrregularNoun(const std::string& folded) const {
    static const auto caseEndings = Cp1251Literals({"а", "я", "и", "ы", "у", "ю", "е", "ой", "ей"});
    static const auto nounEndings = Cp1251Literals({"ом", "ем", "ью", "ами", "ями", "ах", "ях"});
    static const auto otherEndings =
        Cp1251Literals({"его", "ого", "ему", "ому", "ешь", "ишь", "ет", "ит", "ут", "ют", "ят", "ат"});
    const auto listed = [&](const std::string& stem, const std::vector<std::string>& endings) {
        return std::ranges::count_if(endings,
                                     [&](const std::string& e) { return stem + e != folded && IsBareEntry(stem + e); });
    };
    long nounForms = 0;
    long caseForms = 0;
    for (const auto& stem : IrregularStems(folded)) {
        const auto isOtherForm = [&](const std::string& e) {
            const auto it = entries_.find(stem + e);
            return it != entries_.end() && !it->second.name;  // not "МХАТ" after "мх"
        };
        if (std::ranges::any_of(otherEndings, isOtherForm)) continue;
        nounForms += listed(stem, nounEndings);
        caseForms += listed(stem, caseEndings);
    }
    return nounForms > 0 && nounForms + caseForms >= 2;
}

}  // namespace verdan::import
