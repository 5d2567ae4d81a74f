// ControlState: the per-window state of a control class, found by window handle.
// The class's window procedure makes it on the window's first message and drops it
// on WM_NCDESTROY; a shared pointer keeps it alive while a handler that sent a
// notification (which may destroy the window) is still running.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/window/WindowTypes.h"

namespace platform::ctl {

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

} // namespace platform::ctl
