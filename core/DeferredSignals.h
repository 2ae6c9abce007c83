#pragma once
// Holds back the signals that end a program from outside (SIGHUP, SIGINT,
// SIGTERM) for a few steps that must not be cut in two. A signal that
// arrives meanwhile is raised again, with the program's own handling, when
// the object goes. The handlers are process-wide, so the other threads of
// the program cannot take the signal in the meantime either.
#include <signal.h>

#include <array>

namespace verdan {

class DeferredTerminationSignals {
public:
    DeferredTerminationSignals();
    ~DeferredTerminationSignals();
    DeferredTerminationSignals(const DeferredTerminationSignals&) = delete;
    DeferredTerminationSignals& operator=(const DeferredTerminationSignals&) = delete;

    static constexpr std::array<int, 3> kSignals = {SIGHUP, SIGINT, SIGTERM};

private:
    std::array<struct sigaction, kSignals.size()> previous_{};
    std::array<bool, kSignals.size()> replaced_{};
};

}  // namespace verdan
