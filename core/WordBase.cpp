#include "core/WordBase.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <optional>

#include "core/AtomicFile.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextFile.h"

namespace verdan {
namespace {

constexpr size_t kCountDigits = 6;  // a header count is cut to this many characters
// The largest count of six digits: a longer one would be cut by kCountDigits when read back.
constexpr std::int32_t kMaxCount = 999999;

// Length 2 gives 'a' (97) and length 9 gives 'h' (104).
char LetterOf(int length) { return static_cast<char>(95 + length); }

std::string LengthWords(int length) { return "слов из " + std::to_string(length) + " букв"; }

// A decimal integer with an optional sign and nothing else.
std::optional<long long> ParseInteger(std::string_view text) {
    // from_chars takes a minus but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to end at the text's end refuses "12x" and "12 "; a number too large for
    // long long fails through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The count text of `length` in the header line: from right after its
// letter up to the tab before the next letter; for 9 the rest of the line.
std::optional<std::string_view> CountText(std::string_view header, int length) {
    const size_t at = header.find(LetterOf(length));
    if (at == std::string_view::npos) return std::nullopt;
    if (length == kMaxWord) return header.substr(at + 1);
    const size_t next = header.find(LetterOf(length + 1));
    if (next == std::string_view::npos) return std::nullopt;
    // The 2 stands for the letter itself and the tab before the next one: in "a12\tb40" the
    // letters are at 0 and 4, so the count of length 2 has 4 - 0 - 2 = 2 characters. The
    // subtraction is signed because letters out of order make it negative; the text is then empty
    // and ParseInteger refuses it.
    const auto size = static_cast<long long>(next) - static_cast<long long>(at) - 2;
    return header.substr(at + 1, size > 0 ? static_cast<size_t>(size) : 0);
}

[[noreturn]] void RefuseSection(const std::filesystem::path& file, const std::string& why) {
    throw UserError("Файл раздела " + DisplayPath(file) + " повреждён:\r" + why);
}

// Each start is the sum of the counts before it: counts 12, 40 and 7 give starts 0, 12 and 52.
// Eight counts of at most six characters cannot overflow the 32-bit sum. A negative count passes
// here; ReadRecords has HeaderMismatch refuse it.
TBaseIndex ParseBaseHeader(const std::filesystem::path& file, std::string_view header) {
    TBaseIndex index{};
    std::int32_t sum = 0;
    for (int length = kMinWord; length <= kMaxWord; ++length) {
        const auto text = CountText(header, length);
        const auto count = text ? ParseInteger(text->substr(0, kCountDigits)) : std::nullopt;
        if (!count)
            RefuseSection(file, "число " + LengthWords(length) + " в строке заголовка не является целым числом.");
        BaseIndexAt(index, length) = {sum, static_cast<std::int32_t>(*count)};
        sum += static_cast<std::int32_t>(*count);
    }
    return index;
}

// Line 2, read up to its line end and no further: a long line 1 is looked
// at once, chunk by chunk, and not kept.
std::string ReadSecondLine(InputFile& in) {
    std::string line;
    int lineEnds = 0;
    bool afterCr = false;  // a CR LF may be cut by the end of a chunk
    char chunk[1 << 16];
    while (lineEnds < 2) {
        const size_t n = in.Read(chunk, sizeof chunk);
        if (n == 0) break;
        std::string_view rest(chunk, n);
        while (!rest.empty() && lineEnds < 2) {
            if (afterCr && rest.front() == '\n') rest.remove_prefix(1);
            afterCr = false;
            const size_t end = FindLineEnd(rest);
            if (lineEnds == 1) line.append(rest.substr(0, end));
            if (end == rest.size()) break;
            ++lineEnds;
            afterCr = rest[end] == '\r';
            rest.remove_prefix(end + 1);
        }
    }
    return line;
}

// Why `index` cannot describe `records` record lines, or nullopt.
std::optional<std::string> HeaderMismatch(const TBaseIndex& index, long long records) {
    long long sum = 0;
    for (int length = kMinWord; length <= kMaxWord; ++length) {
        const auto count = BaseIndexAt(index, length).count;
        // Checked apart from the sum, since counts of 5 and -2 would otherwise agree with 3
        // records.
        if (count < 0) return "число " + LengthWords(length) + " в строке заголовка отрицательно.";
        sum += count;
    }
    if (sum != records)
        return "сумма чисел слов в строке заголовка (" + std::to_string(sum) + ") не равна числу записей (" +
               std::to_string(records) + ").";
    return std::nullopt;
}

// N from line 1, the index from line 2, then the N record lines after line
// 3; lines beyond them are not looked at.
void ReadRecords(const std::filesystem::path& file, std::string_view bytes, SectionFile& section) {
    if (LooksLikeUtf8Cyrillic(bytes)) RefuseSection(file, SavedInUtf8("разделы"));
    LineReader lines(bytes);
    // An empty file gives no line; the empty text in its place is refused as a number.
    const auto n = ParseInteger(TrimBlanks(lines.Next().value_or(std::string_view())));
    if (!n || *n < 0) RefuseSection(file, "в первой строке должно стоять число записей.");
    section.BaseIndex = ParseBaseHeader(file, lines.Next().value_or(std::string_view()));
    if (const auto why = HeaderMismatch(section.BaseIndex, *n)) RefuseSection(file, *why);
    lines.Next();
    const auto count = static_cast<size_t>(*n);  // at most 8 × 999999: the counts add up to it
    // The bytes already taken, total less rest, are the offset where the first record line starts.
    section.records = RecordList(bytes, bytes.size() - lines.Rest().size(), count);
    if (section.records.size() < count)
        RefuseSection(file, "в первой строке указано записей: " + std::to_string(*n) + ", а в файле их " +
                                std::to_string(section.records.size()) + ".");
}

}  // namespace

std::filesystem::path SectionFilePath(const std::filesystem::path& appDir, std::string_view sectionName) {
    return appDir / "Base" / (std::string(sectionName) + ".bs");
}

std::string MissingSectionMessage(const std::filesystem::path& file) {
    return "Не обнаружен файл " + DisplayPath(file) + " текущего раздела данных!";
}

// Opens the file and lets it go again: the contents are not parsed, so a damaged header is not
// reported here.
std::optional<std::string> SectionFileProblem(const std::filesystem::path& file) {
    try {
        if (!InputFile::OpenIfPresent(file, FileLimits{}.sectionFile)) return MissingSectionMessage(file);
    } catch (const UserError& e) {
        return e.what();
    }
    return std::nullopt;
}

bool ReadBaseHeader(const std::filesystem::path& file, TBaseIndex& index, const FileLimits& limits) {
    std::optional<InputFile> in = InputFile::OpenIfPresent(file, limits.sectionFile);
    if (!in) return false;
    try {
        // The assignment comes after the parse, so a throw leaves the caller's index as it was.
        index = ParseBaseHeader(file, ReadSecondLine(*in));
    } catch (const std::bad_alloc&) {
        throw NoMemoryToRead(file);
    }
    return true;
}

// Keeps the starts equal to the running sums: a word of 3 letters added raises the count of 3 and
// the starts of 4 to 9 by one. The record itself is for the caller to insert or remove.
void AdjustBaseIndex(TBaseIndex& index, int length, char sign) {
    const int d = sign == '-' ? -1 : 1;
    BaseIndexAt(index, length).count += d;
    for (int k = length + 1; k <= kMaxWord; ++k) BaseIndexAt(index, k).start += d;
}

std::string FormatBaseHeader(const TBaseIndex& index) {
    std::string header;
    for (int length = kMinWord; length <= kMaxWord; ++length) {
        if (length > kMinWord) header += '\t';
        header += LetterOf(length);
        header += std::to_string(BaseIndexAt(index, length).count);
    }
    return header;
}

SectionFile::SectionFile(const TBaseIndex& index, const std::vector<std::string>& lines) : BaseIndex(index) {
    auto text = std::make_shared<std::string>();
    size_t size = 0;
    for (const auto& line : lines) size += line.size() + 1;
    text->reserve(size);
    std::vector<std::uint32_t> ends;
    ends.reserve(lines.size());
    for (const auto& line : lines) {
        *text += line;
        // Taken before the LF is added, so a record's view ends at its last character. The offsets
        // are 32-bit, which bounds the joined text to under 4 GiB.
        ends.push_back(static_cast<std::uint32_t>(text->size()));
        *text += '\n';
    }
    records = RecordList(*text, ends);
    // Moves the pointer, not the string, so the views made just above stay valid.
    text_ = std::move(text);
}

SectionFile ReadSectionFile(const std::filesystem::path& file, const FileLimits& limits) {
    std::optional<InputFile> in = InputFile::OpenIfPresent(file, limits.sectionFile);
    if (!in) throw UserError(MissingSectionMessage(file));
    try {
        SectionFile section;
        InputFile::Bytes bytes = in->ReadInParts();
        ReadRecords(file, {bytes.data.get(), bytes.size}, section);
        // The buffer changes owner but not address, so the records still point into it; the shared
        // pointer remembers to free it as an array, even when held as a pointer to void.
        section.text_ = std::shared_ptr<const char[]>(std::move(bytes.data));
        return section;
    } catch (const std::bad_alloc&) {
        throw NoMemoryToRead(file);
    }
}

void WriteSectionFile(const std::filesystem::path& file, const TBaseIndex& index,
                      std::span<const std::string_view> records) {
    const auto refuse = [&](const std::string& why) {
        throw UserError("Раздел не сохранён в файл " + DisplayPath(file) + ":\r" + why);
    };
    if (const auto why = HeaderMismatch(index, static_cast<long long>(records.size()))) refuse(*why);
    for (int length = kMinWord; length <= kMaxWord; ++length)
        if (BaseIndexAt(index, length).count > kMaxCount)
            refuse("в разделе может быть не более 999999 " + LengthWords(length) + ".");
    // Only an estimate for the reserve: 64 bytes for the lines before the records, then two for
    // the CR LF of each record. The string grows if that falls short.
    size_t size = 64;
    for (const auto record : records) {
        // A line end inside a record would make two lines of it, and the reader would take the
        // second for a record of its own.
        if (record.find_first_of("\r\n") != std::string_view::npos) refuse("запись содержит перевод строки.");
        size += record.size() + 2;
    }
    // N, the header, an empty line and the records, CR LF between the lines.
    std::string text = std::to_string(records.size()) + "\r\n" + FormatBaseHeader(index);
    text.reserve(size);
    if (!records.empty()) text += "\r\n";
    for (const auto record : records) (text += "\r\n") += record;
    WriteFileAtomically(file, text);
}

void WriteSectionFile(const std::filesystem::path& file, const SectionFile& section) {
    const std::vector<std::string_view> records(section.records.begin(), section.records.end());
    WriteSectionFile(file, section.BaseIndex, records);
}

SectionRecord SplitRecordLine(std::string_view line) {
    const size_t tab = line.find('\t');
    const size_t pair = line.find("\t\t");
    SectionRecord record;
    if (tab != std::string_view::npos) record.word = line.substr(0, tab);
    // "cat\t\tpet" gives "cat" and "pet"; "cat\tpet" has no pair, so its question is "at\tpet".
    // The min keeps substr within an empty line, where starting at 1 would throw.
    record.question =
        pair != std::string_view::npos ? line.substr(pair + 2) : line.substr(std::min<size_t>(1, line.size()));
    return record;
}

// SplitRecordLine gives both parts back as long as the word holds no tab.
std::string JoinRecordLine(std::string_view word, std::string_view question) {
    return std::string(word) + "\t\t" + std::string(question);
}

}  // namespace verdan
