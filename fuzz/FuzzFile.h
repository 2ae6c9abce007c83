#pragma once
// The file readers take paths, so each input is written to one file in
// memory-backed /dev/shm (or the temporary folder) first.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/TextFile.h"

namespace verdan::fuzz {

// Far below the program's limits, so that inputs of a few kilobytes reach
// the refusal of a file too large; fuzz.sh lets inputs grow to twice this.
inline constexpr std::uintmax_t kFileLimit = 32 << 10;
inline constexpr FileLimits kLimits{.templateFile = kFileLimit,
                                    .defFile = kFileLimit,
                                    .projectFile = kFileLimit,
                                    .clueFile = kFileLimit,
                                    .sectionFile = kFileLimit,
                                    .ipuzFile = kFileLimit};

inline std::filesystem::path ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("verdan-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline std::filesystem::path WriteScratch(const std::string& name, std::string_view bytes) {
    const auto file = ScratchDir() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
}

inline std::string_view AsText(const std::uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace verdan::fuzz
