#include "core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

#include "core/Errors.h"
#include "core/TextFile.h"

namespace verdan {
namespace {

[[noreturn]] void ThrowWriteError(const std::filesystem::path& file) {
    throw UserError("Не удалось записать файл " + DisplayPath(file) +
                    ".\rПроверьте, что папка существует, доступна для записи и на диске есть место.");
}

std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
    static std::mt19937_64 rng{std::random_device{}()};
    auto name = file.filename().string() + ".tmp" + std::to_string(rng() % 1000000000);
    return file.parent_path() / name;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes the temporary file; returns its name. Nothing is left behind on failure.
std::filesystem::path WriteTemporary(const std::filesystem::path& file, std::string_view bytes) {
    const auto temporary = TemporaryNameFor(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) ThrowWriteError(file);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        std::remove(temporary.c_str());
        ThrowWriteError(file);
    }
    return temporary;
}

void RenameOver(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        ThrowWriteError(file);
    }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    RenameOver(WriteTemporary(file, bytes), file);
}

AtomicFileSet::~AtomicFileSet() {
    for (const auto& p : pending_) std::remove(p.temporary.c_str());
}

void AtomicFileSet::Add(const std::filesystem::path& file, std::string_view bytes) {
    pending_.push_back({file, WriteTemporary(file, bytes)});
}

void AtomicFileSet::Commit() {
    while (!pending_.empty()) {
        const Pending p = pending_.front();
        pending_.erase(pending_.begin());
        RenameOver(p.temporary, p.target);
    }
}

}  // namespace verdan
