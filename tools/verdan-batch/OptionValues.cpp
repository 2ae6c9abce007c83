#include "tools/verdan-batch/OptionValues.h"

#include <charconv>
#include <cmath>

namespace verdan::batch {

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::uint64_t value = 0;
    std::from_chars_result result{};
    if (!text.empty() && text.front() == '-') {
        std::int64_t negative = 0;
        result = std::from_chars(first, last, negative);
        value = static_cast<std::uint64_t>(negative);
    } else {
        result = std::from_chars(first, last, value);
    }
    if (text.empty() || result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

Option SplitOption(const std::string& argument) {
    const size_t equals = argument.find('=');
    if (equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

}  // namespace verdan::batch
