#pragma once
// Conversions at the edge between core/ (cp1251 bytes, std::filesystem
// paths, UTF-8 messages) and Qt strings.
#include <QString>
#include <filesystem>
#include <string>

namespace platform {

QString FromCp(const std::string& cp1251);
// Characters cp1251 cannot hold become '?'.
std::string ToCp(const QString& text);

QString FromPath(const std::filesystem::path& path);
std::filesystem::path ToPath(const QString& path);

// A core message (UTF-8) for a message box.
inline QString FromUtf8(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace platform
