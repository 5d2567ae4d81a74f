// Time: GetTickCount and Sleep over one process clock. The clock runs in real time,
// or, for deterministic tests, manually: it then stands still until advanced, and
// Sleep advances it instead of waiting.
#pragma once

#include "platform/base/Types.h"

// Milliseconds since the clock started (wraps after 49.7 days, as on the platform).
DWORD GetTickCount();
void Sleep(DWORD milliseconds);

namespace platform {

// Switches the manual clock on or off; switching keeps the current reading.
void SetManualClock(bool manual);
bool IsManualClock();
// Advances the manual clock (ignored in real time).
void AdvanceClock(DWORD milliseconds);
// Milliseconds as a 64-bit count that does not wrap.
uint64_t ClockMilliseconds();

} // namespace platform
