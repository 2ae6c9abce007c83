#pragma once
// Replacing a user's files so that none is ever left half-written and a set
// of files is never left half-replaced. Each file's bytes go to a temporary
// file beside it. Committing flushes all the temporaries to disk, then keeps
// the old files under backup names, renames the temporaries over them and
// flushes the folders; when any step fails, every old file is put back. A symbolic link stays a
// link (the file it leads to gets the new contents), the permission bits
// stay as they were, and only a regular file the user may write is
// replaced: a folder, a device or a read-only file is refused.
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/FileDescriptor.h"

namespace verdan {

// Makes a write beyond the process's file size limit (ulimit -f) fail with
// EFBIG, reported like a full disk, instead of ending the program with
// SIGXFSZ and a temporary file left behind. Programs call it once at start.
void IgnoreFileSizeSignal();

// Throws UserError naming the file when it cannot be written.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The steps of writing a set, in their order.
enum class WriteStep { CreateTemporary, WriteTemporary, SyncTemporary, KeepBackup, Rename, SyncFolder };
// For tests: true makes `step` for `file` fail as its system call would.
using WriteFault = std::function<bool(WriteStep step, const std::filesystem::path& file)>;

// Several files that are replaced together or not at all.
class AtomicFileSet {
public:
    explicit AtomicFileSet(WriteFault fault = {});
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;
    ~AtomicFileSet();  // removes the temporary files of a set not committed

    // Writes the temporary file, which the disk starts writing at once;
    // throws UserError naming `file` on failure.
    void Add(const std::filesystem::path& file, std::string_view bytes);
    // Replaces every added file; on failure the old files are all back and
    // a UserError names the file that could not be written.
    void Commit();

private:
    struct Pending {
        std::filesystem::path target;     // as the caller names it
        std::filesystem::path file;       // the file replaced: the target with its links followed
        std::filesystem::path temporary;
        std::filesystem::path backup;     // the old file's second name while the set commits
        FileDescriptor fd;                // the temporary, open until it is flushed
        bool existed = false;
        bool movedAway = false;  // the backup is the old file renamed, not a second link to it
        bool renamed = false;
    };

    bool Fails(WriteStep step, const Pending& p) const;
    void EnterFolder(const std::filesystem::path& file);
    FileDescriptor CreateTemporary(Pending& p, unsigned oldMode);
    void SyncTemporary(Pending& p);
    void KeepBackup(Pending& p);
    void RenameOver(Pending& p);
    void SyncFolders();
    void RollBack();

    WriteFault fault_;
    std::vector<Pending> pending_;
    // Each folder the set writes into, held with a shared lock for the set's
    // life: the side files of a folder that nobody holds are leftovers.
    std::map<std::filesystem::path, FileDescriptor> folders_;
};

}  // namespace verdan
