#pragma once
// Reading the user's files, and the line splitting shared by every text
// format. Only a regular file is read, and only up to the size limit of its
// kind: a device, a named pipe or a huge file is refused with its name
// before it can hang the program or fill its memory.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "core/FileDescriptor.h"

namespace verdan {

// The largest file of each kind that is read, far above anything real.
// Tests and fuzzers lower them to reach the refusal with small files.
struct FileLimits {
    std::uintmax_t templateFile = 1 << 20;   // *.shab, in the main window and the editor
    std::uintmax_t defFile = 64 << 10;       // Def.txt
    std::uintmax_t projectFile = 16 << 20;   // Main.cpr
    std::uintmax_t clueFile = 256 << 10;     // Question.rtf: every line is kept and shown in the memo,
                                             // which takes about 500 bytes a line
    std::uintmax_t sectionFile = 512 << 20;  // *.bs
    std::uintmax_t ipuzFile = 1 << 20;       // *.ipuz: a 40 × 40 crossword with long questions takes 100 KB
};
// Any other file: the largest of the kinds.
inline constexpr std::uintmax_t kAnyFileLimit = FileLimits{}.sectionFile;

// A file opened for reading: a regular file within its limit.
class InputFile {
public:
    // Throws UserError naming the file when it is missing, is no regular
    // file, is larger than `maxBytes` or cannot be opened.
    static InputFile Open(const std::filesystem::path& file, std::uintmax_t maxBytes);
    // The same, but nullopt when the file does not exist.
    static std::optional<InputFile> OpenIfPresent(const std::filesystem::path& file, std::uintmax_t maxBytes);

    // Up to `size` bytes into `buffer`; 0 at the end. Throws UserError on a
    // read error and when the file has grown beyond its limit.
    size_t Read(char* buffer, size_t size);
    // The rest of the file in one string.
    std::string ReadAll();
    // The whole file as it was when opened (fewer bytes when it has been cut
    // short since), read on several threads at once into a buffer that is
    // not cleared first: each thread takes the fresh pages of its own part,
    // where one thread would wait for every page of a large file in turn.
    struct Bytes {
        std::unique_ptr<char[]> data;
        size_t size = 0;
    };
    Bytes ReadInParts();
    std::uintmax_t Size() const { return size_; }

private:
    InputFile(const std::filesystem::path& file, FileDescriptor fd, std::uintmax_t size, std::uintmax_t maxBytes);

    std::filesystem::path file_;
    FileDescriptor fd_;
    std::uintmax_t size_ = 0;  // as the file system gave it when opened
    std::uintmax_t maxBytes_ = 0;
    std::uintmax_t read_ = 0;
};

// The file's bytes, through InputFile; throws UserError naming the file.
std::string ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes = kAnyFileLimit);

// The refusal of a file whose contents do not fit in the memory left.
UserError NoMemoryToRead(const std::filesystem::path& file);

// Where the first line end (CR or LF) of `text` stands; its size when none.
size_t FindLineEnd(std::string_view text);

// Where the line after the line end at `end` starts: past a CR LF, a lone CR or a lone LF.
inline size_t AfterLineEnd(std::string_view text, size_t end) {
    return end + 1 + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n');
}

// How many lines LineReader gives for `text`, counted sixteen bytes at a time.
size_t CountLines(std::string_view text);

// The lines of a text one at a time, as views into it: split at CR LF, lone
// CR or lone LF; a final line end adds no line. A reader takes the lines
// its format uses and no more.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    std::optional<std::string_view> Next();
    // The lines not yet taken, counted without taking them.
    size_t CountRest() const;
    // The text not yet taken.
    std::string_view Rest() const { return text_.substr(std::min(pos_, text_.size())); }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// All lines, as LineReader gives them.
std::vector<std::string> SplitLines(std::string_view text);

// The lines joined with CR LF; with `finalLineEnd` the last line is ended too.
std::string JoinLines(const std::vector<std::string>& lines, bool finalLineEnd);

// A path as the user reads it in a message (UTF-8).
std::string DisplayPath(const std::filesystem::path& file);

}  // namespace verdan
