#pragma once
// Dense templates for fill tests and benchmarks, cut back until every slot
// has 2 to 9 letters. The main window reads such templates; the editor
// would refuse them, because their slots touch.
#include <string>
#include <vector>

namespace verdan::test {

// The template text of a square of letter cells ([y][x]), cut back first:
// until every letter cell is crossed by two slots, or only until every cell
// is in a slot.
inline std::string CrossedTemplateText(std::vector<std::vector<bool>> letter, bool everyCellCrossed = true) {
    const int size = static_cast<int>(letter.size());
    const auto run = [&](int x, int y, int dx, int dy) {  // length of the run through (x, y)
        int a = 0, b = 0;
        while (x - (a + 1) * dx >= 0 && y - (a + 1) * dy >= 0 && letter[y - (a + 1) * dy][x - (a + 1) * dx]) ++a;
        while (x + (b + 1) * dx < size && y + (b + 1) * dy < size && letter[y + (b + 1) * dy][x + (b + 1) * dx]) ++b;
        return a + b + 1;
    };
    for (bool cut = true; cut;) {
        cut = false;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                if (!letter[y][x]) continue;
                const int h = run(x, y, 1, 0), v = run(x, y, 0, 1);
                const bool bad = everyCellCrossed ? h < 2 || v < 2 : h < 2 && v < 2;
                if (bad || h > 9 || v > 9) {
                    letter[y][x] = false;
                    cut = true;
                }
            }
    }
    std::string text = std::to_string(size);
    for (int y = 0; y < size; ++y) {
        text += "\r\n";
        for (int x = 0; x < size; ++x) {
            const int h = run(x, y, 1, 0), v = run(x, y, 0, 1);
            const bool across = letter[y][x] && h > 1 && (x == 0 || !letter[y][x - 1]);
            const bool down = letter[y][x] && v > 1 && (y == 0 || !letter[y - 1][x]);
            int code = 0;
            if (across && down)
                code = 2000 + 100 * h + 30 + v;
            else if (across)
                code = 20 + h;
            else if (down)
                code = 30 + v;
            else if (letter[y][x])
                code = h > 1 && v > 1 ? 4 : 1;
            text += std::to_string(code) + "\t";
        }
    }
    return text;
}

// A square whose blocks lie on every `period`-th line x + step·y.
inline std::string LatticeTemplateText(int size, int period, int step) {
    std::vector<std::vector<bool>> letter(size, std::vector<bool>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) letter[y][x] = (x + 1 + step * (y + 1)) % period != 0;
    return CrossedTemplateText(std::move(letter));
}

// Slots on every other row and column, crossing at every other cell: each
// line's slots take the (odd) lengths of `lengths` in turn, the k-th line of
// each direction starting at entry k, with one block between two slots.
inline std::string WovenTemplateText(int size, const std::vector<int>& lengths) {
    std::vector<std::vector<bool>> letter(size, std::vector<bool>(size));
    for (int y = 0; y < size; y += 2)
        for (int x = 0; x < size; x += 2) letter[y][x] = true;
    const auto lay = [&](int line, bool across) {
        size_t k = static_cast<size_t>(line / 2);
        for (int at = 0; at < size; ++k) {
            const int length = lengths[k % lengths.size()];
            for (int i = at; i < at + length && i < size; ++i) (across ? letter[line][i] : letter[i][line]) = true;
            at += length + 1;
        }
    };
    for (int line = 0; line < size; line += 2) {
        lay(line, true);
        lay(line, false);
    }
    return CrossedTemplateText(std::move(letter), false);
}

}  // namespace verdan::test
