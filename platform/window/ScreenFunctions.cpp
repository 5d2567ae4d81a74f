// Monitors, the work area, the beep, the clipboard, broadcasts, the system colour
#include "platform/base/Messages.h"
// change hook and starting over.
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/host/Host.h"
#include "platform/window/Dispatch.h"
#include "platform/window/FocusState.h"
#include "platform/window/KeyboardState.h"
#include "platform/window/LoopState.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/PointerState.h"
#include "platform/window/TimerTable.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"
#include "platform/window/WindowTree.h"

using platform::win::Window;
using platform::win::WindowTree;

namespace {

// The one monitor the hosts show.
HMONITOR Primary() { return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(1)); }

// Raised by MessageBeep, read through BeepCount and zeroed by ResetWindowSystem; no sound is made
// here.
int g_beeps = 0;

} // namespace

// A point off the screen still gets the primary monitor, unless the caller passes
// MONITOR_DEFAULTTONULL.
HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    if (CRect(platform::GetHost().ScreenRect()).PtInRect(point) || flags != MONITOR_DEFAULTTONULL)
        return Primary();
    return nullptr;
}

// A window whose rectangle can't be read is treated like one that lies off the screen: null with
// MONITOR_DEFAULTTONULL, otherwise the primary monitor.
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags)
{
    RECT r;
    if (!GetWindowRect(hwnd, &r))
        return flags == MONITOR_DEFAULTTONULL ? nullptr : Primary();
    CRect screen = platform::GetHost().ScreenRect();
    if ((screen & CRect(r)).IsRectEmpty() && flags == MONITOR_DEFAULTTONULL)
        return nullptr;
    return Primary();
}

BOOL GetMonitorInfo(HMONITOR monitor, LPMONITORINFO info)
{
    // The caller must set cbSize first. A larger structure is accepted, but just the MONITORINFO
    // fields are filled in.
    if (monitor != Primary() || !info || info->cbSize < sizeof(MONITORINFO))
        return FALSE;
    info->rcMonitor = platform::GetHost().ScreenRect();
    info->rcWork = platform::GetHost().WorkArea();
    info->dwFlags = MONITORINFOF_PRIMARY;
    return TRUE;
}

// Answers SPI_GETWORKAREA alone; other actions return FALSE and leave data untouched.
BOOL SystemParametersInfo(UINT action, UINT, LPVOID data, UINT)
{
    if (action != SPI_GETWORKAREA || !data)
        return FALSE;
    *static_cast<RECT*>(data) = platform::GetHost().WorkArea();
    return TRUE;
}

BOOL MessageBeep(UINT)
{
    ++g_beeps;
    return TRUE;
}

namespace platform {

int BeepCount() { return g_beeps; }

BOOL SetClipboardText(const CString& text) { return GetHost().SetClipboardText(text.str()) ? TRUE : FALSE; }

BOOL GetClipboardText(CString& text)
{
    std::string s;
    // On failure the caller's text keeps its old value.
    if (!GetHost().GetClipboardText(s))
        return FALSE;
    text = CString(s);
    return TRUE;
}

void BroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handles are collected before anything is delivered, because a handler may create or
    // destroy windows and so change the tree during the walk. Windows created by a handler don't
    // get this message.
    std::vector<HWND> all;
    WindowTree::Get().ForEach([&](Window* w) { all.push_back(w->hwnd); });
    for (HWND h : all)
        win::DeliverTo(h, message, wParam, lParam);
}

void SetScreenSize(int width, int height)
{
    // The metrics are stored before the tree is told, so code that runs during the tree's resize
    // already reads the new size.
    SetSystemMetric(SM_CXSCREEN, width);
    SetSystemMetric(SM_CYSCREEN, height);
    WindowTree::Get().SetScreenSize(width, height);
}

void ResetWindowSystem()
{
    // DestroyWindow takes windows out of the desktop's child list, so the loop that destroys them
    // runs over a copy of the handles.
    std::vector<HWND> tops;
    for (Window* w : WindowTree::Get().Desktop()->children)
        tops.push_back(w->hwnd);
    for (HWND h : tops)
        DestroyWindow(h);
    // The shared state is reset after the windows are gone. Handlers that run during destruction
    // can still post messages or start timers, and resetting earlier would let those leak into the
    // next start.
    win::FocusState::Get().Reset();
    win::MessageQueue::Get().Reset();
    win::TimerTable::Get().Reset();
    win::KeyboardState::Get().Reset();
    win::ResetInput();
    win::ResetMessageLoop();
    g_beeps = 0;
}

} // namespace platform

namespace platform::win {

namespace {

// System colour changes reach every window, top-level windows first and then
// their descendants, as a frame forwards the message to its children.
void BroadcastSysColorChange() { platform::BroadcastMessage(WM_SYSCOLORCHANGE, 0, 0); }

// The constructor does the registration, so the static local in InstallSysColorHook installs the
// hook on the first call and later calls do nothing.
struct HookInstaller {
    HookInstaller() { platform::SetSysColorChangeHook(&BroadcastSysColorChange); }
};

} // namespace

void InstallSysColorHook()
{
    static HookInstaller installer;
}

} // namespace platform::win
