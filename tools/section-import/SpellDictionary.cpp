#include "tools/section-import/SpellDictionary.h"

#include <algorithm>
#include <sstream>

#include "core/TextFile.h"
#include "tools/section-import/ImportRules.h"
#include "tools/section-import/TextEncoding.h"

namespace verdan::import {
namespace {

// The affix flags of the Russian dictionary: noun declensions, and the
// conjugations and adjective declensions. "E" serves nouns and comparatives
// alike and decides nothing.
constexpr std::string_view kNounFlags = "FGHIJKNO";
constexpr std::string_view kOtherFlags = "ABCDLMPQRSTUVWXYZ";

WordKind KindOfFlags(std::string_view flags) {
    const auto any = [flags](std::string_view set) {
        return std::any_of(flags.begin(), flags.end(), [set](char f) { return set.find(f) != std::string_view::npos; });
    };
    if (any(kNounFlags)) return WordKind::Noun;
    if (any(kOtherFlags)) return WordKind::Other;
    return WordKind::Unknown;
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
    auto& entry = entries_[FoldLower(word)];
    entry.kind = std::max(entry.kind, KindOfFlags(flags));
    entry.flags += flags;
}

void SpellDictionary::AddSuffixRule(char flag, std::string_view strip, std::string_view add, std::string_view condition) {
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

bool SpellDictionary::Knows(std::string_view word) const {
    const std::string form = FoldLower(word);
    if (entries_.contains(form)) return true;
    return std::any_of(suffixRules_.begin(), suffixRules_.end(), [&](const SuffixRule& rule) {
        if (!form.ends_with(rule.add) || form.size() == rule.add.size()) return false;
        const std::string entry = form.substr(0, form.size() - rule.add.size()) + rule.strip;
        const auto it = entries_.find(entry);
        return it != entries_.end() && it->second.flags.find(rule.flag) != std::string::npos &&
               EndMatches(entry, rule.condition);
    });
}

WordKind SpellDictionary::KindOf(std::string_view word) const {
    const auto it = entries_.find(FoldLower(word));
    return it == entries_.end() ? WordKind::Unknown : it->second.kind;
}

}  // namespace verdan::import
