#include "core/DeferredSignals.h"

#include <csignal>

namespace verdan {
namespace {

volatile std::sig_atomic_t arrived[DeferredTerminationSignals::kSignals.size()];

extern "C" void RememberSignal(int signal) {
    for (size_t i = 0; i < DeferredTerminationSignals::kSignals.size(); ++i)
        if (DeferredTerminationSignals::kSignals[i] == signal) arrived[i] = 1;
}

bool IsIgnored(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

}  // namespace

DeferredTerminationSignals::DeferredTerminationSignals() {
    struct sigaction remember {};
    remember.sa_handler = RememberSignal;
    remember.sa_flags = SA_RESTART;  // the commit's own system calls go on undisturbed
    sigfillset(&remember.sa_mask);
    for (size_t i = 0; i < kSignals.size(); ++i) {
        if (::sigaction(kSignals[i], nullptr, &previous_[i]) != 0 || IsIgnored(previous_[i])) continue;
        replaced_[i] = ::sigaction(kSignals[i], &remember, nullptr) == 0;
    }
}

DeferredTerminationSignals::~DeferredTerminationSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (replaced_[i]) ::sigaction(kSignals[i], &previous_[i], nullptr);
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (replaced_[i] && arrived[i]) {
            arrived[i] = 0;
            std::raise(kSignals[i]);
        }
}

}  // namespace verdan
