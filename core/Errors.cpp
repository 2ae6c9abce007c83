#include "core/Errors.h"

#include <new>

namespace verdan {

std::string ErrorMessage(const std::exception& error) {
    if (dynamic_cast<const UserError*>(&error)) return error.what();
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "Недостаточно памяти для выполнения команды.";
    return std::string("Команда прервана из-за ошибки:\r") + error.what();
}

}  // namespace verdan
