#pragma once
// Reading and rewriting single clue lines: "n. *question*", or "n. *???*"
// for a slot without a word. Lines are cp1251 bytes. Indexes are full ints:
// a clue list of 254 slots has more lines than a byte can count.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdan {

// The number of a line: the decimal integer before its first "."; nullopt
// when those characters are no number.
std::optional<int> ClueLineNumber(std::string_view line);

// "n. *???*", the line of a slot without a word.
std::string NoWordClueLine(int number);

// Binary search over lines low..high (each block is sorted by number) for
// the line of `number`; 0 when none. The range is clipped to the list. A
// line in the range without a number is refused with a UserError.
int FindClueLine(const std::vector<std::string>& lines, int low, int high, int number);

// The question of a line: the line without everything up to and including
// its first "*", and without the next "*" after that.
std::string ClueQuestion(std::string_view line);

// The line with everything after its first "*" and before its last
// character replaced by `question`.
std::string ReplaceClueQuestion(std::string_view line, std::string_view question);

}  // namespace verdan
