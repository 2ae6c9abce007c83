#pragma once
// The question of every slot of a crossword, read from its clue list by the
// slots' numbers: what the printed pages and the exchange formats show.
#include <string>
#include <vector>

#include "core/Grid.h"

namespace verdan {

struct SlotClue {
    int number = 0;
    std::string question;  // cp1251, without the "*" frame; "???" for a slot without a word
};

struct SlotClues {
    std::vector<SlotClue> across;  // in number order
    std::vector<SlotClue> down;
};

// Looks up each slot of `grid` in the horizontal block (lines 1 .. H) or the
// vertical block (lines H + 4 .. end) of a clue list laid out as a fill
// leaves it, H being the number of horizontal slots. A slot without its line
// is refused with a UserError.
SlotClues CluesOfSlots(const Grid& grid, const std::vector<std::string>& clueLines);

// How many slots have no word: their question is "???".
int CountSlotsWithoutWord(const SlotClues& clues);

}  // namespace verdan
