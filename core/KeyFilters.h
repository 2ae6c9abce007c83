#pragma once
// The key filters of the answer and question fields (record editor and
// section editor). Characters are cp1251 bytes; a filter gives the character
// the key enters, or nothing when the key is swallowed. Pasted text goes
// through the same rule, character by character, so a field never holds what
// could not have been typed into it.
#include <optional>
#include <string>
#include <string_view>

namespace verdan {

constexpr char kBackspace = 8;

// Answer field: Backspace and the Cyrillic capitals pass, the small Cyrillic
// letters become capitals, the Latin capitals G, O and S pass; all else
// (Ё/ё, digits, blanks, other Latin letters) is swallowed.
std::optional<char> FilterAnswerKey(char key);

// The longest question the record editor takes, in characters; an import
// takes none longer.
inline constexpr int kMaxQuestionLength = 255;

// Question field: tab, line breaks, "?" and "*" are swallowed (a question is
// one line of a record and sits between the two "*" of its clue line).
std::optional<char> FilterQuestionKey(char key);

// Pasted text: what the key filters let through (Backspace is not text).
// In a question a tab or a line break (CR LF, CR or LF) becomes one blank,
// so that the words on either side do not run together.
std::string FilterAnswerText(std::string_view text);
std::string FilterQuestionText(std::string_view text);

}  // namespace verdan
