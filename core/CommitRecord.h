#pragma once
// The record of a set of files while it is committed: for each file
// replaced, its temporary and its backup. It stands in every folder the set
// writes into from before the set's first rename until after its last, so
// that a commit cut off half-way (the program killed, the machine stopped)
// can be finished by the next program that touches the folder: forward when
// every new file is in place, else back to the old files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdan {

struct CommitEntry {
    std::filesystem::path file;       // the file replaced, absolute
    std::filesystem::path temporary;  // its new contents until renamed over it
    std::filesystem::path backup;     // the old file's second name; empty when there was none
    bool operator==(const CommitEntry&) const = default;
};

// ".verdan-commit" in the folder.
std::filesystem::path CommitRecordFile(const std::filesystem::path& folder);

std::string FormatCommitRecord(const std::vector<CommitEntry>& entries);
// nullopt for anything FormatCommitRecord did not write.
std::optional<std::vector<CommitEntry>> ParseCommitRecord(std::string_view bytes);

// Puts the files of an interrupted commit in order: when no temporary is
// left, every new file is in place and the backups go; otherwise each file
// renamed gets its old file back (or goes, when there was none) and the
// temporaries go. Safe to run again when it is itself cut off. Returns false
// when an old file could not be put back (it then keeps its backup name).
bool FinishInterruptedCommit(const std::vector<CommitEntry>& entries);

}  // namespace verdan
