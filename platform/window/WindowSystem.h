// Whole-system services of the window layer: starting over (tests) and counters
// the tests read.
#pragma once

#include "platform/base/Types.h"

namespace platform {

// Destroys every window and clears the queue, timers, focus, capture, key state
// and pointer, as after a fresh start. The installed host stays.
void ResetWindowSystem();
// How often MessageBeep sounded (the hosts make no sound).
int BeepCount();
// The screen size the desktop window reports; the hosts set it.
void SetScreenSize(int width, int height);

} // namespace platform
