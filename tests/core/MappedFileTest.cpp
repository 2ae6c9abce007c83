// A mapped file that another program cuts short: reading goes on (zeros in
// place of the lost pages) and the readers refuse it; a SIGBUS that has
// nothing to do with a mapping still ends the program.
#include "core/MappedFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/WordBase.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::TempDir;

constexpr size_t kPages = 8;

// Every byte read, the lost ones too.
size_t SumOfBytes(std::string_view text) {
    size_t sum = 0;
    for (const char c : text) sum += static_cast<unsigned char>(c);
    return sum;
}

TEST(MappedFile, AFileCutShortWhileMappedReadsAsZerosAndIsTruncated) {
    TempDir dir;
    const long page = sysconf(_SC_PAGESIZE);
    const auto file = dir.Write("big.bs", std::string(kPages * static_cast<size_t>(page), 'x'));
    const InputFile in = InputFile::Open(file, FileLimits{}.sectionFile);
    const auto mapped = MappedFile::Map(in);
    ASSERT_TRUE(mapped);
    EXPECT_FALSE(mapped->Truncated());
    std::filesystem::resize_file(file, static_cast<size_t>(page) + 10);
    // The first page and ten bytes stay; the rest reads as zeros, without SIGBUS.
    EXPECT_EQ(SumOfBytes(mapped->Text()), (static_cast<size_t>(page) + 10) * 'x');
    EXPECT_TRUE(mapped->Truncated());
}

TEST(MappedFile, ASectionCutShortAfterReadingIsRefusedNamingItsFile) {
    TempDir dir;
    std::string text = "3\r\na0\tb3\tc0\td0\te0\tf0\tg0\th0\r\n\r\n";
    for (int i = 0; i < 3; ++i) text += "\xCA\xCE\xD2\t\t" + std::string(20000, 'q') + "\r\n";
    const auto file = dir.Write("Cut.bs", text);
    const SectionFile section = ReadSectionFile(file);
    section.CheckTextKept("во время заполнения");
    std::filesystem::resize_file(file, 100);
    // The first record begins before the cut; the last lies wholly behind it.
    EXPECT_EQ(RecordWord(section.records[0]), "\xCA\xCE\xD2");
    EXPECT_EQ(section.records[2], std::string(section.records[2].size(), '\0'));
    const std::string error = test::RefusalOf([&] { section.CheckTextKept("во время заполнения"); });
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("во время заполнения"), std::string::npos) << error;
}

TEST(MappedFile, AnEmptyFileIsNotMapped) {
    TempDir dir;
    const auto file = dir.Write("empty", "");
    EXPECT_FALSE(MappedFile::Map(InputFile::Open(file, FileLimits{}.sectionFile)));
}

TEST(MappedFileDeathTest, ABusErrorOutsideEveryMappingStillEndsTheProgram) {
    TempDir dir;
    const auto file = dir.Write("kept", std::string(4096, 'x'));
    const auto mapped = MappedFile::Map(InputFile::Open(file, FileLimits{}.sectionFile));  // the handler is in place
    ASSERT_TRUE(mapped);
    EXPECT_DEATH(raise(SIGBUS), "");
}

}  // namespace
}  // namespace verdan
