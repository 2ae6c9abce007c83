#include "core/CrosswordProperties.h"

#include <algorithm>
#include <utility>

#include "core/TextFile.h"

namespace verdan {
namespace {

constexpr std::uintmax_t kPropertiesLimit = 64 << 10;

std::string OneLine(std::string value) {
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return value;
}

}  // namespace

std::string FormatProperties(const CrosswordProperties& p) {
    return JoinLines({"title=" + OneLine(p.title), "author=" + OneLine(p.author), "copyright=" + OneLine(p.copyright)},
                     true);
}

CrosswordProperties ParseProperties(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    CrosswordProperties p;
    LineReader lines(text);
    while (const auto line = lines.Next()) {
        const size_t equals = line->find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line->substr(0, equals);
        std::string value(line->substr(equals + 1));
        if (key == "title")
            p.title = std::move(value);
        else if (key == "author")
            p.author = std::move(value);
        else if (key == "copyright")
            p.copyright = std::move(value);
    }
    return p;
}

CrosswordProperties ReadProjectProperties(const std::filesystem::path& projectFolder,
                                          const std::string& fallbackTitle) {
    auto file = InputFile::OpenIfPresent(projectFolder / kPropertiesFileName, kPropertiesLimit);
    CrosswordProperties p = file ? ParseProperties(file->ReadAll()) : CrosswordProperties{};
    if (p.title.empty()) p.title = fallbackTitle;
    return p;
}

}  // namespace verdan
