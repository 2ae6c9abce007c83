/*
 * Checks the path helpers: shortening a path for display, recognising the template extension and
 * rebuilding a path from command line arguments. They work on the text of the path, so none of the
 * files named here has to exist.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Paths.h"

namespace verdan {
namespace {

struct ShortenCase {
    const char* path;
    const char* shown;
};

TEST(ShortenPath, KeepsTwoSegmentsWithEitherSeparator) {
    const ShortenCase cases[] = {
        {R"(C:\Games\Puzzles\Templates\a.shab)", R"(C:\Games\...\a.shab)"},
        {R"(C:\Puzzles\a.shab)", R"(C:\Puzzles\a.shab)"},
        {R"(C:\A\B\a.shab)", R"(C:\A\...\a.shab)"},
        {R"(a.shab)", R"(a.shab)"},
        {R"(C:\A\B\)", R"(C:\A\...\)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ShortenPath(c.path, '\\'), c.shown);
        // The same table again with slashes, so the result depends on the separator passed in and
        // not on the platform.
        std::string slashed = c.path, shown = c.shown;
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        std::replace(shown.begin(), shown.end(), '\\', '/');
        EXPECT_EQ(ShortenPath(slashed, '/'), shown);
    }
}

TEST(ShortenPath, CountsOnlyTheGivenSeparator) {
    // An absolute path's first segment is the empty one before the root.
    EXPECT_EQ(ShortenPath("/home/user/Шаблоны/кросс.shab"), "/home/.../кросс.shab");
    // A backslash is an ordinary character in a Linux file name.
    EXPECT_EQ(ShortenPath(R"(/tmp/a\b\c\d.shab)", '/'), R"(/tmp/a\b\c\d.shab)");
}

TEST(HasTemplateExtension, ComparesTheLastExtensionCaseSensitively) {
    EXPECT_TRUE(HasTemplateExtension("/t/a.shab"));
    EXPECT_TRUE(HasTemplateExtension("/t/a.b.shab"));
    // std::filesystem's extension() is empty for a name that is nothing but .shab, yet such a name
    // counts here.
    EXPECT_TRUE(HasTemplateExtension("/t/.shab"));
    EXPECT_FALSE(HasTemplateExtension("/t/A.SHAB"));
    EXPECT_FALSE(HasTemplateExtension("/t/a.Shab"));
    EXPECT_FALSE(HasTemplateExtension("/t/a.shab.txt"));
    EXPECT_FALSE(HasTemplateExtension("/t/a.shabx"));
    // A dot in a folder's name does not count.
    EXPECT_FALSE(HasTemplateExtension("/t.shab/a"));
    EXPECT_FALSE(HasTemplateExtension("/t/shab"));
    EXPECT_FALSE(HasTemplateExtension(""));
}

TEST(JoinCommandLineArguments, PutsBlanksBackBetweenTheParts) {
    EXPECT_EQ(JoinCommandLineArguments({}), std::filesystem::path());
    EXPECT_EQ(JoinCommandLineArguments({"/t/a.shab"}), std::filesystem::path("/t/a.shab"));
    EXPECT_EQ(JoinCommandLineArguments({R"(C:\My)", R"(Docs\t.shab)"}), std::filesystem::path(R"(C:\My Docs\t.shab)"));
    // One blank goes in at each join, so an empty argument between two others yields two blanks.
    EXPECT_EQ(JoinCommandLineArguments({"/home/u/My", "", "Docs/t.shab"}),
              std::filesystem::path("/home/u/My  Docs/t.shab"));
}

}  // namespace
}  // namespace verdan
