// The shipped sections must be exactly what build-sections.sh makes of their
// sources today: no hand edits, no stale file, no list line dropped.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/TempDir.h"

namespace verdan::import {
namespace {

const std::filesystem::path kSourceDir = VERDAN_SOURCE_DIR;

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST(ShippedSources, SectionsAreWhatTheirSourcesBuild) {
    constexpr const char* kDictionary = "/usr/share/hunspell/ru_RU.dic";
    if (!std::filesystem::exists(kDictionary)) GTEST_SKIP() << kDictionary << " is not installed (scripts/deps.sh)";
    test::TempDir out;
    const std::string command = Quoted(kSourceDir / "tools/section-import/build-sections.sh") + " " +
                                Quoted(SECTION_IMPORT_EXE) + " " + Quoted(out.path()) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "a source has bad lines; run " << command;
    int compared = 0;
    for (const auto& built : std::filesystem::directory_iterator(out.path())) {
        const auto shipped = kSourceDir / "data/Base" / built.path().filename();
        EXPECT_TRUE(test::ReadBytes(shipped) == test::ReadBytes(built.path()))
            << shipped << " differs from its sources: run tools/section-import/build-sections.sh";
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace verdan::import
