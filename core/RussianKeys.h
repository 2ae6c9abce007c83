#pragma once
// The program's own Russian keyboard layout: the keys of a US keyboard,
// unshifted and shifted, and the characters of the Russian (ЙЦУКЕН) layout
// on the same keys, character for character. UTF-8, as the window's text
// inputs and the web page read them (never the word files).
#include <string_view>

namespace verdan {

inline constexpr std::string_view kLatinKeys =
    "`qwertyuiop[]asdfghjkl;'zxcvbnm,./~QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?@#$^&";
inline constexpr std::string_view kRussianKeys =
    "ёйцукенгшщзхъфывапролджэячсмитьбю.ЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,\"№;:?";

}  // namespace verdan
