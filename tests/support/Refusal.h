#pragma once
// The message of the UserError an action throws; empty when it throws none.
#include <functional>
#include <string>

#include "core/Errors.h"

namespace verdan::test {

inline std::string RefusalOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const UserError& e) {
        return e.what();
    }
    return {};
}

}  // namespace verdan::test
