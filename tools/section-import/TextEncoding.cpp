#include "tools/section-import/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextFile.h"

namespace verdan::import {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Normalized(std::string_view name) {
    std::string out;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The name as the file gave it, kept to printable ASCII for the message.
std::string Printable(std::string_view name) {
    std::string out;
    for (const char c : name)
        if (c >= ' ' && c <= '~') out += c;
    return out;
}

}  // namespace

std::string DecodeToCp1251(std::string_view bytes, std::string_view encoding, const std::filesystem::path& file) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    const std::string name = Normalized(encoding);
    if (name == "utf8") return Utf8ToCp1251(bytes).bytes;
    constexpr std::array kCp1251Names = {"windows1251", "cp1251", "microsoftcp1251", "win1251"};
    if (std::find(kCp1251Names.begin(), kCp1251Names.end(), name) != kCp1251Names.end()) return std::string(bytes);
    throw UserError("Файл " + DisplayPath(file) + " записан в кодировке «" + Printable(encoding) +
                    "»; поддерживаются только UTF-8 и Windows-1251.");
}

}  // namespace verdan::import
