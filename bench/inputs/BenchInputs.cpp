#include "bench/inputs/BenchInputs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <array>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "core/AtomicFile.h"

namespace verdan::bench {
namespace {

// ---- The template ----

struct Run {
    int start;
    int length;
};

// The slots of one line (a row or a column) of the lattice. Slots start on
// odd cells so that their ends meet the crossing lines; the gap between two
// slots of a line falls on an even cell, where no line of the other
// direction runs. Seven lines of the twenty hold seven slots, the others six,
// which makes 127 per direction; the last line ends on cell 40 so that the
// template is 40 × 40.
std::vector<Run> LineRuns(int line) {
    if (line == 19) return {{1, 5}, {7, 5}, {13, 5}, {19, 5}, {25, 7}, {33, 8}};
    if (line % 3 == 0) return {{1, 5}, {7, 5}, {13, 5}, {19, 5}, {25, 5}, {31, 5}, {37, 3}};
    return {{1, 5}, {7, 5}, {13, 5}, {19, 5}, {25, 5}, {31, 9}};
}

// ---- The sections ----

// Shares in per mille of the lengths 2..9 in a crossword word list.
constexpr std::array<int, 8> kLengthShares = {10, 40, 90, 150, 190, 200, 170, 150};
// At most this many words of two and three letters: so many exist.
constexpr std::array<int, 2> kShortWordCaps = {300, 4000};

// Frequencies in per mille of "А".."Я" (cp1251 0xC0..0xDF) in Russian text.
constexpr std::array<int, 32> kLetterShares = {80, 16, 45, 17, 30, 85, 9, 16, 74, 12, 35, 44, 32, 67, 110, 28,
                                               47, 55, 63, 26, 3,  10, 5, 14, 7,  4,  1,  19, 17, 3,  6,   20};

class LetterSource {
public:
    explicit LetterSource(std::uint64_t seed) : rng_(seed) {
        for (int i = 0; i < 32; ++i)
            for (int k = 0; k < kLetterShares[i]; ++k) table_.push_back(static_cast<char>(0xC0 + i));
    }
    char Capital() { return table_[rng_() % table_.size()]; }
    // The small letter of the same frequencies ("а".."я" are 0xE0..0xFF).
    char Small() { return static_cast<char>(Capital() + 0x20); }
    int Uniform(int low, int high) {
        return low + static_cast<int>(rng_() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::mt19937_64 rng_;
    std::vector<char> table_;
};

std::array<int, 8> LengthCounts(int records) {
    std::array<int, 8> counts{};
    int total = 0;
    for (int i = 0; i < 8; ++i) {
        counts[i] = static_cast<int>(static_cast<long long>(records) * kLengthShares[i] / 1000);
        if (i < 2) counts[i] = std::min(counts[i], kShortWordCaps[i]);
        total += counts[i];
    }
    counts[5] += records - total;  // what the caps and the rounding left, to the seven-letter words
    return counts;
}

std::string Question(LetterSource& letters) {
    std::string question(1, letters.Capital());
    const int length = letters.Uniform(15, 60);
    while (static_cast<int>(question.size()) < length)
        question += letters.Uniform(0, 6) == 0 && question.back() != ' ' ? ' ' : letters.Small();
    return question;
}

class Folder {
public:
    Folder() : path_(std::filesystem::temp_directory_path() / ("verdan-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

EditorField DensestTemplateField() {
    EditorField field;
    for (const std::uint8_t direction : {kHorizontal, kVertical})
        for (int line = 0; line < 20; ++line)
            for (const Run& run : LineRuns(line)) {
                const int across = 2 * line + 1;
                const bool placed = direction == kHorizontal
                                        ? PlaceSlot(field, direction, run.start, across, run.length)
                                        : PlaceSlot(field, direction, across, run.start, run.length);
                if (!placed) throw std::logic_error("the densest template breaks a placement rule");
            }
    return field;
}

SectionFile SyntheticSection(int records) {
    LetterSource letters(static_cast<std::uint64_t>(records));
    const std::array<int, 8> counts = LengthCounts(records);
    TBaseIndex index{};
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(records));
    int start = 0;
    for (int length = kMinWord; length <= kMaxWord; ++length) {
        const int count = counts[length - kMinWord];
        // std::string orders by unsigned bytes: the ordinal order of cp1251.
        std::set<std::string> words;
        while (static_cast<int>(words.size()) < count) {
            std::string word(static_cast<size_t>(length), ' ');
            for (char& c : word) c = letters.Capital();
            words.insert(std::move(word));
        }
        for (const std::string& word : words) lines.push_back(JoinRecordLine(word, Question(letters)));
        BaseIndexAt(index, length) = {start, count};
        start += count;
    }
    return SectionFile(index, lines);
}

const std::filesystem::path& BenchDir() {
    static const Folder folder;
    return folder.path();
}

const std::filesystem::path& DensestTemplateFile() {
    static const std::filesystem::path file = [] {
        const auto path = BenchDir() / "Densest 40x40.shab";
        WriteTemplate(DensestTemplateField(), path);
        return path;
    }();
    return file;
}

const std::filesystem::path& SyntheticSectionFile(int records) {
    static std::map<int, std::filesystem::path> files;
    auto [it, added] = files.try_emplace(records);
    if (added) {
        it->second = BenchDir() / ("Synthetic" + std::to_string(records) + ".bs");
        // Already there when a child process of this program wrote it.
        if (!std::filesystem::exists(it->second)) WriteSectionFile(it->second, SyntheticSection(records));
    }
    return it->second;
}

void WriteInAChild(const std::function<void()>& write) {
    BenchDir();  // the parent's folder, which the child writes into
    const pid_t child = fork();
    if (child == 0) {
        write();
        _exit(0);  // the folder belongs to the parent
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the benchmark's input was not written\n");
        std::exit(1);
    }
}

std::string AbsentTwoLetterWord(const SectionFile& section) {
    const BaseIndexEntry& two = BaseIndexAt(section.BaseIndex, kMinWord);
    std::set<std::string_view> words;
    for (int i = two.start; i < two.start + two.count; ++i) words.insert(RecordWord(section.records[i]));
    for (int first = 0xC0; first <= 0xDF; ++first)
        for (int second = 0xC0; second <= 0xDF; ++second) {
            const std::string word = {static_cast<char>(first), static_cast<char>(second)};
            if (!words.contains(word)) return word;
        }
    throw std::logic_error("every two-letter word is taken");
}

}  // namespace verdan::bench
