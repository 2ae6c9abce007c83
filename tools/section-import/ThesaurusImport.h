#pragma once
// Records from a thesaurus: every single word of 2 to 9 Cyrillic letters,
// as a headword or as a synonym, becomes an answer whose question is one to
// three of its synonyms that do not share its stem.
#include <string>
#include <vector>

#include "tools/section-import/ImportRules.h"
#include "tools/section-import/SectionBuilder.h"
#include "tools/section-import/SpellDictionary.h"
#include "tools/section-import/Thesaurus.h"

namespace verdan::import {

struct ThesaurusImportOptions {
    // Tells the nouns, and the inflected forms of its entries, which are
    // dropped. Without it every word counts.
    const SpellDictionary* dictionary = nullptr;
    bool nounsOnly = true;
    WordSet excluded;  // never answers nor clues (obscenities, slurs)
};

// The question of `answer` from its synonyms in order of preference: the
// first one to three that are clean, share no stem with the answer or each
// other, carry no usage label and fit a short line; empty when none qualifies.
std::string ChooseClue(const std::string& answer, const std::vector<std::string>& synonyms);

// Whether `word` is a noun: as the dictionary declines it, or for a word it
// lists without declension (irregular, indeclinable, or no noun at all) or
// does not list, when more than half of its single-word synonyms are nouns.
bool IsNounBySynonyms(const std::string& word, const std::vector<std::string>& synonyms, const SpellDictionary& dictionary);

void ImportThesaurus(const std::vector<ThesaurusEntry>& entries, const ThesaurusImportOptions& options,
                     SectionBuilder& section, ImportReport& report);

}  // namespace verdan::import
