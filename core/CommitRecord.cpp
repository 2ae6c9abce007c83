#include "core/CommitRecord.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace verdan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecordName = ".verdan-commit";
constexpr std::string_view kFirstLine = "verdan commit record 1\n";

// A path as "<byte count>:<bytes>\n", whatever bytes its name holds.
void AppendField(std::string& out, const fs::path& path) {
    const std::string& bytes = path.native();
    out += std::to_string(bytes.size());
    out += ':';
    out += bytes;
    out += '\n';
}

std::optional<fs::path> TakeField(std::string_view& rest) {
    size_t size = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), size);
    const size_t digits = static_cast<size_t>(end - rest.data());
    if (ec != std::errc() || digits == 0 || digits + 2 + size > rest.size() || rest[digits] != ':' ||
        rest[digits + 1 + size] != '\n')
        return std::nullopt;
    fs::path path(std::string(rest.substr(digits + 1, size)));
    rest.remove_prefix(digits + 2 + size);
    return path;
}

bool Exists(const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0;
}

// The old file back under its name; false when it cannot be.
bool PutBack(const CommitEntry& e) {
    if (!Exists(e.backup)) return true;  // put back already, by a recovery cut off itself
    return std::rename(e.backup.c_str(), e.file.c_str()) == 0;
}

}  // namespace

fs::path CommitRecordFile(const fs::path& folder) { return folder / kRecordName; }

std::string FormatCommitRecord(const std::vector<CommitEntry>& entries) {
    std::string out(kFirstLine);
    for (const CommitEntry& e : entries) {
        AppendField(out, e.file);
        AppendField(out, e.temporary);
        AppendField(out, e.backup);
    }
    return out;
}

std::optional<std::vector<CommitEntry>> ParseCommitRecord(std::string_view bytes) {
    if (!bytes.starts_with(kFirstLine)) return std::nullopt;
    bytes.remove_prefix(kFirstLine.size());
    std::vector<CommitEntry> entries;
    while (!bytes.empty()) {
        CommitEntry e;
        for (fs::path* field : {&e.file, &e.temporary, &e.backup}) {
            auto path = TakeField(bytes);
            if (!path) return std::nullopt;
            *field = std::move(*path);
        }
        if (!e.file.is_absolute() || e.temporary.empty()) return std::nullopt;
        entries.push_back(std::move(e));
    }
    return entries;
}

// The files renamed are put back before any temporary goes, and each old
// file is in place before its temporary goes: a recovery cut off before its
// end then still finds a temporary and goes back again, or finds every old
// file in place.
bool FinishInterruptedCommit(const std::vector<CommitEntry>& entries) {
    const bool allRenamed =
        std::none_of(entries.begin(), entries.end(), [](const CommitEntry& e) { return Exists(e.temporary); });
    if (allRenamed) {
        for (const CommitEntry& e : entries)
            if (!e.backup.empty()) ::unlink(e.backup.c_str());
        return true;
    }
    bool whole = true;
    for (const CommitEntry& e : entries) {
        if (Exists(e.temporary)) continue;
        if (e.backup.empty()) {
            ::unlink(e.file.c_str());
        } else {
            whole = PutBack(e) && whole;
        }
    }
    for (const CommitEntry& e : entries) {
        if (!Exists(e.temporary)) continue;
        // A backup that is a second link to the old file goes; one that is
        // the old file moved away is put back. The temporary goes last.
        if (!e.backup.empty() && Exists(e.file)) {
            ::unlink(e.backup.c_str());
        } else if (!e.backup.empty()) {
            whole = PutBack(e) && whole;
        }
        ::unlink(e.temporary.c_str());
    }
    return whole;
}

}  // namespace verdan
