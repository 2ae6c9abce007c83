#pragma once
// The letter of a grid cell as the drawings show it.
#include <QString>

#include "core/Cp1251.h"
#include "core/Grid.h"

namespace verdan {

// Whether GridChars holds a letter to draw (not an empty or missing one).
inline bool ShowsLetter(char c) { return c != kEmptyCell && c != kNoCell && c != kNoSolution; }

inline QString LetterText(char c) {
    return QString(QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<unsigned char>(c)))));
}

}  // namespace verdan
