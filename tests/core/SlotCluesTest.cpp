#include "core/SlotClues.h"

#include <gtest/gtest.h>

#include "core/TemplateFile.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;

// 1 starts across and down, 2 down, 3 across (the 4 × 4 of the project tests).
constexpr std::string_view kFourByFour = "4\r\n2434\t1\t34\t1\t\r\n1\t0\t1\t0\t\r\n24\t1\t4\t1\t\r\n1\t0\t1\t0\t";

Grid FourByFour() {
    Grid grid;
    ParseTemplate(kFourByFour, "four.shab", grid);
    return grid;
}

std::vector<std::string> Lines(std::initializer_list<const char*> utf8) {
    std::vector<std::string> lines;
    for (const char* l : utf8) lines.push_back(Cp(l));
    return lines;
}

TEST(SlotClues, EachSlotTakesTheQuestionOfItsNumberFromItsBlock) {
    const auto lines = Lines(
        {"ПО ГОРИЗОНТАЛИ:", "1. *Животное*", "3. *???*", "", "", "ПО ВЕРТИКАЛИ:", "1. *Вид*", "2. *Окно в *стене*"});
    const SlotClues clues = CluesOfSlots(FourByFour(), lines);
    ASSERT_EQ(clues.across.size(), 2u);
    ASSERT_EQ(clues.down.size(), 2u);
    EXPECT_EQ(clues.across[0].number, 1);
    EXPECT_EQ(clues.across[0].question, Cp("Животное"));
    EXPECT_EQ(clues.across[1].number, 3);
    EXPECT_EQ(clues.across[1].question, "???");
    EXPECT_EQ(clues.down[0].question, Cp("Вид"));
    EXPECT_EQ(CountSlotsWithoutWord(clues), 1);
    EXPECT_EQ(clues.down[1].number, 2);
    EXPECT_EQ(clues.down[1].question, Cp("Окно в стене*"));
}

TEST(SlotClues, AListThatDoesNotFitTheGridIsRefused) {
    const auto missingDown =
        Lines({"ПО ГОРИЗОНТАЛИ:", "1. *Животное*", "3. *Река*", "", "", "ПО ВЕРТИКАЛИ:", "1. *Вид*"});
    EXPECT_EQ(test::RefusalOf([&] { CluesOfSlots(FourByFour(), missingDown); }),
              "В списке вопросов нет вопроса 2 по вертикали.\rСписок вопросов не подходит к сетке кроссворда.");
    const auto defOnly = Lines({"ПО ГОРИЗОНТАЛИ:", "", "", "ПО ВЕРТИКАЛИ:"});
    EXPECT_EQ(test::RefusalOf([&] { CluesOfSlots(FourByFour(), defOnly); }),
              "Строка списка вопросов «» не начинается с номера вопроса.");
}

}  // namespace
}  // namespace verdan
