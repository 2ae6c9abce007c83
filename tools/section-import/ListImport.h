#pragma once
// Records from a plain word list: UTF-8 text, one "word<TAB>clue" per line;
// empty lines and lines starting with "#" are skipped.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

#include "tools/section-import/SectionBuilder.h"

namespace verdan::import {

// Whether a word (cp1251, any case) is a real word: the spelling dictionary
// or the thesaurus knows it.
using KnownWordTest = std::function<bool(std::string_view)>;

// Adds every good line to `section`; each dropped line is reported to
// `problems` as "file:line: reason: text". Returns the number dropped.
int ImportWordList(const std::filesystem::path& file, const KnownWordTest& isKnown, SectionBuilder& section,
                   ImportReport& report, std::ostream& problems);

}  // namespace verdan::import
