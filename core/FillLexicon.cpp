#include "core/FillLexicon.h"

#include <algorithm>

namespace verdan {

FillLexicon::FillLexicon(const RecordList& BaseWords, const std::array<bool, kMaxWord + 1>& lengths,
                         const AvoidList& avoid) {
    std::array<std::vector<std::pair<std::string_view, std::int32_t>>, kMaxWord + 1> pairs;
    std::array<bool, 256> seen{};
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(BaseWords.size()); ++r) {
        const std::string_view word = RecordWord(BaseWords[r]);
        if (word.size() < kMinWord || word.size() > kMaxWord || !lengths[word.size()]) continue;
        pairs[word.size()].emplace_back(word, r);
        for (char c : word) seen[static_cast<unsigned char>(c)] = true;
    }
    index_.fill(-1);
    for (int b = 0; b < 256; ++b)
        if (seen[b]) {
            index_[b] = alphabetSize_;
            bytes_[alphabetSize_++] = static_cast<unsigned char>(b);
        }
    for (int L = kMinWord; L <= kMaxWord; ++L) {
        byLength_[L].length_ = L;
        byLength_[L].alphabetSize_ = alphabetSize_;
        if (lengths[L]) BuildLength(byLength_[L], pairs[L]);
        MarkAvoided(byLength_[L], avoid);
    }
}

void FillLexicon::MarkAvoided(LengthLexicon& lex, const AvoidList& avoid) {
    lex.avoided_.assign(lex.blocks_, 0);
    if (avoid.empty()) return;
    for (int w = 0; w < lex.WordCount(); ++w)
        if (avoid.contains(std::string(lex.words_[w]))) {
            AddWord(lex.avoided_.data(), w);
            hasAvoided_ = true;
        }
}

// Sorting the (word, record) pairs and cutting runs of equal words is much
// faster than collecting the words in a set; a section as the editor keeps
// it is sorted already.
void FillLexicon::BuildLength(LengthLexicon& lex, std::vector<std::pair<std::string_view, std::int32_t>>& pairs) const {
    if (!std::is_sorted(pairs.begin(), pairs.end())) std::sort(pairs.begin(), pairs.end());
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i == 0 || pairs[i].first != pairs[i - 1].first) {
            if (i != 0) lex.recordStart_.push_back(static_cast<std::int32_t>(i));
            lex.words_.push_back(pairs[i].first);
        }
        lex.records_.push_back(pairs[i].second);
    }
    if (!pairs.empty()) lex.recordStart_.push_back(static_cast<std::int32_t>(pairs.size()));

    const int L = lex.length_;
    lex.blocks_ = BlocksFor(lex.WordCount());
    lex.letters_.resize(static_cast<size_t>(lex.WordCount()) * L);
    lex.withLetter_.assign(static_cast<size_t>(L) * alphabetSize_ * lex.blocks_, 0);
    for (int w = 0; w < lex.WordCount(); ++w)
        for (int p = 0; p < L; ++p) {
            const int a = index_[static_cast<unsigned char>(lex.words_[w][p])];
            lex.letters_[static_cast<size_t>(w) * L + p] = static_cast<std::uint8_t>(a);
            AddWord(lex.withLetter_.data() + lex.Offset(p, a), w);
        }
}

}  // namespace verdan
