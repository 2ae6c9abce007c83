#pragma once
// The values of verdan-batch's options, as every command reads them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/TemplateGenerator.h"

namespace verdan::batch {

// Any integer that fits in 64 bits; a negative one keeps its bits.
std::optional<std::uint64_t> ParseSeed(const std::string& text);

// A positive number of seconds, with a fraction if wanted.
std::optional<double> ParseSeconds(const std::string& text);

// "--name=value" split; "--name" alone has no value here (it is the next argument).
struct Option {
    std::string name;
    std::optional<std::string> value;
};
Option SplitOption(const std::string& argument);

// "15x15" (also with "X", "х" or "×"): the width and height, not yet checked
// against the generator's limits; nullopt when the text is no such size.
std::optional<std::pair<int, int>> ParseTemplateSize(const std::string& text);
// "central", "mirror", "both", "none" and "low", "medium", "high".
std::optional<Symmetry> ParseSymmetry(const std::string& text);
std::optional<TemplateDensity> ParseDensity(const std::string& text);

}  // namespace verdan::batch
