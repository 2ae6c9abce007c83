#include "core/TextFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/RecordList.h"

namespace verdan {
namespace {

std::vector<std::string> Split(std::string_view text) {
    LineReader reader(text);
    std::vector<std::string> lines;
    while (const auto line = reader.Next()) lines.emplace_back(*line);
    return lines;
}

TEST(LineReader, SplitsAtEachKindOfLineEnd) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
        {"\r\n\r\n", {"", ""}},
        {"\r\r\n\n", {"", "", ""}},
        {"0123456789abcdef\r\n0123456\n", {"0123456789abcdef", "0123456"}},  // across eight-byte words
        // Bytes whose bits lie next to those of CR and LF.
        {std::string("\x8a\x0b\x0c\x0e\xff\r", 6) + "\x8d\x0a", {"\x8a\x0b\x0c\x0e\xff", "\x8d"}},
        {std::string("a\0b\rc", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.lines) << testing::PrintToString(c.text);
}

// The reference: one byte at a time, as the line ends are defined.
std::vector<std::string> SplitByteByByte(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The record list's lines from `first` on, at most `count`.
std::vector<std::string> RecordListLines(const std::string& text, size_t first, size_t count, size_t bytesPerThread) {
    const RecordList records(text, first, count, bytesPerThread);
    return {records.begin(), records.end()};
}

// The line reader, the line count and the record list, which cuts the text
// for its threads at line starts (here a few bytes a thread), all split as
// the definition does, one byte at a time.
TEST(LineReader, AgreesWithAByteByByteSplitOnRandomTexts) {
    std::mt19937 rng(21);
    // Mostly line ends and the bytes whose bits lie next to theirs.
    const std::string alphabet(
        "\r\n\r\n\x0b\x0c\x0e\x8a\x8d\x00\xff"
        "a",
        12);
    for (int round = 0; round < 2000; ++round) {
        std::string text(rng() % 70, ' ');
        for (char& c : text) c = rng() % 3 == 0 ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng());
        const std::vector<std::string> lines = SplitByteByByte(text);
        EXPECT_EQ(Split(text), lines) << testing::PrintToString(text);
        EXPECT_EQ(CountLines(text), lines.size()) << testing::PrintToString(text);
        if (round % 8 != 0) continue;  // each list starts its threads
        // From the start of the second line on, when there is one.
        const size_t first =
            lines.size() < 2 ? 0 : lines[0].size() + (text.compare(lines[0].size(), 2, "\r\n") ? 1 : 2);
        std::vector<std::string> rest(lines.begin() + (first == 0 ? 0 : 1), lines.end());
        EXPECT_EQ(RecordListLines(text, first, lines.size(), 1 + rng() % 12), rest) << testing::PrintToString(text);
        const size_t fewer = rng() % (rest.size() + 1);
        rest.resize(fewer);
        EXPECT_EQ(RecordListLines(text, first, fewer, 1 + rng() % 12), rest) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace verdan
