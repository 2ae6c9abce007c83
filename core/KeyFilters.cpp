#include "core/KeyFilters.h"

#include "core/Cp1251.h"

namespace verdan {
namespace {

constexpr unsigned char kCaseShift = kCyrSmallA - kCyrA;

template <typename Filter>
std::string FilterText(std::string_view text, Filter filter) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto kept = filter(c);
        if (kept && *kept != kBackspace) out += *kept;
    }
    return out;
}

}  // namespace

std::optional<char> FilterAnswerKey(char key) {
    const auto code = static_cast<unsigned char>(key);
    if (key == kBackspace || key == 'G' || key == 'O' || key == 'S') return key;
    if (code >= kCyrA && code <= kCyrYa) return key;
    if (code >= kCyrSmallA && code <= kCyrSmallYa) return static_cast<char>(code - kCaseShift);
    return std::nullopt;
}

std::optional<char> FilterQuestionKey(char key) {
    switch (key) {
        case '\t':
        case '\r':
        case '\n':
        case '?':
        case '*':
            return std::nullopt;
        default:
            return key;
    }
}

std::string FilterAnswerText(std::string_view text) { return FilterText(text, FilterAnswerKey); }

std::string FilterQuestionText(std::string_view text) { return FilterText(text, FilterQuestionKey); }

}  // namespace verdan
