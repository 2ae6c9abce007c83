#include "core/TextFile.h"

#include <fstream>

#include "core/Errors.h"

namespace verdan {

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw UserError("Не удалось открыть файл " + DisplayPath(file) + ": это папка.");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UserError("Не удалось открыть файл " + DisplayPath(file) + ".");
    // Straight into one string of the file's size: a section can be tens of
    // megabytes, which a growing stream buffer would copy several times.
    std::string bytes;
    if (const auto size = std::filesystem::file_size(file, ec); !ec) bytes.reserve(static_cast<size_t>(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) throw UserError("Ошибка чтения файла " + DisplayPath(file) + ".");
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLineViews(text);
    return {lines.begin(), lines.end()};
}

std::vector<std::string_view> SplitLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, bool finalLineEnd) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size() || finalLineEnd) out += "\r\n";
    }
    return out;
}

std::string DisplayPath(const std::filesystem::path& file) { return file.string(); }

}  // namespace verdan
