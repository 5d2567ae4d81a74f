/*
 * Keeps the timers in one list and produces WM_TIMER messages when asked, by comparing due times
 * with the clock. Set adds or replaces an entry, Due picks the one to report and schedules its
 * next tick, and UntilNext tells how long a caller may wait. A timer is identified by its window
 * and id together.
 */
#include "platform/window/TimerTable.h"

#include <algorithm>

#include "platform/base/Messages.h"
#include "platform/base/Time.h"
#include "platform/window/MessageApi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

// Never deleted, so it can still be used while other static objects are being destroyed.
TimerTable& TimerTable::Get()
{
    static auto* table = new TimerTable;   // lives until the process ends
    return *table;
}

UINT_PTR TimerTable::Set(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (hwnd && !WindowTree::Get().Find(hwnd))
        return 0;
    // Without a window there is nobody to receive the message, so a callback is required.
    if (!hwnd && !proc)
        return 0;
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    // For a timer without a window, an unknown id is replaced by a new one; the caller needs the
    // returned id to kill it.
    if (!hwnd && it == m_timers.end())
        id = ++m_nextThreadId;
    // Setting an existing timer again restarts its wait from now.
    const uint64_t due = platform::ClockMilliseconds() + elapse;
    if (it != m_timers.end())
        *it = Timer{hwnd, id, elapse, proc, due};
    else
        m_timers.push_back(Timer{hwnd, id, elapse, proc, due});
    // Zero means failure, so a window timer with id 0 reports 1. It is still stored, and must be
    // killed, under id 0.
    return id != 0 ? id : 1;
}

BOOL TimerTable::Kill(HWND hwnd, UINT_PTR id)
{
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == m_timers.end())
        return FALSE;
    m_timers.erase(it);
    return TRUE;
}

void TimerTable::KillAll(HWND hwnd)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                   m_timers.end());
}

std::optional<MSG> TimerTable::Due(HWND filter, bool remove)
{
    const uint64_t now = platform::ClockMilliseconds();
    Timer* best = nullptr;
    for (Timer& t : m_timers) {
        if (t.due > now || !MatchesWindow(t.hwnd, filter))
            continue;
        // The longest overdue timer goes first, so one with a short interval can't starve the
        // others.
        if (!best || t.due < best->due)
            best = &t;
    }
    if (!best)
        return std::nullopt;
    MSG msg{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), static_cast<DWORD>(now), {0, 0}};
    // The next tick counts from now, so missed ticks collapse into one: an interval of 50 due at
    // 1000 but fetched at 1180 is next due at 1230. A mere peek leaves the timer due.
    if (remove)
        best->due = now + best->elapse;
    return msg;
}

// No value means there are no timers; zero means one is already due. The comparison also keeps the
// unsigned subtraction from wrapping.
std::optional<uint64_t> TimerTable::UntilNext() const
{
    if (m_timers.empty())
        return std::nullopt;
    const uint64_t now = platform::ClockMilliseconds();
    uint64_t best = UINT64_MAX;
    for (const Timer& t : m_timers)
        best = std::min(best, t.due > now ? t.due - now : 0);
    return best;
}

// The callback must match too, so a timer that was killed or given another callback no longer
// does.
bool TimerTable::Matches(HWND hwnd, UINT_PTR id, TIMERPROC proc) const
{
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return t.hwnd == hwnd && t.id == id && t.proc == proc; });
}

} // namespace platform::win

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    return platform::win::TimerTable::Get().Set(hwnd, id, elapse, proc);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) { return platform::win::TimerTable::Get().Kill(hwnd, id); }
