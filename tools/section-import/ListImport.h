#pragma once
// Records from a plain word list: UTF-8 text, one
// "word<TAB>question[<TAB>short question[<TAB>marks]]" per line; empty lines
// and lines starting with "#" are skipped. The section keeps the question;
// the short question and the marks (EditorRules.h) are checked only.
#include <filesystem>
#include <ostream>
#include <string_view>

#include "tools/section-import/ImportRules.h"
#include "tools/section-import/SectionBuilder.h"
#include "tools/section-import/SpellDictionary.h"

namespace verdan::import {

// What the words of a list are checked against.
struct ListChecks {
    const SpellDictionary& dictionary;
    WordSet accepted;                  // nouns the dictionary does not mark as such (abbreviations, indeclinable nouns)
    WordSet excluded;                  // coarse and demeaning words, neither answers nor in a clue in any form
    WordSet abbreviations;             // the abbreviations a reader knows; the dictionary's others are refused
    bool editorRulesReported = false;  // the editor's rules only name a line and keep it

    bool IsNounOrName(std::string_view word) const;
    bool IsExcluded(std::string_view word) const;
};

// Adds every good line to `section`. Each line that breaks a rule is
// reported to `problems` as "file:line: reason: text"; a word an earlier
// list gave the section already is passed over. Returns the number of lines
// that break a rule and are left out: with `editorRulesReported` a line that
// breaks only an editor's rule is named with "замечание: " and kept.
int ImportWordList(const std::filesystem::path& file, const ListChecks& checks, SectionBuilder& section,
                   ImportReport& report, std::ostream& problems);

// The words of a file of one word a line (UTF-8, "#" comments), folded.
WordSet ReadWordSet(const std::filesystem::path& file);

}  // namespace verdan::import
