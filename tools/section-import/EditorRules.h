#pragma once
// The rules of a newspaper editor for list lines: how a fill-in question is
// written and when its answer's form must have been checked, questions of
// one word, usage labels, and the short question of the third column.
// All text is cp1251 bytes.
#include <optional>
#include <string>
#include <string_view>

namespace verdan::import {

// The marks of a list line's fourth column, separated by commas.
struct LineMarks {
    bool formChecked = false;  // "форма": the answer's form in the fill-in was checked by hand
    bool oneWord = false;      // "одно": a question of one word accepted as a definition
    std::string unknown;       // the first mark that is neither, if any
};
LineMarks ParseMarks(std::string_view column);

// A question with a missing word: "…" or "...".
bool IsFillIn(std::string_view clue);

// What is wrong with how a fill-in is written, or nothing: the missing word
// is one "…" (not "..."), standing apart from the words around it (a hyphen
// may join it: "…-птица"), and the source follows after " — ".
std::optional<std::string> FillInStyleProblem(std::string_view clue);

// True for a fill-in that leaves its gap unmarked: a single adjective before
// the source ("Пиковая — у Пушкина").
bool HasUnmarkedGap(std::string_view clue);

// True for a fill-in whose answer is likely in another form than the
// nominative singular: a preposition or a numeral in its phrase, an
// adjective of an oblique case before the gap, or a title it names.
bool FillInFormNeedsCheck(std::string_view clue);

// A question of a single word ("Храм"); a hyphen joins one word.
bool IsOneWordClue(std::string_view clue);

// A usage label in brackets: "(разг.)", "(устар.)".
bool HasUsageLabel(std::string_view clue);

// Why a short question (one or two words, at most kMaxShortClue characters)
// is not one, or nothing.
inline constexpr size_t kMaxShortClue = 20;
std::optional<std::string> ShortClueProblem(std::string_view shortClue);

}  // namespace verdan::import
