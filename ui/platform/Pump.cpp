#include "ui/platform/Pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace platform {
namespace {
constexpr qint64 kSliceMs = 15;

QElapsedTimer& Clock() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock;
}
}  // namespace

void PumpEvents() {
    if (Clock().elapsed() < kSliceMs) return;
    PumpEventsNow();
}

void PumpEventsNow() {
    QCoreApplication::processEvents();
    Clock().restart();
}

}  // namespace platform
