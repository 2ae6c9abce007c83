#pragma once
// A hunspell dictionary (.dic with its .aff beside it) as far as the
// importer needs it: its entries (the dictionary forms), the forms its
// suffix rules make of them, and which entries are nouns.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace verdan::import {

enum class WordKind {
    Unknown,  // listed without a declension or conjugation flag
    Other,    // conjugated or declined like an adjective
    Noun,     // declined like a noun
};

class SpellDictionary {
public:
    // Reads `dic` and the suffix rules of the .aff file of the same name,
    // in the encoding of its SET line (without an .aff: UTF-8, no rules).
    // Throws UserError on a file it cannot read.
    static SpellDictionary Read(const std::filesystem::path& dic);

    // Words are cp1251, in any case; "ё" and "е" are the same letter here.
    bool IsEntry(std::string_view word) const;
    bool Knows(std::string_view word) const;  // an entry or a form a suffix rule makes of one
    // Declined as a noun (by its flags, or as an irregular noun by the case
    // forms listed beside it), or written with a capital (a name or an
    // abbreviation) and not declined as an adjective.
    bool IsNounOrName(std::string_view word) const;
    // An entry spelled in capitals only ("ЭВМ", "СССР").
    bool IsAbbreviation(std::string_view word) const;
    // The entries, folded, of which `form` is the entry itself or a form.
    std::vector<std::string> EntriesOf(std::string_view form) const;

    void Add(std::string_view word, std::string_view flags);
    // A rule "SFX flag strip add condition": the form is the entry without
    // `strip` at its end, plus `add`, for entries whose end matches `condition`.
    void AddSuffixRule(char flag, std::string_view strip, std::string_view add, std::string_view condition);

private:
    struct Entry {
        WordKind kind = WordKind::Unknown;
        bool name = false;
        bool abbreviation = false;
        std::string flags;
    };
    struct SuffixRule {
        char flag;
        std::string strip;
        std::string add;
        std::vector<std::string> condition;  // per letter: its set, "^" first when negated; "" any
    };
    bool IsIrregularNoun(const std::string& folded) const;
    bool IsBareEntry(const std::string& folded) const;  // an entry without flags
    static bool EndMatches(std::string_view entry, const std::vector<std::string>& condition);

    std::unordered_map<std::string, Entry> entries_;
    std::vector<SuffixRule> suffixRules_;
};

}  // namespace verdan::import
