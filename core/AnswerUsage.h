#pragma once
// How often each answer stood in the crosswords made so far, for a series
// of crosswords in which no answer should come back: which answers the next
// crossword avoids, and how many of a crossword's answers came back.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Grid.h"
#include "core/Project.h"
#include "core/Slots.h"
#include "core/WordBase.h"

namespace verdan {

// The words of the filled slots of a grid (cp1251), in slot order; a slot
// with an empty cell has none.
std::vector<std::string> FilledAnswers(const Grid& grid, const SlotList& slotList);
// The same of a saved crossword: its template's slots with the project's letters.
std::vector<std::string> FilledAnswers(const LoadedProject& project);

class AnswerUsage {
public:
    // Counts the answers of one more crossword; returns how many of them
    // had stood in a crossword before.
    int Add(const std::vector<std::string>& answers);

    // The answers a crossword from `section` should avoid: each that stood
    // more often than the least used answer of its length in the section.
    // So nothing comes back while the section has an unused answer of that
    // length, and a word comes back a second time only once every other has.
    std::unordered_set<std::string> AvoidFor(const SectionFile& section) const;

private:
    std::unordered_map<std::string, int> counts_;
};

}  // namespace verdan
