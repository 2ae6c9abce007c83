#pragma once
// Records from a plain word list: UTF-8 text, one "word<TAB>clue" per line;
// empty lines and lines starting with "#" are skipped.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

#include "tools/section-import/ImportRules.h"
#include "tools/section-import/SectionBuilder.h"

namespace verdan::import {

// Whether a word (cp1251, any case) is a real word: the spelling dictionary
// or the thesaurus knows it.
using KnownWordTest = std::function<bool(std::string_view)>;

// Adds every good line to `section`; each dropped line (among them every
// word of `excluded`) is reported to `problems` as "file:line: reason: text".
// Returns the number dropped.
int ImportWordList(const std::filesystem::path& file, const KnownWordTest& isKnown, const WordSet& excluded,
                   SectionBuilder& section, ImportReport& report, std::ostream& problems);

// The words of a file of one word a line (UTF-8, "#" comments), folded.
WordSet ReadWordSet(const std::filesystem::path& file);

}  // namespace verdan::import
