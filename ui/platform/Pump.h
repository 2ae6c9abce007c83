#pragma once
// Keeps the window live inside long loops without paying for an event pass
// at every step: pending events are processed at most every ~15 ms.
namespace platform {

void PumpEvents();
void PumpEventsNow();  // at once, e.g. before a pause

}  // namespace platform
