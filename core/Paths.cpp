#include "core/Paths.h"

namespace verdan {

std::string ShortenPath(std::string_view path, char separator) {
    constexpr int kShownSegments = 2;
    const size_t lastSeparator = path.rfind(separator);
    const std::string_view name = lastSeparator == std::string_view::npos ? path : path.substr(lastSeparator + 1);
    std::string head;
    int count = 0;
    for (std::string_view rest = path; !rest.empty();) {
        const size_t end = rest.find(separator);
        if (end == std::string_view::npos) break;
        if (++count <= kShownSegments) head += rest.substr(0, end + 1);
        rest.remove_prefix(end + 1);
    }
    if (count <= kShownSegments) return std::string(path);
    return head + "..." + separator + std::string(name);
}

bool HasTemplateExtension(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && std::string_view(name).substr(dot) == kTemplateExtension;
}

std::filesystem::path JoinCommandLineArguments(const std::vector<std::string>& arguments) {
    std::string joined;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) joined += ' ';
        joined += arguments[i];
    }
    return joined;
}

std::filesystem::path FullPath(const std::filesystem::path& file) {
    return std::filesystem::absolute(file).lexically_normal();
}

std::string CrosswordTitle(const std::filesystem::path& templateFile) { return templateFile.stem().string(); }

}  // namespace verdan
