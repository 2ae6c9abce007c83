/*
 * Converts text and paths by way of UTF-8 std::string, the encoding that QString's fromStdString
 * and toStdString work in.
 */
#include "ui/platform/Text.h"

#include "core/Cp1251.h"

namespace platform {

QString FromCp(const std::string& cp1251) { return QString::fromStdString(verdan::Cp1251ToUtf8(cp1251)); }

std::string ToCp(const QString& text) { return verdan::Utf8ToCp1251(text.toStdString()).bytes; }

QString FromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace platform
