#pragma once
// Sets of word ids as bit blocks, and sets of letters (alphabet indexes),
// the two kinds of set the complete fill intersects at every step.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace verdan {

using WordBlock = std::uint64_t;

inline int BlocksFor(int words) { return (words + 63) / 64; }

inline bool HasWord(const WordBlock* set, int w) { return (set[w >> 6] >> (w & 63)) & 1u; }
inline void AddWord(WordBlock* set, int w) { set[w >> 6] |= WordBlock{1} << (w & 63); }
inline void RemoveWord(WordBlock* set, int w) { set[w >> 6] &= ~(WordBlock{1} << (w & 63)); }

inline int CountWords(const WordBlock* set, int blocks) {
    int n = 0;
    for (int b = 0; b < blocks; ++b) n += std::popcount(set[b]);
    return n;
}

inline void RemoveWords(WordBlock* set, const WordBlock* removed, int blocks) {
    for (int b = 0; b < blocks; ++b) set[b] &= ~removed[b];
}

inline void KeepWords(WordBlock* set, const WordBlock* kept, int blocks) {
    for (int b = 0; b < blocks; ++b) set[b] &= kept[b];
}

// The first block at which the two sets meet, starting the search at block
// `hint` (the last meeting point found, which usually still holds); -1 when
// they are disjoint.
inline int MeetingBlock(const WordBlock* a, const WordBlock* b, int blocks, int hint) {
    if (hint < blocks && (a[hint] & b[hint]) != 0) return hint;
    for (int i = 0; i < blocks; ++i)
        if ((a[i] & b[i]) != 0) return i;
    return -1;
}

// The n-th word of the set (from 0) in ascending order; -1 when the set
// holds n words or fewer.
inline int NthWord(const WordBlock* set, int blocks, int n) {
    for (int b = 0; b < blocks; ++b) {
        const int here = std::popcount(set[b]);
        if (n >= here) {
            n -= here;
            continue;
        }
        WordBlock m = set[b];
        for (; n > 0; --n) m &= m - 1;
        return b * 64 + std::countr_zero(m);
    }
    return -1;
}

// Letters as indexes 0..255 into a section's alphabet.
class LetterSet {
public:
    void Add(int a) { bits_[a >> 6] |= std::uint64_t{1} << (a & 63); }
    void Remove(int a) { bits_[a >> 6] &= ~(std::uint64_t{1} << (a & 63)); }
    bool Empty() const { return (bits_[0] | bits_[1] | bits_[2] | bits_[3]) == 0; }
    LetterSet Minus(const LetterSet& other) const {
        LetterSet r;
        for (int i = 0; i < 4; ++i) r.bits_[i] = bits_[i] & ~other.bits_[i];
        return r;
    }
    bool operator==(const LetterSet&) const = default;

    template <typename F>
    void ForEach(F&& f) const {
        for (int i = 0; i < 4; ++i)
            for (std::uint64_t m = bits_[i]; m != 0; m &= m - 1) f(i * 64 + std::countr_zero(m));
    }

private:
    std::array<std::uint64_t, 4> bits_{};
};

}  // namespace verdan
