// section-pass-floor FILE: the least a whole fill must do with a section
// file, as a process of its own. It maps the file, makes one pass over its
// record lines and collects what an index of the words needs: the offset of
// every word and the count of every letter at every position of every
// length. A fill process is held against this one (bench/process/), so the
// ratio is measured on the machine that runs it, not remembered.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kMinWord = 2;
constexpr int kMaxWord = 9;
using LetterCounts = std::array<std::array<std::array<std::uint32_t, 256>, kMaxWord>, kMaxWord + 1>;

const char* LineEnd(const char* at, const char* end) {
    const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at));
    return found ? static_cast<const char*>(found) : end;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: section-pass-floor FILE\n");
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size == 0) {
        std::perror(argv[1]);
        return 1;
    }
    const auto size = static_cast<size_t>(info.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (mapped == MAP_FAILED) {
        std::perror(argv[1]);
        return 1;
    }
    const char* at = static_cast<const char*>(mapped);
    const char* const begin = at;
    const char* const end = at + size;
    for (int line = 0; line < 3 && at < end; ++line) at = LineEnd(at, end) + 1;

    std::vector<std::uint32_t> wordOffsets;
    wordOffsets.reserve(size / 32);
    static LetterCounts counts{};
    while (at < end) {
        const char* lineEnd = LineEnd(at, end);
        wordOffsets.push_back(static_cast<std::uint32_t>(at - begin));
        const char* wordEnd = at;
        while (wordEnd < lineEnd && *wordEnd != '\t') ++wordEnd;
        const long length = wordEnd - at;
        if (length >= kMinWord && length <= kMaxWord)
            for (long i = 0; i < length; ++i) ++counts[length][i][static_cast<unsigned char>(at[i])];
        at = lineEnd + 1;
    }
    std::uint64_t letters = 0;
    for (const auto& length : counts)
        for (const auto& position : length)
            for (const std::uint32_t count : position) letters += count;
    std::printf("%zu records, %llu letters\n", wordOffsets.size(), static_cast<unsigned long long>(letters));
    return 0;
}
