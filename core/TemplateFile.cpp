#include "core/TemplateFile.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "core/Slots.h"
#include "core/TextFile.h"

namespace verdan {
namespace {

// The integer reader of the template file: skips every character up to
// code 32, then takes the token up to the next such character.
class IntegerStream {
public:
    explicit IntegerStream(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool OnlyBlanksRemain() const {
        for (size_t i = pos_; i < text_.size(); ++i)
            if (!IsBlank(text_[i])) return false;
        return true;
    }

    // The next value; 0 when only blanks remain. nullopt when the token is
    // not a decimal integer.
    std::optional<long long> Next() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
        const size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
        std::string_view token = text_.substr(start, pos_ - start);
        if (token.empty()) return 0;
        if (token.front() == '+') token.remove_prefix(1);
        long long value = 0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc() || end != token.data() + token.size() || token.empty()) return std::nullopt;
        return value;
    }

    void SkipRestOfLine() {
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }

private:
    static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
    std::string_view text_;
    size_t pos_ = 0;
};

[[noreturn]] void Refuse(Grid& grid, const std::filesystem::path& file, const std::string& why) {
    grid.Clear();
    throw UserError("Файл " + DisplayPath(file) + " не является шаблоном кроссворда:\r" + why);
}

}  // namespace

void ReadTemplate(const std::filesystem::path& file, Grid& grid) { ParseTemplate(ReadFileBytes(file), file, grid); }

void ParseTemplate(std::string_view text, const std::filesystem::path& file, Grid& grid) {
    IntegerStream in(text);

    const auto width = in.Next();
    if (!width) Refuse(grid, file, "ширина шаблона в первой строке не является числом.");
    if (*width < 1 || *width > kMaxGrid)
        Refuse(grid, file, "ширина шаблона должна быть от 1 до 40, а в файле " + std::to_string(*width) + ".");
    in.SkipRestOfLine();
    const int W = static_cast<int>(*width);

    int x = 1, y = 1;
    while (!in.AtEnd()) {
        const bool trailing = in.OnlyBlanksRemain();
        const auto value = in.Next();
        if (!value) Refuse(grid, file, "в строке " + std::to_string(y + 1) + " стоит значение, которое не является числом.");
        if (y > kMaxGrid) {
            // The zero that only the final line end yields would start row 41
            // (a one-column template of 40 rows): it holds no cell, so drop it.
            if (trailing || (*value == 0 && in.OnlyBlanksRemain())) break;
            Refuse(grid, file, "в шаблоне больше 40 строк.");
        }
        if (!IsKnownCellCode(static_cast<std::int32_t>(*value)) || *value != static_cast<std::int32_t>(*value))
            Refuse(grid, file, "код клетки " + std::to_string(*value) + " в строке " + std::to_string(y + 1) +
                                   " не относится к кодам шаблона.");
        grid.GridCodes[x][y] = static_cast<std::int32_t>(*value);
        grid.GridChars[x][y] = *value == 0 ? kNoCell : kEmptyCell;
        if (x == W) {
            x = 1;
            ++y;
        } else {
            ++x;
        }
    }
    if (y - 1 < 1) Refuse(grid, file, "в нём нет ни одной полной строки клеток.");
    grid.GridWidth = static_cast<std::uint8_t>(W);
    grid.GridHeight = static_cast<std::uint8_t>(y - 1);
    if (const auto why = CheckSlotsFit(grid)) Refuse(grid, file, *why);
}

}  // namespace verdan
