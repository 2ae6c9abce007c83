#include "tools/section-import/SpellDictionary.h"

#include <algorithm>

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

std::string EncodingOfAffixFile(const std::filesystem::path& dic) {
    auto aff = dic;
    aff.replace_extension(".aff");
    std::error_code ec;
    if (!std::filesystem::exists(aff, ec)) return "UTF-8";
    for (const auto& line : SplitLines(ReadFileBytes(aff))) {
        if (line.starts_with("SET ")) {
            auto name = line.substr(4);
            name.erase(name.find_last_not_of(" \t") + 1);
            return name;
        }
    }
    return "UTF-8";
}

}  // namespace

SpellDictionary SpellDictionary::Read(const std::filesystem::path& dic) {
    const std::string text = DecodeToCp1251(ReadFileBytes(dic), EncodingOfAffixFile(dic), dic);
    const auto lines = SplitLines(text);
    SpellDictionary dictionary;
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
    auto& kind = kinds_[FoldLower(word)];
    kind = std::max(kind, KindOfFlags(flags));
}

bool SpellDictionary::Knows(std::string_view word) const { return kinds_.contains(FoldLower(word)); }

WordKind SpellDictionary::KindOf(std::string_view word) const {
    const auto it = kinds_.find(FoldLower(word));
    return it == kinds_.end() ? WordKind::Unknown : it->second;
}

}  // namespace verdan::import
