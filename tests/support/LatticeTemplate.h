#pragma once
// Dense templates for fill tests and benchmarks: a square whose blocks lie
// on every `period`-th line x + step·y, cut back until every letter cell is
// crossed by two slots of 2 to 9 letters. The main window reads such a
// template; the editor would refuse it, because its slots touch.
#include <string>
#include <vector>

namespace verdan::test {

inline std::string LatticeTemplateText(int size, int period, int step) {
    std::vector<std::vector<bool>> letter(size, std::vector<bool>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) letter[y][x] = (x + 1 + step * (y + 1)) % period != 0;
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
                if (h < 2 || v < 2 || h > 9 || v > 9) {
                    letter[y][x] = false;
                    cut = true;
                }
            }
    }
    std::string text = std::to_string(size);
    for (int y = 0; y < size; ++y) {
        text += "\r\n";
        for (int x = 0; x < size; ++x) {
            const bool across = letter[y][x] && (x == 0 || !letter[y][x - 1]);
            const bool down = letter[y][x] && (y == 0 || !letter[y - 1][x]);
            const int h = run(x, y, 1, 0), v = run(x, y, 0, 1);
            int code = 0;
            if (across && down) code = 2000 + 100 * h + 30 + v;
            else if (across) code = 20 + h;
            else if (down) code = 30 + v;
            else if (letter[y][x]) code = 4;
            text += std::to_string(code) + "\t";
        }
    }
    return text;
}

}  // namespace verdan::test
