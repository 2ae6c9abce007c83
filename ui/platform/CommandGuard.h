#pragma once
// Every command runs inside RunGuarded: an error it raises is shown as a
// Russian error box and the command ends where it stood, as the program's
// own error report. The busy flag keeps commands that clear or rebuild the
// grid from starting while a long loop processes events.
#include <QAction>
#include <functional>

namespace platform {

void RunGuarded(const std::function<void()>& command);

// Connects an action to a guarded command.
template <typename F>
void OnTriggered(QAction* action, QObject* context, F command) {
    QObject::connect(action, &QAction::triggered, context, [command] { RunGuarded(command); });
}

class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

bool IsBusy();

}  // namespace platform
