#pragma once
// Windows-1251, the single-byte code page of every text the program keeps:
// words, clues, "Def.txt", section and project files. Text inside core/ is
// held as std::string of cp1251 bytes; UTF-8 exists only at the edges
// (Qt strings, file system paths, messages).
#include <string>
#include <string_view>
#include <vector>

namespace verdan {

// The Unicode character of one cp1251 byte. The one unassigned byte (0x98)
// maps to U+0098 so that every byte string survives a round trip.
char32_t Cp1251ToUnicode(unsigned char byte);

// The cp1251 byte of a character, or -1 when cp1251 has none.
int UnicodeToCp1251(char32_t ch);

std::string Cp1251ToUtf8(std::string_view cp1251);

struct Cp1251Encoding {
    std::string bytes;                 // the text; unmappable characters become '?'
    std::vector<char32_t> unmappable;  // every character cp1251 could not hold, in order
    bool ok() const { return unmappable.empty(); }
};

// Malformed UTF-8 sequences are reported as U+FFFD in `unmappable`.
Cp1251Encoding Utf8ToCp1251(std::string_view utf8);

// True when `bytes` are valid UTF-8 holding Cyrillic letters: a file saved
// in UTF-8 where Windows-1251 is expected. Real cp1251 Russian text is
// practically never valid UTF-8, since its letters are UTF-8 lead bytes.
bool LooksLikeUtf8Cyrillic(std::string_view bytes);

// Why such a file is refused: "он сохранён в кодировке UTF-8, а <kept>
// хранятся в кодировке Windows-1251.", `kept` saying what, e.g. "разделы".
std::string SavedInUtf8(std::string_view kept);

// Byte values of the Cyrillic capitals and small letters used by the rules.
constexpr unsigned char kCyrA = 0xC0;        // "А"
constexpr unsigned char kCyrYa = 0xDF;       // "Я"
constexpr unsigned char kCyrSmallA = 0xE0;   // "а"
constexpr unsigned char kCyrSmallYa = 0xFF;  // "я"
constexpr unsigned char kCyrYo = 0xA8;       // "Ё"
constexpr unsigned char kCyrSmallYo = 0xB8;  // "ё"

}  // namespace verdan
