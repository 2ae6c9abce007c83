#pragma once
// A hunspell dictionary (.dic with its .aff beside it) as far as the
// importer needs it: which words it knows and which of them are nouns.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace verdan::import {

enum class WordKind {
    Unknown,  // listed without a declension or conjugation flag
    Other,    // conjugated or declined like an adjective
    Noun,     // declined like a noun
};

class SpellDictionary {
public:
    // Reads `dic`; the encoding is the SET line of the .aff file of the same
    // name (UTF-8 when there is none). Throws UserError on a file it cannot read.
    static SpellDictionary Read(const std::filesystem::path& dic);

    // Words are cp1251, in any case; "ё" and "е" are the same letter here.
    bool Knows(std::string_view word) const;
    WordKind KindOf(std::string_view word) const;  // Unknown for an unlisted word too
    size_t size() const { return kinds_.size(); }

    void Add(std::string_view word, std::string_view flags);

private:
    std::unordered_map<std::string, WordKind> kinds_;
};

}  // namespace verdan::import
