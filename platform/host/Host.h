// Host: the driver that gives the window layer a screen, native windows for its
// top-level windows, input and a clipboard. The window layer calls it; the host
// feeds input back through platform/window/Input.h, the same path for every host.
// Two hosts exist: HeadlessHost (a virtual screen for tests) and SdlHost (real
// windows). When none is installed, a headless host of 1024 x 768 is made.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/window/WindowTypes.h"

struct _cairo_surface;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class Host {
public:
    virtual ~Host() = default;

    virtual CRect ScreenRect() const = 0;
    virtual CRect WorkArea() const = 0;

    // Top-level windows. rect is the window rectangle in screen coordinates.
    virtual void WindowCreated(HWND hwnd, const CRect& rect, DWORD style, DWORD exStyle) = 0;
    virtual void WindowDestroyed(HWND hwnd) = 0;
    virtual void WindowMoved(HWND hwnd, const CRect& rect) = 0;
    virtual void WindowShown(HWND hwnd, bool visible) = 0;
    virtual void WindowTitleChanged(HWND hwnd, const char* title) { (void)hwnd; (void)title; }
    // The window layer activated hwnd: bring it to the front (and give it the keyboard).
    virtual void RaiseWindow(HWND hwnd) { (void)hwnd; }
    // hwnd belongs to owner (a dialog to its frame): kept above it, shown with it.
    virtual void WindowOwned(HWND hwnd, HWND owner) { (void)hwnd; (void)owner; }
    // The window's backing store changed; show it.
    virtual void Present(HWND hwnd, cairo_surface_t* surface) = 0;

    // Turns pending native events into input; returns at once.
    virtual void PumpEvents() = 0;
    // Blocks until a native event may be pending or timeout milliseconds passed
    // (INFINITE: no limit). Returns false when no event can ever arrive.
    virtual bool WaitEvents(DWORD timeout) = 0;

    virtual void SetCursorShape(UINT cursorId) = 0;
    virtual void SetMouseCapture(bool on) = 0;
    virtual void WarpPointer(POINT screen) { (void)screen; }
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual bool GetClipboardText(std::string& text) = 0;

    // No one will ever answer a modal box (a headless run of the program): boxes
    // report their text on stderr instead of waiting for a click.
    virtual bool Unattended() const { return false; }
};

// The installed host (a headless one is created on first use when none is).
Host& GetHost();
// Installs a host; the previous one is destroyed. Install before creating windows.
void InstallHost(std::unique_ptr<Host> host);

} // namespace platform
