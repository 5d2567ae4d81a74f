/*
 * Serves tick counts and sleeping from one clock: the steady clock measured from static
 * initialisation, or a counter moved by hand. g_manual chooses the source for every reader.
 */
#include "platform/base/Time.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point g_start = Clock::now();
bool g_manual = false;
uint64_t g_manualNow = 0;

uint64_t RealMilliseconds()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - g_start).count());
}

} // namespace

DWORD GetTickCount() { return static_cast<DWORD>(platform::ClockMilliseconds()); }

void Sleep(DWORD milliseconds)
{
    if (g_manual) {
        g_manualNow += milliseconds;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace platform {

uint64_t ClockMilliseconds() { return g_manual ? g_manualNow : RealMilliseconds(); }

void SetManualClock(bool manual)
{
    // Without this return, a second call with true would reseed the counter and lose whatever
    // Sleep and AdvanceClock had added.
    if (manual == g_manual)
        return;
    if (manual)
        g_manualNow = RealMilliseconds();
    g_manual = manual;
}

bool IsManualClock() { return g_manual; }

void AdvanceClock(DWORD milliseconds)
{
    if (g_manual)
        g_manualNow += milliseconds;
}

} // namespace platform
