#pragma once
// A file's bytes mapped into memory instead of copied: a section of tens of
// megabytes is then read at the speed of the page cache, without a fresh
// page of memory for every 4 KB of it.
//
// Another program may cut the file short while it is mapped, and reading a
// page past the new end would end the program (SIGBUS). While a mapping
// lives, a handler of that signal puts a page of zeros in place of a lost
// page, so reading goes on; the reader then refuses the file (Truncated).
// A SIGBUS anywhere else goes to the handling that was there before.
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/FileDescriptor.h"
#include "core/TextFile.h"

namespace verdan {

class MappedFile {
public:
    // The whole of the open file, as large as when it was opened; nullptr
    // for a file that cannot be mapped (0 bytes, or a file system without
    // mappings), which the caller reads instead.
    static std::unique_ptr<MappedFile> Map(const InputFile& in);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Text() const { return {data_, size_}; }
    const std::filesystem::path& File() const { return file_; }
    // Whether the file has been cut short since it was mapped: pages lost
    // (and read as zeros), or the file now shorter than its mapping.
    bool Truncated() const;

private:
    MappedFile(std::filesystem::path file, FileDescriptor fd, const char* data, size_t size, int slot);

    std::filesystem::path file_;
    FileDescriptor fd_;  // of the mapped file, for its size now
    const char* data_;
    size_t size_;
    int slot_;  // in the table the signal handler looks at
};

}  // namespace verdan
