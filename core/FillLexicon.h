#pragma once
// The words of a section as the complete fill searches them: for each word
// length a template needs, the distinct words, the records that hold each
// word, and for every position and letter the set of words with that letter
// there.
//
// Beside it, CandidateIndex also walks the records of the lengths a template
// needs, and the complete fill builds both (it runs the greedy fill first,
// whose result it must never fall below). They answer different questions:
// CandidateIndex lists record indexes, ascending, so that the greedy fill
// and "Подходящие слова" find the first fitting record in the scan order of
// the section, records of one word apart; this lexicon holds each distinct
// word once, as one bit of a set, with the count of its records, so that the
// search intersects and counts domains of words a block of 64 at a time and
// never tries the same word twice. Neither order can serve the other.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/WordBase.h"
#include "core/WordSet.h"

namespace verdan {

// Answers (cp1251 words, as records hold them) that a fill takes only when
// nothing else will do, for example those of crosswords already made.
using AvoidList = std::unordered_set<std::string>;

class LengthLexicon {
public:
    int Length() const { return length_; }
    int WordCount() const { return static_cast<int>(words_.size()); }
    int Blocks() const { return blocks_; }
    std::string_view Word(int w) const { return words_[w]; }
    // How many records hold word w, and the i-th of them (ascending record index).
    int RecordCount(int w) const { return recordStart_[w + 1] - recordStart_[w]; }
    int Record(int w, int i) const { return records_[recordStart_[w] + i]; }
    // The alphabet index of word w's letter at `position`.
    int LetterAt(int w, int position) const { return letters_[static_cast<size_t>(w) * length_ + position]; }
    // The words with `letter` (alphabet index) at `position`.
    const WordBlock* WithLetter(int position, int letter) const {
        return withLetter_.data() + Offset(position, letter);
    }
    // The words of the avoid list.
    const WordBlock* Avoided() const { return avoided_.data(); }
    bool IsAvoided(int w) const { return HasWord(avoided_.data(), w); }

private:
    friend class FillLexicon;
    size_t Offset(int position, int letter) const {
        return (static_cast<size_t>(position) * alphabetSize_ + letter) * blocks_;
    }
    int length_ = 0;
    int blocks_ = 0;
    int alphabetSize_ = 0;
    std::vector<std::string_view> words_;
    std::vector<std::int32_t> recordStart_{0};
    std::vector<std::int32_t> records_;
    std::vector<std::uint8_t> letters_;
    std::vector<WordBlock> withLetter_;
    std::vector<WordBlock> avoided_;
};

class FillLexicon {
public:
    // The words of `BaseWords` (record lines, RecordWord of each) whose
    // length is marked in `lengths` (index = length); the words of `avoid`
    // are marked as avoided.
    FillLexicon(const RecordList& BaseWords, const std::array<bool, kMaxWord + 1>& lengths,
                const AvoidList& avoid = {});

    const LengthLexicon& Of(int length) const { return byLength_[length]; }
    int AlphabetSize() const { return alphabetSize_; }
    unsigned char LetterByte(int letter) const { return bytes_[letter]; }
    // The alphabet index of a byte, -1 for a byte no word holds.
    int LetterOf(unsigned char byte) const { return index_[byte]; }
    // Whether a word of the avoid list is among the words.
    bool HasAvoided() const { return hasAvoided_; }

private:
    void BuildLength(LengthLexicon& lex, std::vector<std::pair<std::string_view, std::int32_t>>& pairs) const;
    void MarkAvoided(LengthLexicon& lex, const AvoidList& avoid);

    std::array<LengthLexicon, kMaxWord + 1> byLength_;
    std::array<int, 256> index_{};
    std::array<unsigned char, 256> bytes_{};
    int alphabetSize_ = 0;
    bool hasAvoided_ = false;
};

}  // namespace verdan
