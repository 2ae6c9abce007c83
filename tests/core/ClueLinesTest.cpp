/*
 * Checks the helpers that read and edit a finished clue list, whose lines look like "12.
 * *question*". ClueList builds a synthetic list, and FindClueLine searches one numbered block of
 * it by inclusive line bounds, relying on ClueLineNumber to read each number. The question tests
 * cover taking the text between the stars and putting another in its place.
 */
#include <gtest/gtest.h>

#include "core/ClueLines.h"
#include "core/Errors.h"

namespace verdan {
namespace {

TEST(ClueLineNumber, IsTheIntegerBeforeTheFirstDot) {
    // What stands before the dot must be a whole integer: "1a" gives no number, while "3", with no
    // dot, is read to its end.
    EXPECT_EQ(ClueLineNumber("12. *Река*"), 12);
    EXPECT_EQ(ClueLineNumber("7. *???*"), 7);
    EXPECT_EQ(ClueLineNumber("3"), 3);
    EXPECT_EQ(ClueLineNumber("По горизонтали:"), std::nullopt);
    EXPECT_EQ(ClueLineNumber(". *x*"), std::nullopt);
    EXPECT_EQ(ClueLineNumber("1a. *x*"), std::nullopt);
}

std::vector<std::string> ClueList(const std::vector<int>& horizontal, const std::vector<int>& vertical) {
    std::vector<std::string> lines{"head"};
    for (int n : horizontal) lines.push_back(std::to_string(n) + ". *h*");
    // These three lines separate the blocks, so with h horizontal clues the verticals start at
    // index h + 4.
    lines.insert(lines.end(), {"", "between", ""});
    for (int n : vertical) lines.push_back(std::to_string(n) + ". *v*");
    return lines;
}

TEST(FindClueLine, FindsEachNumberOfABlockAndZeroForAMissingOne) {
    const auto lines = ClueList({1, 3, 9, 10, 12}, {2, 4});
    const int h = 5;
    for (int i = 1; i <= h; ++i) EXPECT_EQ(FindClueLine(lines, 1, h, *ClueLineNumber(lines[i])), i);
    EXPECT_EQ(FindClueLine(lines, h + 4, static_cast<int>(lines.size()) - 1, 4), h + 5);
    // 0 can mean "not found" because index 0 holds the heading and never a clue.
    EXPECT_EQ(FindClueLine(lines, 1, h, 2), 0);
    EXPECT_EQ(FindClueLine(lines, 1, 0, 1), 0);             // an empty block
    EXPECT_EQ(FindClueLine(lines, h + 4, 1000, 4), h + 5);  // the end is clipped to the list
}

TEST(FindClueLine, ReachesLinesBeyondAByteInAListOf254Slots) {
    std::vector<int> horizontal, vertical;
    for (int n = 1; n <= 127; ++n) horizontal.push_back(n);
    for (int n = 1; n <= 127; ++n) vertical.push_back(n);
    const auto lines = ClueList(horizontal, vertical);
    // 1 heading + 127 horizontals + 3 separators + 127 verticals = 258 lines, so the verticals
    // occupy 131 to 257 and the last index exceeds 255.
    ASSERT_EQ(lines.size(), 258u);
    EXPECT_EQ(FindClueLine(lines, 131, 257, 127), 257);
    EXPECT_EQ(FindClueLine(lines, 131, 257, 1), 131);
}

TEST(FindClueLine, RefusesALineWithoutNumberInTheRange) {
    const auto lines = ClueList({1, 2, 3}, {});
    EXPECT_THROW(FindClueLine(lines, 1, 5, 5), UserError);
}

TEST(ClueQuestion, TakesTheTextBetweenTheStars) {
    EXPECT_EQ(ClueQuestion("5. *Река в Сибири*"), "Река в Сибири");
    EXPECT_EQ(ClueQuestion("5. *???*"), "???");
    EXPECT_EQ(ClueQuestion("5. **"), "");
    EXPECT_EQ(ClueQuestion("no stars"), "no stars");
}

TEST(ReplaceClueQuestion, KeepsTheNumberAndTheClosingStar) {
    EXPECT_EQ(ReplaceClueQuestion("5. *old*", "new text"), "5. *new text*");
    EXPECT_EQ(ReplaceClueQuestion("12. *???*", "???"), NoWordClueLine(12));
    EXPECT_EQ(ReplaceClueQuestion("12. *x*", ""), "12. **");
    EXPECT_EQ(NoWordClueLine(12), "12. *???*");
}

}  // namespace
}  // namespace verdan
