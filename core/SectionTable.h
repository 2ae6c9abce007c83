#pragma once
// The records of the section shown in the section editor. Rows count from 1
// as in the editor's grid (record index i is row i + 1). The table and the
// program-wide BaseIndex describe the same records: every insertion and
// deletion updates both, and the file changes only when the table is written.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/WordBase.h"

namespace verdan {

// FindWord's answer: whether the word is there, and the row after which a
// new word goes (the last row of the range sorting before it, or low - 1).
struct FoundWord {
    bool found = false;
    int p = 0;
};

// Why the section editor cannot add the record yet: the word must have 2 to
// 9 letters and the question must not be empty. nullopt when it can; else
// the reason as a UTF-8 message.
std::optional<std::string> NewRecordProblem(std::string_view word, std::string_view question);

class SectionTable {
public:
    explicit SectionTable(TBaseIndex& baseIndex) : baseIndex_(baseIndex) {}

    // LoadSection's reading: the records, and their header into BaseIndex.
    // A missing or refused file throws UserError and leaves the table
    // unloaded and BaseIndex as it was.
    void Load(const std::filesystem::path& file);
    // No section shown: no records, nothing to edit or write.
    void Unload();

    bool Loaded() const { return loaded_; }
    int RecordCount() const { return static_cast<int>(records_.size()); }
    const SectionRecord& Record(int row) const { return records_[row - 1]; }

    // Ordinal binary search over the words of rows low..high.
    FoundWord FindWord(int low, int high, const std::string& word) const;
    // The same over the length group of the word (its length must be 2..9).
    FoundWord FindWord(const std::string& word) const;

    // The record becomes row p + 1; the rows below move down.
    void InsertRecord(int p, SectionRecord record);
    void DeleteRecord(int row);
    void ChangeQuestion(int row, std::string question);

    // The rows, in order, whose word or question contains `text`, letters
    // compared without case and Ё taken as Е; every row for an empty text.
    std::vector<int> RowsContaining(std::string_view text) const;

    // Replaces the section file, whole, with the records and the counts of
    // BaseIndex; throws UserError "Ошибка доступа к файлу!" leaving the old
    // file whole when it cannot be written.
    void Write(const std::filesystem::path& file) const;

private:
    TBaseIndex& baseIndex_;
    std::vector<SectionRecord> records_;
    bool loaded_ = false;
};

}  // namespace verdan
