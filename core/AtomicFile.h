#pragma once
// Replacing a user's file without ever leaving it half-written: the bytes go
// to a temporary file in the same folder, which is flushed to disk and then
// renamed over the target. On any failure the old file stays whole.
#include <filesystem>
#include <string_view>
#include <vector>

namespace verdan {

// Throws UserError naming the file when it cannot be written.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Several files that appear together or not at all: each is written to its
// temporary name first, and only when all are written are they renamed.
class AtomicFileSet {
public:
    AtomicFileSet() = default;
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;
    ~AtomicFileSet();  // removes the temporary files of an unfinished set

    void Add(const std::filesystem::path& file, std::string_view bytes);
    void Commit();

private:
    struct Pending {
        std::filesystem::path target;
        std::filesystem::path temporary;
    };
    std::vector<Pending> pending_;
};

}  // namespace verdan
