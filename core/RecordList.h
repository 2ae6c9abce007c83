#pragma once
// The record lines of a section as the fill and the editors read them: the
// place where each line ends in the section's text, four bytes a record (a
// section file is at most 512 MB), so that a million records take 4 MB,
// not the 16 MB of a million views. Each line starts after the line end of
// the one before it (CR LF, CR or LF), the first at the list's start.
// Copies share the line ends; each copy has its own taken records.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "core/TextFile.h"

namespace verdan {

// What a taken record's line reads as during a fill (a view of static text).
inline constexpr std::string_view kTakenRecord = "#";

class RecordList {
public:
    RecordList() = default;
    // Up to `count` lines of `text` from `first` on, as LineReader splits
    // them: fewer when the text ends sooner. The text is split on several
    // threads, one for every `bytesPerThread` bytes. It must outlive the
    // list and its copies.
    static constexpr std::size_t kBytesPerThread = 4 << 20;
    RecordList(std::string_view text, std::size_t first, std::size_t count,
               std::size_t bytesPerThread = kBytesPerThread);
    // The lines of `text`, which holds them back to back, each followed by
    // one LF; `ends` holds where each line ends.
    RecordList(std::string_view text, const std::vector<std::uint32_t>& ends);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t i) const {
        if (!taken_.empty() && taken_[i]) return kTakenRecord;
        const std::size_t start = Start(i);
        return {text_ + start, ends_[i] - start};
    }
    // The record reads as kTakenRecord from now on.
    void Take(std::size_t i);
    // No records left, their memory given back.
    void clear();

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        Iterator() = default;
        Iterator(const RecordList* list, std::size_t i) : list_(list), i_(i) {}
        std::string_view operator*() const { return (*list_)[i_]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        Iterator operator++(int) { return {list_, i_++}; }
        bool operator==(const Iterator& other) const { return i_ == other.i_; }

    private:
        const RecordList* list_ = nullptr;
        std::size_t i_ = 0;
    };
    using const_iterator = Iterator;
    using value_type = std::string_view;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // The same lines.
    bool operator==(const RecordList& other) const;

private:
    // Where record i starts: after the line end that ends record i - 1.
    std::size_t Start(std::size_t i) const { return i == 0 ? first_ : AfterLineEnd({text_, size_}, ends_[i - 1]); }

    const char* text_ = nullptr;
    std::uint32_t size_ = 0;   // of the text
    std::uint32_t first_ = 0;  // where record 0 starts
    std::size_t count_ = 0;
    std::shared_ptr<const std::uint32_t[]> ends_;
    std::vector<bool> taken_;  // empty until a record is taken
};

}  // namespace verdan
