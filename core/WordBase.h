#pragma once
// Word base sections: the section file format, BaseIndex and its routines.
//
// A section file (cp1251, CR LF):
//   N
//   a<count 2>\tb<count 3>\t...\th<count 9>
//   (empty line)
//   word\t\tquestion          N record lines, the last without a line end
// A base without records is the first two lines only.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecordList.h"
#include "core/TextFile.h"

namespace verdan {

constexpr int kMinWord = 2;
constexpr int kMaxWord = 9;

struct BaseIndexEntry {
    std::int32_t start = 0;
    std::int32_t count = 0;
    bool operator==(const BaseIndexEntry&) const = default;
};

// One entry per word length 2..9; use BaseIndexAt(index, L).
using TBaseIndex = std::array<BaseIndexEntry, kMaxWord - kMinWord + 1>;
inline BaseIndexEntry& BaseIndexAt(TBaseIndex& index, int length) { return index[length - kMinWord]; }
inline const BaseIndexEntry& BaseIndexAt(const TBaseIndex& index, int length) { return index[length - kMinWord]; }

// The seven sections, in the order of the menu and the section editor.
struct SectionInfo {
    const char* name;     // menu item name; the file is name + ".bs"
    const char* caption;  // UTF-8 caption, e.g. "<Общий>"
};
inline constexpr std::array<SectionInfo, 7> kSections = {{
    {"General", "<Общий>"},
    {"Scien_Tech", "<Наука и Техника>"},
    {"Nature_Man", "<Природа и Человек>"},
    {"History", "<Исторический>"},
    {"Art", "<Искусство>"},
    {"Ver_Port", "<Словесный портрет>"},
    {"Child", "<Детский>"},
}};

// AppDir + "Base/" + name + ".bs".
std::filesystem::path SectionFilePath(const std::filesystem::path& appDir, std::string_view sectionName);

// "Не обнаружен файл <path> текущего раздела данных!", shown by every
// caller whose section file does not exist.
std::string MissingSectionMessage(const std::filesystem::path& file);

// Why the section file cannot be read (the MissingSectionMessage for a file
// that does not exist), or nullopt when it can.
std::optional<std::string> SectionFileProblem(const std::filesystem::path& file);

// Reads the header line (line 2) of `file` into `index`, reading the file no
// further than that line: false, with `index` unchanged, when the file does
// not exist. A file that exists but cannot be read (InputFile) and a count
// that is not an integer (after the cut to six characters) throw UserError
// naming the file.
bool ReadBaseHeader(const std::filesystem::path& file, TBaseIndex& index, const FileLimits& limits = {});

// One record of `length` removed (sign '-') or added (any other sign).
void AdjustBaseIndex(TBaseIndex& index, int length, char sign);

// The header line of `index`: "a12\tb40\t...\th9".
std::string FormatBaseHeader(const TBaseIndex& index);

// The records of a section as whole lines, record index 0 .. N - 1: a
// RecordList over the section's text, read whole into one buffer, so that a
// section of a million records is two allocations, not a million. The text
// is the program's own copy: another program that cuts the file short or
// rewrites it while a fill runs changes nothing the fill sees. Copies share
// the text, so a record's view stays valid as long as any copy lives.
class SectionFile {
public:
    SectionFile() = default;
    // A section of the given record lines (without line ends).
    SectionFile(const TBaseIndex& index, const std::vector<std::string>& lines);

    TBaseIndex BaseIndex{};
    RecordList records;

private:
    friend SectionFile ReadSectionFile(const std::filesystem::path& file, const FileLimits& limits);
    std::shared_ptr<const void> text_;  // the bytes the records are views of
};

// Reads a section file. A file that does not exist throws the
// MissingSectionMessage, one that cannot be read the refusal of InputFile;
// a header that does not agree with the records (N or a count that is not
// an integer, a negative count, counts that do not add up to N, fewer record
// lines than N) throws UserError naming the file. Record lines beyond the
// N-th are not part of the section.
SectionFile ReadSectionFile(const std::filesystem::path& file, const FileLimits& limits = {});

// Replaces `file` with the section, whole, through AtomicFile. Refuses
// (UserError, old file untouched) a section the reader would not take back:
// counts that do not add up to the records or do not fit in six digits.
void WriteSectionFile(const std::filesystem::path& file, const TBaseIndex& index,
                      std::span<const std::string_view> records);
void WriteSectionFile(const std::filesystem::path& file, const SectionFile& section);

// The word as the fill reads it: the text before the first tab, the whole
// line when it has no tab. Inline, with a plain loop over the few letters
// of a word: the fill calls it for every record.
inline std::string_view RecordWord(std::string_view line) {
    size_t end = 0;
    while (end < line.size() && line[end] != '\t') ++end;
    return line.substr(0, end);
}

// A record line as the section editor reads it and writes it.
struct SectionRecord {
    std::string word;      // before the first tab; empty when the line has none
    std::string question;  // after the first two adjacent tabs; else the line from its second character
};
SectionRecord SplitRecordLine(std::string_view line);
std::string JoinRecordLine(std::string_view word, std::string_view question);

}  // namespace verdan
