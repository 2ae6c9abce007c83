/*
 * Checks that ErrorMessage returns a UserError's text unchanged, maps std::bad_alloc to a fixed
 * sentence and prefixes the text of std::out_of_range.
 */
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <new>

namespace verdan {
namespace {

TEST(ErrorMessage, GivesTheRussianTextOfEveryKindOfError) {
    EXPECT_EQ(ErrorMessage(UserError("Файл не найден.")), "Файл не найден.");
    EXPECT_EQ(ErrorMessage(std::bad_alloc()), "Недостаточно памяти для выполнения команды.");
    EXPECT_EQ(ErrorMessage(std::out_of_range("vector")), "Команда прервана из-за ошибки:\rvector");
}

}  // namespace
}  // namespace verdan
