#pragma once
// The rules of the game: what a key typed into an input cell does, where
// the typing advances, the colour a test gives a cell, and the names of the
// input cells.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdan {

enum class GameKeyKind { Letter, Enter, Erase, Swallow };

struct GameKey {
    GameKeyKind kind = GameKeyKind::Swallow;
    char letter = 0;  // the capital to enter, for kind Letter
};

// A character typed into an input cell (cp1251): a Cyrillic letter becomes
// its capital (Ё and ё are not among them), Enter moves on, "." empties the
// cell, anything else is swallowed.
GameKey ClassifyGameKey(char typed);

enum class Advance { None, Right, Down, Ask };

// Where typing a letter moves the focus: `right`/`below` tell whether the
// neighbouring cells have input cells, `code` is the cell's GridCodes value
// and `typingDirection` the direction of the last advance ('H', 'V' or ' ').
// At a cell where slots of both directions start, a direction the player
// chose by clicking the cell (`clicked`) decides; without one the direction
// dialog does (Ask, see AdvanceForAnswer).
Advance ChooseAdvance(bool right, bool below, std::int32_t code, char typingDirection, bool clicked = false);
// Whether a letter typed into the cell may go on either way, so that the
// direction must come from a click or the dialog.
bool EitherWay(bool right, bool below, std::int32_t code);
// The direction a click on such a cell chooses: a first click keeps the
// last direction (across after a load), a click on the cell again turns it.
char ClickedDirection(char typingDirection, bool again);
Advance AdvanceForAnswer(char directionChoice);
// Enter on a filled cell: right after a rightward advance, else down.
Advance EnterAdvance(char typingDirection);
// The TypingDirection an advance leaves behind ('H' right, 'V' down).
char DirectionOf(Advance advance);

enum class TestColour { Red, Yellow, Green };

// The test's colour of an input cell holding `text` (cp1251) whose solution
// is `solution`: red a wrong letter, yellow an empty cell or a cell without
// solution letter, green a right letter, the later rule winning.
TestColour TestCellColour(std::string_view text, char solution);

// "ED" + column + "_" + row, in decimal without leading zeros.
std::string GameCellName(int x, int y);
struct CellPosition {
    int x = 0;
    int y = 0;
};
std::optional<CellPosition> ParseGameCellName(std::string_view name);

}  // namespace verdan
