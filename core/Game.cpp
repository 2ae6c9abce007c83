#include "core/Game.h"

#include <charconv>

#include "core/Cp1251.h"
#include "core/Grid.h"

namespace verdan {
namespace {

constexpr char kEnter = 13;
constexpr char kEraseKey = '.';
constexpr std::int32_t kLastSingleCode = 40;  // above it: a horizontal and a vertical slot start here

std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

GameKey ClassifyGameKey(char typed) {
    const auto code = static_cast<unsigned char>(typed);
    if (code >= kCyrSmallA) return {GameKeyKind::Letter, static_cast<char>(code - (kCyrSmallA - kCyrA))};
    if (code >= kCyrA) return {GameKeyKind::Letter, typed};
    if (typed == kEnter) return {GameKeyKind::Enter};
    if (typed == kEraseKey) return {GameKeyKind::Erase};
    return {};
}

bool EitherWay(bool right, bool below, std::int32_t code) { return right && below && code > kLastSingleCode; }

char ClickedDirection(char typingDirection, bool again) {
    const char kept = typingDirection == 'V' ? 'V' : 'H';
    return again ? (kept == 'H' ? 'V' : 'H') : kept;
}

Advance ChooseAdvance(bool right, bool below, std::int32_t code, char typingDirection, bool clicked) {
    if (right && below) {
        if (EitherWay(right, below, code) && !clicked) return Advance::Ask;
        return typingDirection == 'H' ? Advance::Right : Advance::Down;
    }
    if (right) return Advance::Right;
    if (below) return Advance::Down;
    return Advance::None;
}

Advance AdvanceForAnswer(char directionChoice) { return directionChoice == 'H' ? Advance::Right : Advance::Down; }

Advance EnterAdvance(char typingDirection) { return typingDirection == 'H' ? Advance::Right : Advance::Down; }

char DirectionOf(Advance advance) { return advance == Advance::Right ? 'H' : 'V'; }

TestColour TestCellColour(std::string_view text, char solution) {
    const std::string_view s(&solution, 1);
    TestColour colour = TestColour::Red;
    if (text.empty() || solution == kNoSolution) colour = TestColour::Yellow;
    if (text == s) colour = TestColour::Green;
    return colour;
}

std::string GameCellName(int x, int y) { return "ED" + std::to_string(x) + "_" + std::to_string(y); }

std::optional<CellPosition> ParseGameCellName(std::string_view name) {
    if (!name.starts_with("ED")) return std::nullopt;
    name.remove_prefix(2);
    const size_t separator = name.find('_');
    if (separator == std::string_view::npos) return std::nullopt;
    const auto x = ParseDecimal(name.substr(0, separator));
    const auto y = ParseDecimal(name.substr(separator + 1));
    if (!x || !y) return std::nullopt;
    return CellPosition{*x, *y};
}

}  // namespace verdan
