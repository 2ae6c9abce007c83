#pragma once
// What a crossword says about itself on the page and in the exchange files:
// its title, author and copyright line (UTF-8, any of them may be empty).
// A project keeps them in a small file beside Main.cpr, which readers of the
// project file alone never open.
#include <filesystem>
#include <string>
#include <string_view>

namespace verdan {

inline constexpr char kPropertiesFileName[] = "Properties.txt";

struct CrosswordProperties {
    std::string title;
    std::string author;
    std::string copyright;

    bool operator==(const CrosswordProperties&) const = default;
};

// The file's text: one "key=value" line each for title, author and
// copyright, UTF-8, CR LF; line breaks inside a value become blanks.
std::string FormatProperties(const CrosswordProperties& properties);

// Reads what FormatProperties wrote; unknown keys and lines without "=" are
// skipped, so that a later version may add keys.
CrosswordProperties ParseProperties(std::string_view text);

// The properties of the project in `projectFolder`, those of its file when
// there is one, with `fallbackTitle` for a missing or empty title. Throws UserError when
// the file exists but cannot be read.
CrosswordProperties ReadProjectProperties(const std::filesystem::path& projectFolder, const std::string& fallbackTitle);

}  // namespace verdan
