/*
 * Checks the filters that decide which characters may enter an answer or a question, one key at a
 * time and for pasted text. A key filter returns the character to enter, possibly raised to a
 * capital, or an empty optional when the key is swallowed.
 */
#include <gtest/gtest.h>

#include "core/KeyFilters.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;

TEST(FilterAnswerKey, PassesCapitalsRaisesSmallLettersSwallowsTheRest) {
    struct Case {
        std::string key;      // UTF-8 of one character
        std::string entered;  // empty = swallowed
    } cases[] = {
        {"А", "А"}, {"Я", "Я"}, {"Ж", "Ж"}, {"ж", "Ж"}, {"а", "А"}, {"я", "Я"}, {"G", "G"},
        {"O", "O"}, {"S", "S"}, {"g", ""},  {"o", ""},  {"A", ""},  {"Z", ""},  {"Ё", ""},
        {"ё", ""},  {"5", ""},  {" ", ""},  {"?", ""},  {"\t", ""}, {"№", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto entered = FilterAnswerKey(Cp(c.key)[0]);
        // value() throws on an empty optional, so a key swallowed by mistake also fails the test.
        if (c.entered.empty())
            EXPECT_FALSE(entered.has_value());
        else
            EXPECT_EQ(std::string(1, entered.value()), Cp(c.entered));
    }
    // Backspace passes as a key so that editing works, yet the paste filters below drop it.
    EXPECT_EQ(FilterAnswerKey(kBackspace), kBackspace);
}

TEST(FilterQuestionKey, SwallowsWhatWouldBreakARecordOrClueLine) {
    for (char key : {'\t', '\r', '\n', '?', '*'}) EXPECT_FALSE(FilterQuestionKey(key).has_value()) << int(key);
    for (const char* key : {"а", "Я", "ё", "1", " ", ".", ",", "!", "-", "(", "\b"})
        EXPECT_EQ(FilterQuestionKey(Cp(key)[0]), Cp(key)[0]) << key;
}

TEST(FilterPastedText, KeepsOnlyWhatCouldBeTyped) {
    EXPECT_EQ(FilterAnswerText(Cp("жёлудь GOs 12\tКот\b")), Cp("ЖЛУДЬGOКОТ"));
    // Pasted text differs from typing here: a tab or a line end becomes a blank instead of
    // vanishing, and CR LF together give one blank. The question mark and asterisks are dropped.
    EXPECT_EQ(FilterQuestionText(Cp("Кто\tэто?\r\nЗвезда *Сириус*\b")), Cp("Кто это Звезда Сириус"));
    // A lone LF or CR also gives a blank, and blanks are not merged, so the two final LFs leave
    // two.
    EXPECT_EQ(FilterQuestionText(Cp("Река\nв\rСибири\n\n")), Cp("Река в Сибири  "));
    EXPECT_EQ(FilterAnswerText(""), "");
}

}  // namespace
}  // namespace verdan
