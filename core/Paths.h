#pragma once
// Path texts the shell shows or receives: the shortened form of the file
// list, the template extension test, the file named on the command line and
// the crossword's title.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace verdan {

inline constexpr std::string_view kTemplateExtension = ".shab";

// A path with three or more separators becomes its first two segments (each
// with its separator), "..." and a separator, then the file name:
// C:\Games\Puzzles\Templates\a.shab -> C:\Games\...\a.shab. Shorter paths
// stay as they are.
std::string ShortenPath(std::string_view path, char separator = std::filesystem::path::preferred_separator);

// True when the file name's part from its last "." is exactly ".shab"
// (case-sensitive, so "A.SHAB" is no template).
bool HasTemplateExtension(const std::filesystem::path& file);

// The file named by the program's arguments (without the program's own
// name): the arguments joined with one blank, so a path split at its blanks
// by an unquoted command line is put back together. Empty without arguments.
std::filesystem::path JoinCommandLineArguments(const std::vector<std::string>& arguments);

// The full path as the open dialog gives it: absolute against the current
// folder, with "." and ".." resolved by name and symbolic links kept.
std::filesystem::path FullPath(const std::filesystem::path& file);

// The title of a crossword: its template's file name without the extension, UTF-8.
std::string CrosswordTitle(const std::filesystem::path& templateFile);

}  // namespace verdan
