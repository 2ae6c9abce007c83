#pragma once
// Replacing a user's files so that none is ever left half-written and a set
// of files is never left half-replaced. Each file's bytes go to a temporary
// file beside it. Committing flushes all the temporaries to disk, keeps the
// old files under backup names, writes the commit record of a set of more
// than one file (core/CommitRecord.h), renames the temporaries over the old
// files and flushes the folders; when any step fails, every old file is put
// back. A commit cut off half-way is finished, forward or back, by the next
// program that writes into the folder or reads a project from it. A set
// holds each of its folders locked from its first file there to its end, so
// that two writers never work in one folder at once. A symbolic link stays a
// link (the file it leads to gets the new contents), the permission bits
// stay as they were, and only a regular file the user may write is
// replaced: a folder, a device or a read-only file is refused.
#include <chrono>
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

// How long a writer waits for another to finish in the same folder.
inline constexpr std::chrono::milliseconds kFolderLockWait{10000};

// Finishes a commit cut off in `folder`, if one was, so that the folder
// holds one whole set before anything in it is read; waits for a writer at
// work there as a writer does. Throws UserError naming the folder when it
// cannot put the old files back.
void FinishCommitIn(const std::filesystem::path& folder, std::chrono::milliseconds lockWait = kFolderLockWait);

// The steps of writing a set, in their order.
enum class WriteStep {
    CreateTemporary,
    WriteTemporary,
    SyncTemporary,
    KeepBackup,
    WriteRecord,
    Rename,
    SyncFolder,
    RemoveRecord
};
// For tests: true makes `step` for `file` fail as its system call would.
using WriteFault = std::function<bool(WriteStep step, const std::filesystem::path& file)>;

// Several files that are replaced together or not at all.
class AtomicFileSet {
public:
    explicit AtomicFileSet(WriteFault fault = {}, std::chrono::milliseconds lockWait = kFolderLockWait);
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;
    ~AtomicFileSet();  // removes the temporary files of a set not committed

    // Writes the temporary file, which the disk starts writing at once;
    // throws UserError naming `file` on failure, or the folder when another
    // writer keeps it longer than the wait.
    void Add(const std::filesystem::path& file, std::string_view bytes);
    // The same for a file too large to hold in memory: `write` writes the
    // temporary's bytes through the descriptor it gets and returns false
    // when a write failed. What it throws is thrown again, the temporary removed.
    void Add(const std::filesystem::path& file, const std::function<bool(int fd)>& write);
    // Replaces every added file; on failure the old files are all back and
    // a UserError names the file that could not be written.
    void Commit();

private:
    struct Pending {
        std::filesystem::path target;  // as the caller names it
        std::filesystem::path file;    // the file replaced: the target with its links followed, absolute
        std::filesystem::path temporary;
        std::filesystem::path backup;  // the old file's second name while the set commits
        FileDescriptor fd;             // the temporary, open until it is flushed
        bool existed = false;
        bool moveAway = false;   // no second link could be made: the old file is renamed to the backup
        bool movedAway = false;  // ... and has been
        bool renamed = false;
    };

    bool Fails(WriteStep step, const Pending& p) const;
    void EnterFolder(const std::filesystem::path& folder);
    FileDescriptor CreateTemporary(Pending& p, unsigned oldMode);
    void SyncTemporary(Pending& p);
    void KeepBackup(Pending& p);
    void WriteRecords();
    void MoveAway(Pending& p);
    void RenameOver(Pending& p);
    void SyncFolders();
    void RemoveRecords();
    void RollBack();

    WriteFault fault_;
    std::chrono::milliseconds lockWait_;
    std::vector<Pending> pending_;
    // Each folder the set writes into, locked for the set's life: the side
    // files of a folder that nobody holds are leftovers.
    std::map<std::filesystem::path, FileDescriptor> folders_;
    bool recorded_ = false;  // the commit records stand
};

}  // namespace verdan
