#include "ui/platform/CommandGuard.h"

#include <exception>
#include <new>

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
    } catch (const verdan::UserError& e) {
        ShowError(FromUtf8(e.what()));
    } catch (const std::bad_alloc&) {
        ShowError(QStringLiteral("Недостаточно памяти для выполнения команды."));
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Команда прервана из-за ошибки:\r") + FromUtf8(e.what()));
    }
}

BusyScope::BusyScope() { ++g_busy; }
BusyScope::~BusyScope() { --g_busy; }
bool IsBusy() { return g_busy > 0; }

}  // namespace platform
