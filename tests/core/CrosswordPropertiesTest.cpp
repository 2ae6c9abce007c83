// The title, author and copyright kept beside a project.
#include <gtest/gtest.h>

#include "core/CrosswordProperties.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

TEST(CrosswordPropertiesFile, ComesBackAsWrittenWithLineBreaksAsBlanks) {
    // The title contains " = " on purpose: only the first "=" of a line separates key from value.
    const CrosswordProperties p{"Кроссворд = недели", "И. Петров", "© 2027\r\nИ. Петров"};
    const std::string text = FormatProperties(p);
    // Each line-break character becomes one blank, so "\r\n" leaves two. A raw break would end the
    // value early and turn the rest into a line of its own.
    EXPECT_EQ(text, "title=Кроссворд = недели\r\nauthor=И. Петров\r\ncopyright=© 2027  И. Петров\r\n");
    EXPECT_EQ(ParseProperties(text), (CrosswordProperties{p.title, p.author, "© 2027  И. Петров"}));
}

TEST(CrosswordPropertiesFile, SkipsWhatItDoesNotKnowAndTakesAByteOrderMarkAndLoneLineFeeds) {
    // The second line has no "=" and the third has an unknown key; both are passed over without an
    // error, and the last line needs no line end.
    EXPECT_EQ(ParseProperties("\xEF\xBB\xBFtitle=Т\nколонка\nsize=12\nauthor=А"), (CrosswordProperties{"Т", "А", ""}));
}

TEST(CrosswordPropertiesFile, AProjectWithoutOneOrWithoutATitleIsTitledByItsTemplate) {
    test::TempDir dir;
    EXPECT_EQ(ReadProjectProperties(dir.path(), "Шаблон"), (CrosswordProperties{"Шаблон", "", ""}));
    // An empty title counts as a missing one and gives way to the template's name, while the
    // author from the same file is kept.
    dir.Write(kPropertiesFileName, "title=\r\nauthor=А\r\n");
    EXPECT_EQ(ReadProjectProperties(dir.path(), "Шаблон"), (CrosswordProperties{"Шаблон", "А", ""}));
    dir.Write(kPropertiesFileName, "title=Своё\r\n");
    EXPECT_EQ(ReadProjectProperties(dir.path(), "Шаблон").title, "Своё");
}

}  // namespace
}  // namespace verdan
