#pragma once
// The crossword as one self-contained web page in which it is solved: the
// data of the grid, its words, clues and encoded answers as JSON, with the
// page's own script and style built in. Nothing is loaded from elsewhere,
// so the file opens from any folder or stick without a network.
#include <string>
#include <vector>

#include "core/CrosswordProperties.h"
#include "core/Grid.h"

namespace verdan {

// The page of the crossword in `grid` with the clue list `clueLines` (laid
// out as a fill leaves it), UTF-8. A clue list without a slot's line is
// refused with a UserError.
std::string FormatHtmlPage(const Grid& grid, const std::vector<std::string>& clueLines,
                           const CrosswordProperties& properties);

}  // namespace verdan
