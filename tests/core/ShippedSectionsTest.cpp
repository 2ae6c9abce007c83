// Every section file shipped in data/Base must be one the section editor
// could have written: exact format, groups by length, sorted, no repeats,
// only letters the answer field takes, questions the question field takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Cp1251.h"
#include "core/KeyFilters.h"
#include "core/TextFile.h"
#include "core/WordBase.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

const std::filesystem::path kShippedBase =
    std::filesystem::path(VERDAN_TEST_DATA).parent_path().parent_path() / "data/Base";

bool IsAnswerText(std::string_view word) { return !word.empty() && FilterAnswerText(word) == word; }

bool IsQuestionText(std::string_view question) {
    const bool control =
        std::any_of(question.begin(), question.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
    return !question.empty() && !control && FilterQuestionText(question) == question;
}

bool InCodeOrder(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

void ExpectCleanSection(const std::filesystem::path& file) {
    const SectionFile section = ReadSectionFile(file);
    ASSERT_FALSE(section.records.empty());
    for (int length = kMinWord; length <= kMaxWord; ++length) {
        const auto [start, count] = BaseIndexAt(section.BaseIndex, length);
        std::string previous;
        for (int i = start; i < start + count; ++i) {
            const std::string_view line = section.records[i];
            const SectionRecord record = SplitRecordLine(line);
            EXPECT_EQ(JoinRecordLine(record.word, record.question), line) << i;
            EXPECT_EQ(static_cast<int>(record.word.size()), length) << Cp1251ToUtf8(line);
            EXPECT_TRUE(IsAnswerText(record.word)) << Cp1251ToUtf8(line);
            EXPECT_TRUE(IsQuestionText(record.question)) << Cp1251ToUtf8(line);
            if (i > start) {
                EXPECT_TRUE(InCodeOrder(previous, record.word)) << Cp1251ToUtf8(previous + " / " + record.word);
            }
            previous = record.word;
        }
    }
    // Written again, the section is the same bytes: no line beyond N, CR LF,
    // no final line end.
    test::TempDir dir;
    WriteSectionFile(dir / "again.bs", section);
    EXPECT_EQ(test::ReadBytes(dir / "again.bs"), ReadFileBytes(file));
}

TEST(ShippedSections, EverySectionReadsCleanly) {
    for (const auto& info : kSections) {
        const auto file = kShippedBase / (std::string(info.name) + ".bs");
        SCOPED_TRACE(file.string());
        ExpectCleanSection(file);
    }
}

}  // namespace
}  // namespace verdan
