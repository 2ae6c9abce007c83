/*
 * Keeps one section's records in memory for editing, ordered by word length and then by word. Load
 * fills the table, FindWord gives the place for a new word, InsertRecord takes that place, and
 * Write puts the result into a file. The counts live in a TBaseIndex held by reference, so edits
 * here are seen by whoever else uses it.
 */
#include "core/SectionTable.h"

#include <algorithm>
#include <array>

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextFile.h"

namespace verdan {

namespace {

// Insertion and deletion work by length group, so every record must stand
// in the group of its word's length.
void CheckLengthGroups(const std::vector<SectionRecord>& records, const TBaseIndex& index,
                       const std::filesystem::path& file) {
    for (int length = kMinWord; length <= kMaxWord; ++length) {
        const auto& group = BaseIndexAt(index, length);
        for (int i = group.start; i < group.start + group.count; ++i) {
            if (static_cast<int>(records[i].word.size()) == length) continue;
            throw UserError("Файл раздела " + DisplayPath(file) + " повреждён: в строке " + std::to_string(i + 4) +
                            " слово не той длины, что указана в заголовке.");
        }
    }
}

// Each cp1251 byte as the search compares it: small letters as capitals,
// Ё and ё as Е.
const std::array<char, 256>& SearchFolding() {
    static const std::array<char, 256> folding = [] {
        std::array<char, 256> f{};
        for (int code = 0; code < 256; ++code) {
            int folded = code;
            if (code >= 'a' && code <= 'z') folded = code - ('a' - 'A');
            if (code >= kCyrSmallA && code <= kCyrSmallYa) folded = code - (kCyrSmallA - kCyrA);
            // In cp1251 these two lie outside the runs of А..Я and а..я, so the shift above does
            // not reach them.
            if (code == kCyrYo || code == kCyrSmallYo) folded = 0xC5;  // "Е"
            f[code] = static_cast<char>(folded);
        }
        return f;
    }();
    return folding;
}

}  // namespace

std::optional<std::string> NewRecordProblem(std::string_view word, std::string_view question) {
    const auto length = static_cast<int>(word.size());
    // The size is in bytes, so the word must be in cp1251; in UTF-8 each Cyrillic letter would
    // count as two.
    if (length < kMinWord || length > kMaxWord) return "Слово должно быть от 2 до 9 букв";
    if (question.empty()) return "Впишите вопрос к слову";
    return std::nullopt;
}

void SectionTable::Load(const std::filesystem::path& file) {
    Unload();
    const SectionFile section = ReadSectionFile(file);
    std::vector<SectionRecord> records;
    records.reserve(section.records.size());
    for (const auto& line : section.records) records.push_back(SplitRecordLine(line));
    CheckLengthGroups(records, section.BaseIndex, file);
    // Nothing is stored until the reading and the check have passed; an exception before this
    // point leaves the table as Unload made it, and Unload does not touch BaseIndex.
    records_ = std::move(records);
    baseIndex_ = section.BaseIndex;
    loaded_ = true;
}

void SectionTable::Unload() {
    records_.clear();
    loaded_ = false;
}

FoundWord SectionTable::FindWord(int low, int high, const std::string& word) const {
    // std::string compares as unsigned bytes: the ordinal order of cp1251.
    int mid = (low + high) / 2;
    while (low <= high) {
        const int order = word.compare(Record(mid).word);
        if (order == 0) return {true, mid};
        if (order < 0)
            high = mid - 1;
        else
            low = mid + 1;
        mid = (low + high) / 2;
    }
    // The loop ends with high == low - 1, so mid is the last row sorting before the word. In rows
    // 5..7, for a word between rows 5 and 6, mid goes 6, 5, 5 and the new record becomes row 6.
    return {false, mid};
}

FoundWord SectionTable::FindWord(const std::string& word) const {
    const auto& group = BaseIndexAt(baseIndex_, static_cast<int>(word.size()));
    // A group with start 10 and count 5 is rows 11..15. An empty group gives an empty range, and p
    // comes out as its start.
    return FindWord(group.start + 1, group.start + group.count, word);
}

void SectionTable::InsertRecord(int p, SectionRecord record) {
    // Read before the record is moved from. The place `p` must lie within the group of this
    // length, or the groups no longer match the words.
    const int length = static_cast<int>(record.word.size());
    records_.insert(records_.begin() + p, std::move(record));
    AdjustBaseIndex(baseIndex_, length, '+');
}

void SectionTable::DeleteRecord(int row) {
    // Taken before the erase, after which this row would be the next record, perhaps of another
    // length.
    const int length = static_cast<int>(Record(row).word.size());
    records_.erase(records_.begin() + (row - 1));
    AdjustBaseIndex(baseIndex_, length, '-');
}

// The word and the number of records stay the same, so BaseIndex needs no change.
void SectionTable::ChangeQuestion(int row, std::string question) { records_[row - 1].question = std::move(question); }

std::vector<int> SectionTable::RowsContaining(std::string_view text) const {
    const auto& folding = SearchFolding();
    auto fold = [&folding](char c) { return folding[static_cast<unsigned char>(c)]; };
    std::string needle(text.size(), '\0');
    std::transform(text.begin(), text.end(), needle.begin(), fold);
    auto contains = [&](const std::string& haystack) {
        // The needle is folded once beforehand, so only the record's character is folded in each
        // comparison.
        return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                           [&fold](char a, char b) { return fold(a) == b; }) != haystack.end();
    };
    std::vector<int> rows;
    for (int row = 1; row <= RecordCount(); ++row)
        if (needle.empty() || contains(Record(row).word) || contains(Record(row).question)) rows.push_back(row);
    return rows;
}

void SectionTable::Write(const std::filesystem::path& file) const {
    std::vector<std::string> lines;
    lines.reserve(records_.size());
    for (const auto& record : records_) lines.push_back(JoinRecordLine(record.word, record.question));
    try {
        // The views point into `lines`, which must therefore stay alive and unchanged until the
        // call returns.
        WriteSectionFile(file, baseIndex_, std::vector<std::string_view>(lines.begin(), lines.end()));
    } catch (const UserError&) {
        throw UserError("Ошибка доступа к файлу!");
    }
}

}  // namespace verdan
