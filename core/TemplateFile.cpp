#include "core/TemplateFile.h"

#include <string>
#include <string_view>

#include "core/Errors.h"
#include "core/IntegerStream.h"
#include "core/Slots.h"
#include "core/TextFile.h"

namespace verdan {
namespace {

[[noreturn]] void Refuse(Grid& grid, const std::filesystem::path& file, const std::string& why) {
    grid.Clear();
    throw NotATemplateError(file, why);
}

}  // namespace

UserError NotATemplateError(const std::filesystem::path& file, const std::string& why) {
    return UserError("Файл " + DisplayPath(file) + " не является шаблоном кроссворда:\r" + why);
}

std::optional<std::string> TemplateWidthProblem(std::optional<long long> width) {
    if (!width) return "ширина шаблона в первой строке не является числом.";
    if (*width < 1 || *width > kMaxGrid)
        return "ширина шаблона должна быть от 1 до 40, а в файле " + std::to_string(*width) + ".";
    return std::nullopt;
}

std::optional<std::string> CellCodeProblem(std::optional<long long> value, int line) {
    if (!value) return "в строке " + std::to_string(line) + " стоит значение, которое не является числом.";
    if (*value != static_cast<std::int32_t>(*value) || !IsKnownCellCode(static_cast<std::int32_t>(*value)))
        return "код клетки " + std::to_string(*value) + " в строке " + std::to_string(line) +
               " не относится к кодам шаблона.";
    return std::nullopt;
}

std::string ShortRowProblem(int line, int width) {
    return "последняя строка клеток (строка " + std::to_string(line) + " файла) короче ширины шаблона (" +
           std::to_string(width) + ").";
}

void ReadTemplate(const std::filesystem::path& file, Grid& grid, const FileLimits& limits) {
    ParseTemplate(ReadFileBytes(file, limits.templateFile), file, grid);
}

void ParseTemplate(std::string_view text, const std::filesystem::path& file, Grid& grid) {
    IntegerStream in(text);

    const auto width = in.Next();
    if (const auto why = TemplateWidthProblem(width)) Refuse(grid, file, *why);
    in.SkipRestOfLine();
    const int W = static_cast<int>(*width);

    int x = 1, y = 1;
    while (!in.AtEnd()) {
        // Only blanks left: the final line end yields one more 0, which may
        // make a one-column row but never completes a row cut short.
        const bool trailing = in.OnlyBlanksRemain();
        if (trailing && x > 1) Refuse(grid, file, ShortRowProblem(in.Line(), W));
        const auto value = in.Next();
        if (y > kMaxGrid) {
            // The zero that only the final line end yields would start row 41
            // (a one-column template of 40 rows): it holds no cell, so drop it.
            if (trailing || (value == 0 && in.OnlyBlanksRemain())) break;
            Refuse(grid, file, kTooManyRowsProblem);
        }
        if (const auto why = CellCodeProblem(value, in.Line())) Refuse(grid, file, *why);
        grid.GridCodes[x][y] = static_cast<std::int32_t>(*value);
        grid.GridChars[x][y] = *value == 0 ? kNoCell : kEmptyCell;
        if (x == W) {
            x = 1;
            ++y;
        } else if (trailing) {
            break;  // the 0 at (1, H + 1) that the format's last TAB gives
        } else {
            ++x;
        }
    }
    if (x > 1) Refuse(grid, file, ShortRowProblem(in.Line(), W));
    if (y - 1 < 1) Refuse(grid, file, "в нём нет ни одной полной строки клеток.");
    grid.GridWidth = static_cast<std::uint8_t>(W);
    grid.GridHeight = static_cast<std::uint8_t>(y - 1);
    if (const auto why = CheckSlotsFit(grid)) Refuse(grid, file, *why);
}

}  // namespace verdan
