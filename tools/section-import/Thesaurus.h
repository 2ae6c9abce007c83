#pragma once
// A MyThes thesaurus (the .dat file): the encoding on line 1, then entries of
// a line "headword|N" followed by N meaning lines "(label)|term|term...".
#include <filesystem>
#include <string>
#include <vector>

namespace verdan::import {

struct ThesaurusMeaning {
    std::string label;               // "(синоним)", "(антоним)", … as written
    std::vector<std::string> terms;  // words or phrases
};

struct ThesaurusEntry {
    std::string headword;
    std::vector<ThesaurusMeaning> meanings;
};

// The entries in file order, all text in cp1251. Throws UserError naming the
// file and the line when it is not in this format.
std::vector<ThesaurusEntry> ReadThesaurus(const std::filesystem::path& file);

// True for a meaning whose terms can stand for its headword: not an antonym
// and not a merely related term.
bool IsSynonymMeaning(const ThesaurusMeaning& meaning);

}  // namespace verdan::import
