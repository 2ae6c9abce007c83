#pragma once
// The rules that turn dictionary words into crossword answers and clues.
// All text is cp1251 bytes.
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace verdan::import {

// The cp1251 text of UTF-8 literals in the source.
std::string Cp1251Literal(std::string_view utf8);
std::vector<std::string> Cp1251Literals(std::initializer_list<const char*> utf8);

// Words folded by FoldLower.
using WordSet = std::unordered_set<std::string>;

// The word in lower case with "ё" folded to "е"; other bytes unchanged.
std::string FoldLower(std::string_view word);

// The crossword answer of a word: its letters in upper case, "Ё" folded to
// "Е"; empty when the word is not made of 2 to 9 Cyrillic letters only.
std::string AnswerOf(std::string_view word);

// The word without its inflectional ending, folded to lower case.
std::string StemOf(std::string_view word);

// True when the two words look like forms or derivatives of one stem, so
// that one would give the other away as a clue.
bool SharesStem(std::string_view a, std::string_view b);

// SharesStem, and besides: either half of a compound ("однолюб" / "любовь"),
// a root under the full vowel forms ("древо" / "дерево", "град" / "город"),
// after up to two prefixes ("ослушник" / "непослушный"), a short root after
// different prefixes ("убой" / "забой") and a short stem before an endearing
// suffix with its consonant alternated ("уха" / "ушица").
bool SharesRoot(std::string_view a, std::string_view b);

// The words of a text: its runs of Cyrillic letters.
std::vector<std::string_view> WordsOf(std::string_view text);

// True when some word of `phrase` shares the stem of `answer`; of a phrase of
// several words, words under three letters count only for as short an answer.
bool PhraseSharesStem(std::string_view answer, std::string_view phrase);

// PhraseSharesStem with SharesRoot for each word.
bool PhraseSharesRoot(std::string_view answer, std::string_view phrase);

// True when the answer is spelled by the beginnings of consecutive words of
// the phrase: its initials ("вуз" / "высшее учебное заведение") or pieces of
// two letters and more ("завлаб" / "заведующий лабораторией").
bool SpellsAbbreviation(std::string_view answer, std::string_view phrase);

// A question as two questions are compared: folded, without the blanks
// around it and a final full stop.
std::string ClueKey(std::string_view clue);

// True for a question the section format can hold and the question filter
// lets through whole: not empty, no control character, "?" or "*".
bool IsCleanClue(std::string_view clue);

// The text without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view text);

// True when the text starts with a capital letter, Cyrillic or Latin.
bool StartsWithCapital(std::string_view text);

}  // namespace verdan::import
