#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>

#include "core/DeferredSignals.h"
#include "core/Errors.h"
#include "core/Parallel.h"
#include "core/TextFile.h"

namespace verdan {
namespace {

namespace fs = std::filesystem;

constexpr size_t kPrefixBytes = 32;  // of the target's name, in the names of its side files
constexpr size_t kTokenLength = 6;
constexpr char kTokenCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr char kTemporaryMark = 'v';
constexpr char kBackupMark = 'b';
constexpr int kNameAttempts = 100;
constexpr int kMaxLinks = 40;  // the kernel's own bound on links followed

[[noreturn]] void ThrowWriteError(const fs::path& file) {
    throw UserError("Не удалось записать файл " + DisplayPath(file) +
                    ".\rПроверьте, что папка существует, доступна для записи и на диске есть место.");
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The start of `name`, cut between two characters of its UTF-8.
std::string NamePrefix(const std::string& name) {
    size_t cut = std::min(name.size(), kPrefixBytes);
    while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

std::string RandomToken() {
    static std::mt19937_64 rng{std::random_device{}()};
    std::string token;
    for (size_t i = 0; i < kTokenLength; ++i) token += kTokenCharacters[rng() % (sizeof kTokenCharacters - 1)];
    return token;
}

// ".Main.cpr.v1a2B3c": short whatever the length of the target's name, so
// that a target whose name takes all 255 bytes still gets its side files.
fs::path SideName(const fs::path& file, char mark, const std::string& token) {
    return FolderOf(file) / ("." + NamePrefix(file.filename().string()) + "." + mark + token);
}

bool IsSideNameOf(const std::string& entry, const fs::path& file) {
    const std::string start = "." + NamePrefix(file.filename().string()) + ".";
    if (entry.size() != start.size() + 1 + kTokenLength || entry.compare(0, start.size(), start) != 0) return false;
    const char mark = entry[start.size()];
    return (mark == kTemporaryMark || mark == kBackupMark) &&
           entry.find_first_not_of(kTokenCharacters, start.size() + 1) == std::string::npos;
}

void RemoveLeftovers(const fs::path& file) {
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (IsSideNameOf(it->path().filename().string(), file) &&
            it->symlink_status(typeError).type() == fs::file_type::regular)
            ::unlink(it->path().c_str());
    }
}

// The file that is replaced: `target`, or the file its symbolic links lead to.
fs::path FollowLinks(const fs::path& target) {
    fs::path at = target;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(at, ec)) return at;
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) break;
        at = to.is_absolute() ? to : FolderOf(at) / to;
    }
    ThrowWriteError(target);
}

struct OldFile {
    bool exists = false;
    mode_t permissions = 0;
};

// Only a regular file that the user may write is replaced.
OldFile InspectOldFile(const fs::path& file, const fs::path& target) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        ThrowWriteError(target);
    }
    const bool readOnly = (st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
    if (!S_ISREG(st.st_mode) || readOnly) ThrowWriteError(target);
    return {true, static_cast<mode_t>(st.st_mode & 0777)};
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

void RemoveIfNamed(const fs::path& file) {
    if (!file.empty()) ::unlink(file.c_str());
}

// Hands the file's pages to the disk now rather than at the flush, so that
// the disk writes one file while the program prepares the next.
void StartWriteBack(const FileDescriptor& fd) {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

// A folder that cannot be opened cannot be flushed either, and a file system
// that cannot flush a folder (EINVAL) keeps its renames all the same.
bool SyncFolder(const FileDescriptor& folder) {
    return !folder.valid() || ::fsync(folder.get()) == 0 || errno == EINVAL;
}

}  // namespace

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    AtomicFileSet set;
    set.Add(file, bytes);
    set.Commit();
}

AtomicFileSet::AtomicFileSet(WriteFault fault) : fault_(std::move(fault)) {}

AtomicFileSet::~AtomicFileSet() {
    for (const auto& p : pending_) ::unlink(p.temporary.c_str());
}

bool AtomicFileSet::Fails(WriteStep step, const Pending& p) const {
    if (!fault_ || !fault_(step, p.target)) return false;
    errno = EIO;
    return true;
}

void AtomicFileSet::Add(const fs::path& file, std::string_view bytes) {
    Pending p;
    p.target = file;
    p.file = FollowLinks(file);
    const OldFile old = InspectOldFile(p.file, file);
    p.existed = old.exists;
    EnterFolder(p.file);
    p.fd = CreateTemporary(p, old.permissions);
    if (Fails(WriteStep::WriteTemporary, p) || !WriteAll(p.fd.get(), bytes)) {
        p.fd.Close();
        ::unlink(p.temporary.c_str());
        ThrowWriteError(file);
    }
    StartWriteBack(p.fd);
    pending_.push_back(std::move(p));
}

// Side files are removed only where no other writer is at work: while one
// holds the folder, the lock cannot be made exclusive. Where the file system
// has no locks, nothing can tell a writer at work from a leftover.
void AtomicFileSet::EnterFolder(const fs::path& file) {
    const fs::path folder = FolderOf(file);
    auto at = folders_.find(folder);
    if (at == folders_.end())
        at = folders_.emplace(folder, FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))).first;
    const int fd = at->second.get();
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) RemoveLeftovers(file);
    ::flock(fd, LOCK_SH);
}

// Created with O_EXCL under a fresh name, with the permissions a new file
// gets (the umask applies) or the old file's.
FileDescriptor AtomicFileSet::CreateTemporary(Pending& p, unsigned oldMode) {
    for (int attempt = 0; attempt < kNameAttempts && !Fails(WriteStep::CreateTemporary, p); ++attempt) {
        p.temporary = SideName(p.file, kTemporaryMark, RandomToken());
        FileDescriptor fd(::open(p.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.valid()) {
            if (p.existed) ::fchmod(fd.get(), oldMode);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    ThrowWriteError(p.target);
}

void AtomicFileSet::Commit() {
    const DeferredTerminationSignals deferred;
    try {
        // All the temporaries are written before the first is flushed, so
        // the disk works on them together.
        for (auto& p : pending_) SyncTemporary(p);
        for (auto& p : pending_) KeepBackup(p);
        for (auto& p : pending_) RenameOver(p);
        SyncFolders();
    } catch (const UserError&) {
        RollBack();
        throw;
    }
    // An old file per thread: removing one gives its disk blocks back,
    // milliseconds for a picture on a disk that is told of every freed block.
    std::vector<const fs::path*> backups;
    for (const auto& p : pending_)
        if (!p.backup.empty()) backups.push_back(&p.backup);
    RunParts(static_cast<int>(backups.size()), [&](int i) { RemoveIfNamed(*backups[i]); });
    pending_.clear();
    folders_.clear();
}

void AtomicFileSet::SyncTemporary(Pending& p) {
    const bool synced = !Fails(WriteStep::SyncTemporary, p) && ::fsync(p.fd.get()) == 0;
    if (!p.fd.Close() || !synced) ThrowWriteError(p.target);
}

// A second link to the old file, so that the target keeps its name all
// along; where the file system has no links, the old file is renamed.
void AtomicFileSet::KeepBackup(Pending& p) {
    if (!p.existed) return;
    for (int attempt = 0; attempt < kNameAttempts && !Fails(WriteStep::KeepBackup, p); ++attempt) {
        const fs::path backup = SideName(p.file, kBackupMark, RandomToken());
        if (::link(p.file.c_str(), backup.c_str()) != 0) {
            if (errno == EEXIST) continue;
            std::error_code ec;
            if (fs::exists(fs::symlink_status(backup, ec)) || std::rename(p.file.c_str(), backup.c_str()) != 0) break;
            p.movedAway = true;
        }
        p.backup = backup;
        return;
    }
    ThrowWriteError(p.target);
}

void AtomicFileSet::RenameOver(Pending& p) {
    if (Fails(WriteStep::Rename, p) || std::rename(p.temporary.c_str(), p.file.c_str()) != 0) ThrowWriteError(p.target);
    p.renamed = true;
}

void AtomicFileSet::SyncFolders() {
    for (const auto& [folder, fd] : folders_) {
        const auto p = std::find_if(pending_.begin(), pending_.end(),
                                    [&folder = folder](const Pending& q) { return FolderOf(q.file) == folder; });
        if (p != pending_.end() && (Fails(WriteStep::SyncFolder, *p) || !SyncFolder(fd))) ThrowWriteError(p->target);
    }
}

// Puts every old file back and removes what the set has written. A backup
// that cannot be put back keeps its name rather than be lost.
void AtomicFileSet::RollBack() {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        Pending& p = *it;
        const bool replaced = p.renamed || p.movedAway;
        if (!replaced) RemoveIfNamed(p.backup);
        if (!p.renamed) ::unlink(p.temporary.c_str());
        if (replaced && p.backup.empty()) ::unlink(p.file.c_str());
        if (replaced && !p.backup.empty()) std::rename(p.backup.c_str(), p.file.c_str());
    }
    for (const auto& [folder, fd] : folders_) SyncFolder(fd);
    pending_.clear();
    folders_.clear();
}

}  // namespace verdan
