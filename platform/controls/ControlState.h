// ControlState: the per-window state of a control class, found by window handle.
// The class's window procedure makes it on the window's first message and drops it
// on WM_NCDESTROY; a shared pointer keeps it alive while a handler that sent a
// notification (which may destroy the window) is still running.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/base/Messages.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowTypes.h"

namespace platform::ctl {

// Defined with the tooltip machinery.
void StartToolTipPolling();

template <class State>
class ControlState {
public:
    static std::shared_ptr<State> For(HWND hwnd)
    {
        auto& map = Map();
        auto it = map.find(hwnd);
        if (it != map.end())
            return it->second;
        auto state = std::make_shared<State>(hwnd);
        map.emplace(hwnd, state);
        return state;
    }
    static std::shared_ptr<State> Find(HWND hwnd)
    {
        auto it = Map().find(hwnd);
        return it == Map().end() ? nullptr : it->second;
    }
    static void Drop(HWND hwnd) { Map().erase(hwnd); }

private:
    static std::unordered_map<HWND, std::shared_ptr<State>>& Map()
    {
        static std::unordered_map<HWND, std::shared_ptr<State>> map;
        return map;
    }
};

// Sends a control's WM_COMMAND notification to its parent.
inline void NotifyParent(HWND control, UINT code)
{
    HWND parent = ::GetParent(control);
    if (!parent)
        return;
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(control)), static_cast<WORD>(code));
    ::SendMessage(parent, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(control));
}

// The window procedure of a control class: every message for a window of the
// class goes to its state's Handle, which keeps the state alive while it runs.
template <class State>
LRESULT ControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {   // the state goes with the window
        ControlState<State>::Drop(hwnd);
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCCREATE)      // tooltips work once controls exist
        StartToolTipPolling();
    std::shared_ptr<State> state = ControlState<State>::For(hwnd);
    return state->Handle(message, wParam, lParam);
}

} // namespace platform::ctl
