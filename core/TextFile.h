#pragma once
// Whole-file reading and the line splitting shared by every text format.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace verdan {

// The file's bytes; throws UserError naming the file when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);

// Lines split at CR LF, lone CR or lone LF; a final line end adds no line.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into `text`.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// The lines joined with CR LF; with `finalLineEnd` the last line is ended too.
std::string JoinLines(const std::vector<std::string>& lines, bool finalLineEnd);

// A path as the user reads it in a message (UTF-8).
std::string DisplayPath(const std::filesystem::path& file);

}  // namespace verdan
