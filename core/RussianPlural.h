#pragma once
// The form of a Russian noun after a number: "1 кроссворд", "3 кроссворда",
// "11 кроссвордов", "21 кроссворд".
#include <string_view>

namespace verdan {

inline std::string_view NounAfterNumber(long long n, std::string_view one, std::string_view few,
                                        std::string_view many) {
    const long long lastTwo = (n < 0 ? -n : n) % 100, last = lastTwo % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return many;
    if (last == 1) return one;
    if (last >= 2 && last <= 4) return few;
    return many;
}

}  // namespace verdan
