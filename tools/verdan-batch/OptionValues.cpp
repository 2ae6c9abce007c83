/*
 * Turns option text into typed values, giving nullopt for text that does not fit. The number
 * parsers share one rule: std::from_chars must succeed and stop exactly at the end, so an empty
 * text, a leading space or plus, or trailing characters are refused. Symmetry and density match
 * whole lower-case words.
 */
#include "tools/verdan-batch/OptionValues.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace verdan::batch {
namespace {

// A side of a size: digits only, at most three of them.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 3 || text.front() == '-' || result.ec != std::errc() ||
        result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::uint64_t value = 0;
    std::from_chars_result result{};
    // A minus sign selects the signed parser, so -1 becomes 18446744073709551615; a number beyond
    // the range of the chosen type sets ec and is refused below.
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
    // from_chars also reads inf and nan, which isfinite turns away; 1.5 passes, while 1.5s stops
    // early and fails.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0)
        return std::nullopt;
    return value;
}

Option SplitOption(const std::string& argument) {
    const size_t equals = argument.find('=');
    // The first equals sign splits: --a=b=c gives --a and b=c, while --a= gives an empty value,
    // which is not the same as none.
    if (equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::optional<std::pair<int, int>> ParseTemplateSize(const std::string& text) {
    for (const std::string_view times : {"x", "X", "х", "×"}) {
        const size_t at = text.find(times);
        if (at == std::string::npos) continue;
        const auto width = ParseSide(std::string_view(text).substr(0, at));
        // The last two separators take two bytes each in UTF-8, so the height starts after
        // times.size() bytes, not after one.
        const auto height = ParseSide(std::string_view(text).substr(at + times.size()));
        if (width && height) return std::pair{*width, *height};
    }
    return std::nullopt;
}

std::optional<Symmetry> ParseSymmetry(const std::string& text) {
    if (text == "central") return Symmetry::Central;
    if (text == "mirror") return Symmetry::Mirror;
    if (text == "both") return Symmetry::Both;
    if (text == "none") return Symmetry::None;
    return std::nullopt;
}

std::optional<TemplateDensity> ParseDensity(const std::string& text) {
    if (text == "low") return TemplateDensity::Low;
    if (text == "medium") return TemplateDensity::Medium;
    if (text == "high") return TemplateDensity::High;
    return std::nullopt;
}

}  // namespace verdan::batch
