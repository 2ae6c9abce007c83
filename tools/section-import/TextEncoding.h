#pragma once
// The encodings the word sources come in, turned into cp1251 bytes.
#include <filesystem>
#include <string>
#include <string_view>

namespace verdan::import {

// `bytes` (a leading UTF-8 byte order mark is skipped) decoded from the named
// encoding ("UTF-8" or "windows-1251" and their usual spellings) into cp1251;
// characters cp1251 lacks become "?". Throws UserError naming `file` for any
// other encoding.
std::string DecodeToCp1251(std::string_view bytes, std::string_view encoding, const std::filesystem::path& file);

}  // namespace verdan::import
