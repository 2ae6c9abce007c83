#include "ui/platform/CommandGuard.h"

#include <exception>

#include "core/Errors.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Text.h"

namespace platform {
namespace {
int g_busy = 0;
}

void RunGuarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowError(FromUtf8(verdan::ErrorMessage(e)));
    }
}

BusyScope::BusyScope() { ++g_busy; }
BusyScope::~BusyScope() { --g_busy; }
bool IsBusy() { return g_busy > 0; }

}  // namespace platform
