/*
 * Checks the conversion between UTF-8 and Windows-1251 in both directions, including what is
 * reported when a character or byte can't be converted.
 */
#include <gtest/gtest.h>

#include "core/Cp1251.h"

namespace verdan {
namespace {

TEST(Cp1251, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // All 256 values are tried, control bytes and zero included, so no byte may be lost or merged
    // with another.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const auto back = Utf8ToCp1251(Cp1251ToUtf8(all));
    EXPECT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, all);
}

TEST(Cp1251, RussianLettersMapToTheirCodes) {
    const auto e = Utf8ToCp1251("АЯаяЁё№ «»");
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.bytes, std::string("\xC0\xDF\xE0\xFF\xA8\xB8\xB9\x20\xAB\xBB"));
    EXPECT_EQ(Cp1251ToUtf8("\xC6\xC7\xD8\xD9\xDC\xDE\xDF"), "ЖЗШЩЬЮЯ");
}

TEST(Cp1251, CharactersOutsideTheCodePageAreReported) {
    const auto e = Utf8ToCp1251("Ω-€-日");
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.unmappable, (std::vector<char32_t>{U'Ω', U'日'}));
    // Each unmappable character leaves one "?" in its place, while the euro sign has a code and is
    // kept.
    EXPECT_EQ(e.bytes, "?-\x88-?");
}

TEST(Cp1251, MalformedUtf8IsReportedNotDropped) {
    // The literal is split because "\xFFb" would be read as one longer hex escape. \xFF can't
    // occur in UTF-8, and \xD0 is a lead byte whose second byte is missing at the end of the text.
    const auto e =
        Utf8ToCp1251(std::string("a\xFF"
                                 "b\xD0",
                                 4));
    EXPECT_EQ(e.unmappable.size(), 2u);
    EXPECT_EQ(e.bytes, "a?b?");
}

}  // namespace
}  // namespace verdan
