/*
 * Checks the section files of the word base: a line with the record count N, a header line with
 * eight counts for word lengths 2 to 9, a blank line, then the records. ReadBaseHeader reads only
 * the counts and derives where each length starts; ReadSectionFile also reads the records and
 * demands that N, the counts and the lines agree. WriteSectionFile must refuse whatever the reader
 * would not take back. Most expectations go through IndexOf, which builds an index with consistent
 * starts from counts alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Errors.h"
#include "core/TextFile.h"
#include "core/WordBase.h"
#include "tests/support/RecordLines.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;
using test::RefusalOf;
using test::TempDir;

constexpr std::string_view kZeroHeader = "a0\tb0\tc0\td0\te0\tf0\tg0\th0";

// Each start is the sum of the counts before it, because the records lie in the file in order of
// length. Counts {1, 0, 2, 0, 0, 0, 0, 3} give the starts 0, 1, 1, 3, 3, 3, 3, 3; a length without
// records gets the start of the next one.
TBaseIndex IndexOf(std::array<std::int32_t, 8> counts) {
    TBaseIndex index{};
    std::int32_t start = 0;
    for (int i = 0; i < 8; ++i) {
        index[i] = {start, counts[i]};
        start += counts[i];
    }
    return index;
}

TEST(ReadBaseHeader, ParsesStartsAndCounts) {
    TempDir dir;
    struct Case {
        std::string_view header;
        std::array<std::int32_t, 8> counts;
    };
    for (const Case& c :
         {Case{kZeroHeader, {0, 0, 0, 0, 0, 0, 0, 0}}, Case{"a1\tb0\tc2\td0\te0\tf0\tg0\th3", {1, 0, 2, 0, 0, 0, 0, 3}},
          Case{"a12\tb40\tc77\td103\te95\tf60\tg31\th9", {12, 40, 77, 103, 95, 60, 31, 9}},
          Case{"a999999\tb0\tc0\td0\te0\tf0\tg0\th1", {999999, 0, 0, 0, 0, 0, 0, 1}}}) {
        SCOPED_TRACE(std::string(c.header));
        TBaseIndex index{};
        ASSERT_TRUE(ReadBaseHeader(dir.Write("s.bs", "0\r\n" + std::string(c.header)), index));
        EXPECT_EQ(index, IndexOf(c.counts));
    }
    TBaseIndex index{};
    ASSERT_TRUE(ReadBaseHeader(dir.Write("s.bs", "3\r\na1\tb0\tc2\td0\te0\tf0\tg0\th3\r\n\r\nАБ\t\tq"), index));
    // The starts are spelled out once here, so that a mistake shared by IndexOf and the reader
    // would still show.
    const std::array<std::int32_t, 8> starts = {0, 1, 1, 3, 3, 3, 3, 3};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(index[i].start, starts[i]);
}

TEST(ReadBaseHeader, CutsEachCountToSixCharacters) {
    TempDir dir;
    TBaseIndex index{};
    // Both 1234567 and 12345678 become 123456. The first and the last field are tried because only
    // the last one ends at the line end and not at a tab.
    ASSERT_TRUE(ReadBaseHeader(dir.Write("s.bs", "0\r\na1234567\tb0\tc0\td0\te0\tf0\tg0\th12345678"), index));
    EXPECT_EQ(BaseIndexAt(index, 2).count, 123456);
    EXPECT_EQ(BaseIndexAt(index, 9).count, 123456);
}

TEST(ReadBaseHeader, MissingFileLeavesTheIndexUnchanged) {
    TempDir dir;
    TBaseIndex index = IndexOf({1, 2, 3, 4, 5, 6, 7, 8});
    // A missing file, or a missing folder on the way to it, is an ordinary answer: false, with no
    // exception and the caller's index left as it was.
    EXPECT_FALSE(ReadBaseHeader(dir / "none.bs", index));
    EXPECT_FALSE(ReadBaseHeader(dir / "none" / "s.bs", index));
    EXPECT_EQ(index, IndexOf({1, 2, 3, 4, 5, 6, 7, 8}));
}

// Not "Не обнаружен": the file is there, and the message says what is wrong with it.
TEST(SectionFile, AFileThatIsThereButCannotBeReadSaysSo) {
    TempDir dir;
    const auto folder = dir / "Base";
    std::filesystem::create_directory(folder);
    const std::string isAFolder = "Не удалось открыть файл " + DisplayPath(folder) + ": это папка.";
    TBaseIndex index = IndexOf({1, 2, 3, 4, 5, 6, 7, 8});
    // A folder in place of the file must throw, unlike a missing file, and still leave the index
    // alone.
    EXPECT_EQ(RefusalOf([&] { ReadBaseHeader(folder, index); }), isAFolder);
    EXPECT_EQ(index, IndexOf({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(RefusalOf([&] { ReadSectionFile(folder); }), isAFolder);
    // SectionFileProblem returns as a value the message that reading would have thrown, and
    // nullopt for a file that reads well.
    EXPECT_EQ(SectionFileProblem(folder), isAFolder);
    EXPECT_EQ(SectionFileProblem(dir / "none.bs"), MissingSectionMessage(dir / "none.bs"));
    EXPECT_EQ(SectionFileProblem(dir.Write("s.bs", "0\r\n" + std::string(kZeroHeader))), std::nullopt);
}

// The header is read up to its own line end: what follows may be anything.
TEST(ReadBaseHeader, ReadsNoFurtherThanTheEndOfLineTwo) {
    TempDir dir;
    const std::string header = "a1\tb0\tc2\td0\te0\tf0\tg0\th3";
    for (const std::string lineEnd : {"\r\n", "\r", "\n"}) {
        SCOPED_TRACE(lineEnd.size());
        for (const size_t firstLine : {size_t(1), size_t(65535), size_t(65536), size_t(200000)}) {
            // Line 1 ends at a chunk's last byte, or its CR LF straddles two chunks.
            TBaseIndex index{};
            const std::string text = std::string(firstLine, '6') + lineEnd + header + lineEnd + "\xFF junk";
            ASSERT_TRUE(ReadBaseHeader(dir.Write("s.bs", text), index));
            EXPECT_EQ(index, IndexOf({1, 0, 2, 0, 0, 0, 0, 3})) << firstLine;
        }
    }
}

TEST(ReadBaseHeader, CountThatIsNoIntegerIsRefusedNamingTheFile) {
    TempDir dir;
    // In turn: a letter for a count, an empty last count, only seven fields, no second line, and
    // an empty file.
    for (std::string_view text : {"0\r\na0\tbx\tc0\td0\te0\tf0\tg0\th0", "0\r\na0\tb0\tc0\td0\te0\tf0\tg0\th",
                                  "0\r\nb0\tc0\td0\te0\tf0\tg0\th0", "0", ""}) {
        SCOPED_TRACE(std::string(text));
        TBaseIndex index{};
        const auto file = dir.Write("bad.bs", text);
        const std::string error = RefusalOf([&] { ReadBaseHeader(file, index); });
        EXPECT_NE(error.find(DisplayPath(file)), std::string::npos) << error;
    }
}

TEST(AdjustBaseIndex, MovesTheStartsOfLongerLengthsOnly) {
    TBaseIndex index = IndexOf({1, 0, 2, 0, 0, 0, 0, 3});
    // One more word of length 4 raises its count from 2 to 3 and moves the starts of lengths 5 to
    // 9 from 3 to 4. The comparison with IndexOf covers the starts as well as the counts. Length 9
    // has nothing after it to move, and removing from length 2 moves every other start.
    AdjustBaseIndex(index, 4, '+');
    EXPECT_EQ(index, IndexOf({1, 0, 3, 0, 0, 0, 0, 3}));
    AdjustBaseIndex(index, 9, '-');
    EXPECT_EQ(index, IndexOf({1, 0, 3, 0, 0, 0, 0, 2}));
    AdjustBaseIndex(index, 2, '-');
    EXPECT_EQ(index, IndexOf({0, 0, 3, 0, 0, 0, 0, 2}));
}

TEST(SectionFile, WritesTheExactFormatAndReadsItBack) {
    TempDir dir;
    const auto file = dir / "s.bs";
    SectionFile section{IndexOf({1, 0, 2, 0, 0, 0, 0, 0}),
                        {Cp("ОЗ\t\tозеро без воды"), Cp("КОТ\t\tзверь"), Cp("ЛЕС\t\tмного деревьев")}};
    WriteSectionFile(file, section);
    // The bytes are fixed exactly: N is the number of records, a blank line follows the header,
    // and no line end follows the last record. The comparison is in Windows-1251, one byte a
    // letter.
    EXPECT_EQ(test::ReadBytes(file), Cp("3\r\na1\tb0\tc2\td0\te0\tf0\tg0\th0\r\n\r\n"
                                        "ОЗ\t\tозеро без воды\r\nКОТ\t\tзверь\r\nЛЕС\t\tмного деревьев"));
    const SectionFile back = ReadSectionFile(file);
    EXPECT_EQ(back.BaseIndex, section.BaseIndex);
    EXPECT_EQ(back.records, section.records);
}

TEST(SectionFile, BaseWithoutRecordsIsTwoLines) {
    TempDir dir;
    const auto file = dir / "empty.bs";
    WriteSectionFile(file, SectionFile{});
    // Without records the blank line is left out too, and the header has no line end.
    EXPECT_EQ(test::ReadBytes(file), "0\r\n" + std::string(kZeroHeader));
    const SectionFile back = ReadSectionFile(file);
    EXPECT_EQ(back.BaseIndex, TBaseIndex{});
    EXPECT_TRUE(back.records.empty());
}

TEST(SectionFile, RecordLinesBeyondNAreNotPartOfTheSection) {
    TempDir dir;
    // N is 1 and the header agrees with it, so the second record line is ignored and the file is
    // not damaged.
    const auto file = dir.Write("s.bs", "1\r\na1\tb0\tc0\td0\te0\tf0\tg0\th0\r\n\r\nAB\t\tq\r\nCD\t\textra\r\n");
    EXPECT_EQ(test::RecordLines(ReadSectionFile(file)), std::vector<std::string>{"AB\t\tq"});
}

TEST(SectionFile, HeaderThatDoesNotMatchTheRecordsIsRefusedNamingTheFile) {
    TempDir dir;
    const std::string header = "a1\tb0\tc1\td0\te0\tf0\tg0\th0";
    for (std::string text :
         {"3\r\n" + header + "\r\n\r\nAB\t\tq\r\nCDE\t\tq\r\nFGH\t\tq",  // counts sum to 2
          "2\r\n" + header + "\r\n\r\nAB\t\tq",                          // one record line of two
          "2\r\n" + header,                                              // no record lines at all
          "x\r\n" + header + "\r\n\r\nAB\t\tq\r\nCDE\t\tq",              // N no integer
          "-2\r\n" + header + "\r\n\r\nAB\t\tq\r\nCDE\t\tq",             // N negative
          "99999999999999999999\r\n" + header,                           // N out of range
          std::string("2\r\na1\tb0\tc1\td0\te0\tf0\tg0\th-1\r\n\r\nAB\t\tq\r\nCDE\t\tq\r\nX"),
          std::string("1\r\na1\tb0\tc1\td0\te0\tf0\tg0\th0\r\n\r\nAB\t\tq"),
          std::string("2\r\na1\tb0\tcz\td0\te0\tf0\tg0\th0\r\n\r\nAB\t\tq\r\nCDE\t\tq"), std::string()}) {
        SCOPED_TRACE(text);
        const auto file = dir.Write("bad.bs", text);
        const std::string error = RefusalOf([&] { ReadSectionFile(file); });
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the message begins with the text and names the file.
        EXPECT_EQ(error.rfind("Файл раздела " + DisplayPath(file) + " повреждён:\r", 0), 0u) << error;
    }
}

TEST(SectionFile, MissingFileGivesTheMissingSectionMessage) {
    TempDir dir;
    const auto file = dir / "Base" / "Child.bs";
    EXPECT_EQ(RefusalOf([&] { ReadSectionFile(file); }),
              "Не обнаружен файл " + DisplayPath(file) + " текущего раздела данных!");
}

TEST(SectionFile, WriterRefusesWhatTheReaderWouldNotTakeBackAndKeepsTheOldFile) {
    TempDir dir;
    const auto file = dir.Write("s.bs", "old");
    // One record too few for the counts; a record with a line break inside, which would come back
    // as two lines; and a count of 1000000, whose seven digits the reader would cut to 100000.
    const std::vector<SectionFile> bad = {
        {IndexOf({2, 0, 0, 0, 0, 0, 0, 0}), {"AB\t\tq"}},
        {IndexOf({1, 0, 0, 0, 0, 0, 0, 0}), {"AB\t\tq\r\nCD\t\tq"}},
        {IndexOf({1000000, 0, 0, 0, 0, 0, 0, 0}), std::vector<std::string>(1000000, "AB\t\tq")},
    };
    for (const auto& section : bad) {
        EXPECT_NE(RefusalOf([&] { WriteSectionFile(file, section); }).find(DisplayPath(file)), std::string::npos);
        // The old bytes must survive each refusal, so the section has to be checked before the
        // target is touched.
        EXPECT_EQ(test::ReadBytes(file), "old");
    }
}

TEST(SectionFile, WriteIntoAMissingFolderIsAUserError) {
    TempDir dir;
    EXPECT_FALSE(RefusalOf([&] { WriteSectionFile(dir / "no" / "s.bs", SectionFile{}); }).empty());
}

TEST(SectionFile, ReaderTakesLoneLineEndsLikeCrLf) {
    TempDir dir;
    // The line end after the last record must not add an empty record.
    const auto file = dir.Write("s.bs", "1\na1\tb0\tc0\td0\te0\tf0\tg0\th0\n\nAB\t\tq\n");
    EXPECT_EQ(test::RecordLines(ReadSectionFile(file)), std::vector<std::string>{"AB\t\tq"});
}

TEST(RecordLine, WordAndQuestionByEachReadersRule) {
    struct Case {
        std::string_view line, fillWord, editorWord, editorQuestion;
    };
    // The fill takes the word up to the first tab, or the whole line if there is none. The
    // editor's word is then empty instead. Its question starts two characters after the position
    // of the first double tab, counted from 1; without one that position is 0, so the question
    // starts at the second character. Thus "KOT\tq" gives the question "OT\tq".
    for (const Case& c :
         {Case{"KOT\t\tq", "KOT", "KOT", "q"}, Case{"KOT", "KOT", "", "OT"}, Case{"KOT\tq", "KOT", "KOT", "OT\tq"},
          Case{"KOT\t\ta\t\tb", "KOT", "KOT", "a\t\tb"}, Case{"", "", "", ""}}) {
        SCOPED_TRACE(std::string(c.line));
        EXPECT_EQ(RecordWord(c.line), c.fillWord);
        const SectionRecord record = SplitRecordLine(c.line);
        EXPECT_EQ(record.word, c.editorWord);
        EXPECT_EQ(record.question, c.editorQuestion);
    }
    EXPECT_EQ(JoinRecordLine("КОТ", "зверь"), "КОТ\t\tзверь");
}

TEST(SectionFilePath, IsTheBaseFolderAndTheSectionName) {
    EXPECT_EQ(SectionFilePath("/opt/verdan/", "Child"), std::filesystem::path("/opt/verdan/Base/Child.bs"));
    // Only the counts are written, since the starts follow from them.
    EXPECT_EQ(FormatBaseHeader(IndexOf({12, 40, 77, 103, 95, 60, 31, 9})), "a12\tb40\tc77\td103\te95\tf60\tg31\th9");
}

}  // namespace
}  // namespace verdan
