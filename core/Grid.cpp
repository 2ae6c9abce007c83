#include "core/Grid.h"

namespace verdan {

void Grid::Clear() {
    for (int x = 0; x <= kMaxGrid; ++x)
        for (int y = 0; y <= kMaxGrid; ++y) {
            GridCodes[x][y] = 0;
            GridChars[x][y] = kNoCell;
        }
}

void Grid::EmptyLetters() {
    for (int y = 1; y <= GridHeight; ++y)
        for (int x = 1; x <= GridWidth; ++x) GridChars[x][y] = GridCodes[x][y] == 0 ? kNoCell : kEmptyCell;
}

bool IsKnownCellCode(std::int32_t code) {
    if (code == 0 || code == 1 || code == 4) return true;
    const int units = code % 10;
    if ((code >= 22 && code <= 29) || (code >= 32 && code <= 39)) return units >= 2;
    if (code < 2232 || code > 2939) return false;
    const int lengthH = (code / 100) % 10;
    return (code / 10) % 10 == 3 && lengthH >= 2 && units >= 2;
}

}  // namespace verdan
