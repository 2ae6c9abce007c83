#pragma once
// The choices of "Время поиска" for "Заполнить без пропусков".
#include <array>

#include "ui/platform/SettingKeys.h"

struct FillTimeLimit {
    int ms;
    const char* caption;  // UTF-8, with its mnemonic
    const char* name;     // object name of its menu item
};
inline constexpr std::array<FillTimeLimit, 5> kFillTimeLimits = {{
    {5000, "&5 с", "TimeLimit5"},
    {10000, "1&0 с", "TimeLimit10"},
    {30000, "&30 с", "TimeLimit30"},
    {60000, "1 &мин", "TimeLimit60"},
    {120000, "&2 мин", "TimeLimit120"},
}};
inline constexpr int kDefaultFillTimeLimit = 1;  // 10 s
static_assert(kFillTimeLimits[kDefaultFillTimeLimit].ms == platform::kDefaultFillTimeLimitMs);
