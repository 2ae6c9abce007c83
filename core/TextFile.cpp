#include "core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <new>

#include "core/Errors.h"
#include "core/Parallel.h"

namespace verdan {
namespace {

constexpr std::uintmax_t kKiB = 1024;
constexpr std::uintmax_t kMiB = 1024 * kKiB;

// 2147483648 -> "2 147 483 648 байт".
std::string ByteCount(std::uintmax_t bytes) {
    const std::string digits = std::to_string(bytes);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
        grouped += digits[i];
    }
    const bool few = bytes % 10 >= 2 && bytes % 10 <= 4 && (bytes % 100 < 12 || bytes % 100 > 14);
    return grouped + (few ? " байта" : " байт");
}

std::string LimitText(std::uintmax_t bytes) {
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " МБ";
    if (bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " КБ";
    return ByteCount(bytes);
}

UserError TooLarge(const std::filesystem::path& file, std::uintmax_t size, std::uintmax_t maxBytes) {
    return UserError("Файл " + DisplayPath(file) + " слишком велик: " + ByteCount(size) + ", а допускается не более " +
                     LimitText(maxBytes) + ".");
}

UserError CannotOpen(const std::filesystem::path& file, int error) {
    const bool denied = error == EACCES || error == EPERM;
    return UserError("Не удалось открыть файл " + DisplayPath(file) + (denied ? ": нет прав на его чтение." : "."));
}

// Sixteen bytes, compared all at once (SSE2 on x86-64, NEON on ARM).
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// How many bytes of a comparison's result are marked (0xFF).
size_t MarkedBytes(Bytes16 marks) {
    std::uint64_t halves[2];
    std::memcpy(halves, &marks, sizeof halves);
    return static_cast<size_t>(std::popcount(halves[0]) + std::popcount(halves[1])) / 8;
}

// The place (0 to 15) of the first CR or LF of `bytes`, or 16 when it has none.
size_t FirstLineEnd(const char* bytes) {
    Bytes16 chunk;
    std::memcpy(&chunk, bytes, sizeof chunk);
    const auto ends = static_cast<Bytes16>((chunk == '\n') | (chunk == '\r'));  // 0xFF where one stands
    std::uint64_t halves[2];
    std::memcpy(halves, &ends, sizeof halves);
    const auto first = [](std::uint64_t marks) {
        return static_cast<size_t>(std::endian::native == std::endian::little ? std::countr_zero(marks)
                                                                              : std::countl_zero(marks)) /
               8;
    };
    if (halves[0] != 0) return first(halves[0]);
    if (halves[1] != 0) return 8 + first(halves[1]);
    return 16;
}

}  // namespace

InputFile::InputFile(const std::filesystem::path& file, FileDescriptor fd, std::uintmax_t size, std::uintmax_t maxBytes)
    : file_(file), fd_(std::move(fd)), size_(size), maxBytes_(maxBytes) {}

InputFile InputFile::Open(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::optional<InputFile> in = OpenIfPresent(file, maxBytes);
    if (!in) throw CannotOpen(file, ENOENT);
    return std::move(*in);
}

// Opened without waiting (a named pipe would wait for a writer), then
// looked at through the open descriptor, so that what is read is what was
// looked at.
std::optional<InputFile> InputFile::OpenIfPresent(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) throw CannotOpen(file, errno);
    if (S_ISDIR(st.st_mode)) throw UserError("Не удалось открыть файл " + DisplayPath(file) + ": это папка.");
    if (!S_ISREG(st.st_mode)) throw UserError("Файл " + DisplayPath(file) + " не является обычным файлом.");
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > maxBytes) throw TooLarge(file, size, maxBytes);
    return InputFile(file, std::move(fd), size, maxBytes);
}

size_t InputFile::Read(char* buffer, size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_.get(), buffer, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw UserError("Ошибка чтения файла " + DisplayPath(file_) + ".");
        read_ += static_cast<std::uintmax_t>(n);
        if (read_ > maxBytes_) throw TooLarge(file_, read_, maxBytes_);
        return static_cast<size_t>(n);
    }
}

// Straight into one string of the file's size: a section can be tens of
// megabytes, which a growing buffer would copy several times.
std::string InputFile::ReadAll() {
    try {
        std::string bytes(static_cast<size_t>(size_ - std::min(read_, size_)), '\0');
        size_t got = 0;
        while (got < bytes.size()) {
            const size_t n = Read(bytes.data() + got, bytes.size() - got);
            if (n == 0) break;
            got += n;
        }
        bytes.resize(got);
        // A file that has grown since it was opened, or one that tells no size (in /proc).
        char chunk[1 << 16];
        while (const size_t n = Read(chunk, sizeof chunk)) bytes.append(chunk, n);
        return bytes;
    } catch (const std::bad_alloc&) {
        throw NoMemoryToRead(file_);
    }
}

InputFile::Bytes InputFile::ReadInParts() {
    constexpr size_t kBytesPerPart = 4 << 20;
    const auto size = static_cast<size_t>(size_);
    Bytes bytes;
    try {
        bytes.data.reset(new char[std::max<size_t>(size, 1)]);
    } catch (const std::bad_alloc&) {
        throw NoMemoryToRead(file_);
    }
    const int parts = PartCount(size, kBytesPerPart);
    std::vector<size_t> got(static_cast<size_t>(parts), 0);
    RunParts(parts, [&](int part) {
        const PartRange range = PartOf(size, part, parts);
        size_t& n = got[static_cast<size_t>(part)];
        while (range.begin + n < range.end) {
            const ssize_t r = ::pread(fd_.get(), bytes.data.get() + range.begin + n, range.end - range.begin - n,
                                      static_cast<off_t>(range.begin + n));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) throw UserError("Ошибка чтения файла " + DisplayPath(file_) + ".");
            if (r == 0) break;
            n += static_cast<size_t>(r);
        }
    });
    // The bytes up to the first part that the file's new end cut short.
    for (int part = 0; part < parts; ++part) {
        const PartRange range = PartOf(size, part, parts);
        bytes.size = range.begin + got[static_cast<size_t>(part)];
        if (bytes.size < range.end) break;
    }
    return bytes;
}

std::string ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    return InputFile::Open(file, maxBytes).ReadAll();
}

UserError NoMemoryToRead(const std::filesystem::path& file) {
    return UserError("Недостаточно памяти, чтобы прочитать файл " + DisplayPath(file) + ".");
}

// Sixteen bytes at a time: a long file is split at close to the speed of
// memory, and in linear time whichever line end it uses.
size_t FindLineEnd(std::string_view text) {
    size_t at = 0;
    for (; at + sizeof(Bytes16) <= text.size(); at += sizeof(Bytes16))
        if (const size_t end = FirstLineEnd(text.data() + at); end < sizeof(Bytes16)) return at + end;
    while (at < text.size() && text[at] != '\r' && text[at] != '\n') ++at;
    return at;
}

size_t CountLines(std::string_view text) {
    // Each CR and each LF ends a line, but a CR LF ends one.
    size_t ends = 0;
    size_t at = 0;
    for (; at + sizeof(Bytes16) < text.size(); at += sizeof(Bytes16)) {
        Bytes16 chunk;
        Bytes16 next;  // the sixteen bytes one further on
        std::memcpy(&chunk, text.data() + at, sizeof chunk);
        std::memcpy(&next, text.data() + at + 1, sizeof next);
        const auto cr = static_cast<Bytes16>(chunk == '\r');
        const auto lf = static_cast<Bytes16>(chunk == '\n');
        const auto crLf = static_cast<Bytes16>(cr & (next == '\n'));
        ends += (MarkedBytes(cr) + MarkedBytes(lf)) - MarkedBytes(crLf);
    }
    for (; at < text.size(); ++at)
        ends += text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
    const bool lastEnded = text.empty() || text.back() == '\n' || text.back() == '\r';
    return ends + (lastEnded ? 0 : 1);
}

std::optional<std::string_view> LineReader::Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    const size_t end = pos_ + FindLineEnd(text_.substr(pos_));
    const std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end < text_.size() ? AfterLineEnd(text_, end) : end;
    return line;
}

size_t LineReader::CountRest() const { return CountLines(Rest()); }

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    LineReader reader(text);
    while (const auto line = reader.Next()) lines.emplace_back(*line);
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, bool finalLineEnd) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size() || finalLineEnd) out += "\r\n";
    }
    return out;
}

std::string DisplayPath(const std::filesystem::path& file) { return file.string(); }

}  // namespace verdan
