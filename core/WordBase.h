#pragma once
// Word base sections: the section file format, BaseIndex and its routines.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace verdan {

constexpr int kMinWord = 2;
constexpr int kMaxWord = 9;

struct BaseIndexEntry {
    std::int32_t start = 0;
    std::int32_t count = 0;
};

// One entry per word length 2..9; use BaseIndexAt(index, L).
using TBaseIndex = std::array<BaseIndexEntry, kMaxWord - kMinWord + 1>;
inline BaseIndexEntry& BaseIndexAt(TBaseIndex& index, int length) { return index[length - kMinWord]; }
inline const BaseIndexEntry& BaseIndexAt(const TBaseIndex& index, int length) { return index[length - kMinWord]; }

// The seven sections, in the order of the menu and the section editor.
struct SectionInfo {
    const char* name;     // menu item name; the file is name + ".bs"
    const char* caption;  // UTF-8 caption, e.g. "<Общий>"
};
inline constexpr std::array<SectionInfo, 7> kSections = {{
    {"General", "<Общий>"},
    {"Scien_Tech", "<Наука и Техника>"},
    {"Nature_Man", "<Природа и Человек>"},
    {"History", "<Исторический>"},
    {"Art", "<Искусство>"},
    {"Ver_Port", "<Словесный портрет>"},
    {"Child", "<Детский>"},
}};

}  // namespace verdan
