#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/CommitRecord.h"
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

// One name for each folder however it is spelt ("out", "./out", a link to
// it), so that a set never waits for a lock it holds itself.
fs::path FolderKey(const fs::path& folder) {
    std::error_code ec;
    fs::path key = fs::canonical(folder, ec);
    return ec ? fs::absolute(folder, ec) : key;
}

[[noreturn]] void ThrowFolderBusy(const fs::path& folder) {
    throw UserError("В папку " + DisplayPath(folder) +
                    " сейчас записывает файлы другая программа.\rПовторите команду, когда она закончит.");
}

// The folder locked for this process alone, waiting up to `wait` for a
// writer at work there. A folder that cannot be opened is not locked (its
// files then fail with their own message), nor is one on a file system
// without locks, where nothing can tell a writer at work from a leftover.
FileDescriptor LockFolder(const fs::path& folder, std::chrono::milliseconds wait) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (fd.valid() && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) ThrowFolderBusy(folder);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fd;
}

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

// ".<name>.<mark><token>", the name of a temporary or a backup of any file.
bool IsSideName(const std::string& entry) {
    const size_t mark = entry.size() - kTokenLength - 1;
    if (entry.size() < kTokenLength + 4 || entry[0] != '.' || entry[mark - 1] != '.') return false;
    return (entry[mark] == kTemporaryMark || entry[mark] == kBackupMark) &&
           entry.find_first_not_of(kTokenCharacters, mark + 1) == std::string::npos;
}

// A new side file of `file` under a fresh name, created with O_EXCL;
// invalid when none could be made.
FileDescriptor CreateSideFile(const fs::path& file, fs::path& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = SideName(file, kTemporaryMark, RandomToken());
        FileDescriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.valid() || errno != EEXIST) return fd;
    }
    return FileDescriptor();
}

// The side files of the folder, which only a writer cut off can have left
// there while the folder is locked.
void RemoveLeftovers(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (IsSideName(it->path().filename().string()) &&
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

// In a folder with the sticky bit (/tmp), only the owner of a file or of
// the folder (or root) may rename another file over it, and nobody else may
// remove a second link made to it: such a file is refused before a backup
// link is made that could not be removed again.
bool MayReplaceInFolder(const struct stat& file, const fs::path& folder) {
    struct stat dir {};
    const uid_t user = ::geteuid();
    return ::stat(folder.c_str(), &dir) != 0 || (dir.st_mode & S_ISVTX) == 0 || user == 0 || file.st_uid == user ||
           dir.st_uid == user;
}

// Only a regular file that the user may write and replace is replaced.
OldFile InspectOldFile(const fs::path& file, const fs::path& target) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        ThrowWriteError(target);
    }
    const bool readOnly = (st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
    if (!S_ISREG(st.st_mode) || readOnly || !MayReplaceInFolder(st, FolderOf(file))) ThrowWriteError(target);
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

using FolderLocks = std::map<fs::path, FileDescriptor>;

// The record's bytes; nullopt when the folder has none.
std::optional<std::string> ReadRecord(const fs::path& folder) {
    std::optional<InputFile> in = InputFile::OpenIfPresent(CommitRecordFile(folder), 1 << 20);
    if (!in) return std::nullopt;
    return in->ReadAll();
}

// Finishes the commit recorded in `folder`, whose lock is in `held` (with
// the other folders the caller holds); the set's other folders are locked
// meanwhile, and lose their copies of the record at the end. A record that
// cannot be read as one names no files: it goes, and they stay as they are.
void FinishRecordedCommit(const fs::path& folder, const FolderLocks& held, std::chrono::milliseconds wait) {
    const std::optional<std::string> record = ReadRecord(folder);
    if (!record) return;
    const auto entries = ParseCommitRecord(*record);
    std::set<fs::path> folders = {folder};
    if (entries)
        for (const CommitEntry& e : *entries) folders.insert(FolderOf(e.file));
    FolderLocks taken;
    const auto lockOf = [&](const fs::path& f) -> const FileDescriptor& {
        if (const auto at = held.find(f); at != held.end()) return at->second;
        if (const auto at = taken.find(f); at != taken.end()) return at->second;
        return taken.emplace(f, LockFolder(f, wait)).first->second;
    };
    for (const fs::path& f : folders) lockOf(f);
    if (entries && !FinishInterruptedCommit(*entries))
        throw UserError("Не удалось вернуть на место старые файлы в папке " + DisplayPath(folder) +
                        " после прерванной записи.\rПроверьте, что папка доступна для записи, и повторите команду.");
    for (const fs::path& f : folders) SyncFolder(lockOf(f));
    for (const fs::path& f : folders)
        if (f == folder || ReadRecord(f) == record) ::unlink(CommitRecordFile(f).c_str());
}

}  // namespace

void FinishCommitIn(const fs::path& folder, std::chrono::milliseconds lockWait) {
    const fs::path key = FolderKey(folder.empty() ? fs::path(".") : folder);
    struct stat st {};
    if (::lstat(CommitRecordFile(key).c_str(), &st) != 0) return;
    FolderLocks held;
    held.emplace(key, LockFolder(key, lockWait));
    FinishRecordedCommit(key, held, lockWait);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    AtomicFileSet set;
    set.Add(file, bytes);
    set.Commit();
}

AtomicFileSet::AtomicFileSet(WriteFault fault, std::chrono::milliseconds lockWait)
    : fault_(std::move(fault)), lockWait_(lockWait) {}

AtomicFileSet::~AtomicFileSet() {
    for (const auto& p : pending_) ::unlink(p.temporary.c_str());
}

bool AtomicFileSet::Fails(WriteStep step, const Pending& p) const {
    if (!fault_ || !fault_(step, p.target)) return false;
    errno = EIO;
    return true;
}

void AtomicFileSet::Add(const fs::path& file, std::string_view bytes) {
    Add(file, [bytes](int fd) { return WriteAll(fd, bytes); });
}

void AtomicFileSet::Add(const fs::path& file, const std::function<bool(int fd)>& write) {
    Pending p;
    p.target = file;
    const fs::path followed = FollowLinks(file);
    const fs::path folder = FolderKey(FolderOf(followed));
    p.file = folder / followed.filename();
    const OldFile old = InspectOldFile(p.file, file);
    p.existed = old.exists;
    EnterFolder(folder);
    p.fd = CreateTemporary(p, old.permissions);
    const auto removeTemporary = [&] {
        p.fd.Close();
        ::unlink(p.temporary.c_str());
    };
    bool written = false;
    try {
        written = !Fails(WriteStep::WriteTemporary, p) && write(p.fd.get());
    } catch (...) {
        removeTemporary();
        throw;
    }
    if (!written) {
        removeTemporary();
        ThrowWriteError(file);
    }
    StartWriteBack(p.fd);
    pending_.push_back(std::move(p));
}

// The folder is locked for the set's life, and a commit that was cut off
// in it is finished first: its side files are then leftovers.
void AtomicFileSet::EnterFolder(const fs::path& folder) {
    if (folders_.count(folder) != 0) return;
    folders_.emplace(folder, LockFolder(folder, lockWait_));
    FinishRecordedCommit(folder, folders_, lockWait_);
    RemoveLeftovers(folder);
}

// Created with O_EXCL under a fresh name, with the permissions a new file
// gets (the umask applies) or the old file's.
FileDescriptor AtomicFileSet::CreateTemporary(Pending& p, unsigned oldMode) {
    FileDescriptor fd;
    if (!Fails(WriteStep::CreateTemporary, p)) fd = CreateSideFile(p.file, p.temporary);
    if (!fd.valid()) ThrowWriteError(p.target);
    if (p.existed) ::fchmod(fd.get(), oldMode);
    return fd;
}

void AtomicFileSet::Commit() {
    const DeferredTerminationSignals deferred;
    try {
        // All the temporaries are written before the first is flushed, so
        // the disk works on them together.
        for (auto& p : pending_) SyncTemporary(p);
        for (auto& p : pending_) KeepBackup(p);
        // One file that keeps a second link needs no record: its rename is
        // the whole commit.
        const bool moves = std::any_of(pending_.begin(), pending_.end(), [](const Pending& p) { return p.moveAway; });
        if (pending_.size() > 1 || moves) WriteRecords();
        for (auto& p : pending_) MoveAway(p);
        for (auto& p : pending_) RenameOver(p);
        SyncFolders();
    } catch (const UserError&) {
        RollBack();
        throw;
    }
    RemoveRecords();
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
// along; where the file system has no links, the old file is renamed to the
// backup's name once the record stands (MoveAway).
void AtomicFileSet::KeepBackup(Pending& p) {
    if (!p.existed) return;
    for (int attempt = 0; attempt < kNameAttempts && !Fails(WriteStep::KeepBackup, p); ++attempt) {
        const fs::path backup = SideName(p.file, kBackupMark, RandomToken());
        if (::link(p.file.c_str(), backup.c_str()) != 0) {
            if (errno == EEXIST) continue;
            std::error_code ec;
            if (fs::exists(fs::symlink_status(backup, ec))) break;
            p.moveAway = true;
        }
        p.backup = backup;
        return;
    }
    ThrowWriteError(p.target);
}

// The record of the set in each of its folders, written under a side name,
// flushed and renamed into place, then the folders flushed: from here on a
// commit cut off is finished from it.
void AtomicFileSet::WriteRecords() {
    std::vector<CommitEntry> entries;
    for (const auto& p : pending_) entries.push_back({p.file, p.temporary, p.backup});
    const std::string bytes = FormatCommitRecord(entries);
    for (const auto& [folder, fd] : folders_) {
        const Pending& first = *std::find_if(pending_.begin(), pending_.end(), [&folder = folder](const Pending& q) {
            return FolderOf(q.file) == folder;
        });
        fs::path side;
        FileDescriptor record;
        if (!Fails(WriteStep::WriteRecord, first)) record = CreateSideFile(CommitRecordFile(folder), side);
        const bool written = record.valid() && WriteAll(record.get(), bytes) && ::fsync(record.get()) == 0;
        if (!record.Close() || !written) {
            RemoveIfNamed(side);
            ThrowWriteError(first.target);
        }
        recorded_ = true;
        if (std::rename(side.c_str(), CommitRecordFile(folder).c_str()) != 0) {
            ::unlink(side.c_str());
            ThrowWriteError(first.target);
        }
    }
    for (const auto& [folder, fd] : folders_)
        if (!SyncFolder(fd)) ThrowWriteError(pending_.front().target);
}

void AtomicFileSet::MoveAway(Pending& p) {
    if (!p.moveAway) return;
    if (std::rename(p.file.c_str(), p.backup.c_str()) != 0) ThrowWriteError(p.target);
    p.movedAway = true;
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

void AtomicFileSet::RemoveRecords() {
    if (!recorded_) return;
    for (const auto& [folder, fd] : folders_) {
        const auto p = std::find_if(pending_.begin(), pending_.end(),
                                    [&folder = folder](const Pending& q) { return FolderOf(q.file) == folder; });
        // A record left behind is finished forward by the next writer.
        if (p == pending_.end() || !Fails(WriteStep::RemoveRecord, *p)) ::unlink(CommitRecordFile(folder).c_str());
    }
    recorded_ = false;
}

// Puts every old file back and removes what the set has written. A backup
// that cannot be put back keeps its name rather than be lost, and the
// record stays, so that the next writer puts it back.
void AtomicFileSet::RollBack() {
    bool whole = true;
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        Pending& p = *it;
        const bool replaced = p.renamed || p.movedAway;
        if (!replaced) RemoveIfNamed(p.backup);
        if (!p.renamed) ::unlink(p.temporary.c_str());
        if (replaced && p.backup.empty()) ::unlink(p.file.c_str());
        if (replaced && !p.backup.empty()) whole = std::rename(p.backup.c_str(), p.file.c_str()) == 0 && whole;
    }
    for (const auto& [folder, fd] : folders_) SyncFolder(fd);
    if (whole) RemoveRecords();
    pending_.clear();
    folders_.clear();
}

}  // namespace verdan
