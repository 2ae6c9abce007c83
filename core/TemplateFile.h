#pragma once
// The template file (*.shab) as the main window reads it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "core/Grid.h"
#include "core/TextFile.h"

namespace verdan {

// Reads `file` into `grid` (which the caller has cleared): W from line 1,
// then a stream of codes filled row by row. A file outside the data model
// (W outside 1..40, more than 40 rows, no row, a last row cut short, a value
// that is no integer, a code outside the table) is refused with a UserError
// naming the file, and so is a file that InputFile refuses; the grid is
// then left cleared and nothing beyond its arrays is touched.
void ReadTemplate(const std::filesystem::path& file, Grid& grid, const FileLimits& limits = {});

// The same on the file's bytes; `file` only names it in messages.
void ParseTemplate(std::string_view text, const std::filesystem::path& file, Grid& grid);

// The refusal of a file that is no template: names the file, then says why.
UserError NotATemplateError(const std::filesystem::path& file, const std::string& why);

// Reasons shared by the template readers, for NotATemplateError; nullopt
// when the value is fine. `line` is the file's line number of the value.
std::optional<std::string> TemplateWidthProblem(std::optional<long long> width);
std::optional<std::string> CellCodeProblem(std::optional<long long> value, int line);
// The file ends before the last row has its `width` values; `line` holds its last value.
std::string ShortRowProblem(int line, int width);
inline constexpr const char* kTooManyRowsProblem = "в шаблоне больше 40 строк.";

}  // namespace verdan
