// TimerTable: the running timers. A due timer yields one WM_TIMER when the queue
// has nothing else; taking it from the queue schedules the next one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/window/WindowTypes.h"

namespace platform::win {

class TimerTable {
public:
    static TimerTable& Get();

    UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
    BOOL Kill(HWND hwnd, UINT_PTR id);
    void KillAll(HWND hwnd);
    // The earliest due timer passing the filter, as a WM_TIMER message.
    std::optional<MSG> Due(HWND filter, bool remove);
    // Milliseconds until the next timer is due (0 when one is due); none without
    // timers.
    std::optional<uint64_t> UntilNext() const;
    // Whether proc is the procedure of the live timer (hwnd, id).
    bool Matches(HWND hwnd, UINT_PTR id, TIMERPROC proc) const;
    void Reset() { m_timers.clear(); }

private:
    struct Timer {
        HWND hwnd;
        UINT_PTR id;
        UINT elapse;
        TIMERPROC proc;
        uint64_t due;
    };
    std::vector<Timer> m_timers;
    UINT_PTR m_nextThreadId = 0x7FFF;
};

} // namespace platform::win
