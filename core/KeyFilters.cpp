#include "core/KeyFilters.h"

#include "core/Cp1251.h"

namespace verdan {
namespace {

constexpr unsigned char kCaseShift = kCyrSmallA - kCyrA;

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
        case '*': return std::nullopt;
        default: return key;
    }
}

std::string FilterAnswerText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (const auto kept = FilterAnswerKey(c); kept && *kept != kBackspace) out += *kept;
    return out;
}

std::string FilterQuestionText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one line break
        if (c == '\t' || c == '\r' || c == '\n')
            out += ' ';
        else if (const auto kept = FilterQuestionKey(c); kept && *kept != kBackspace)
            out += *kept;
    }
    return out;
}

}  // namespace verdan
