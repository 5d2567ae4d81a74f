// The window layer's record of one window (internal to platform/window and the
// hosts). Child rectangles are in the parent's client coordinates; top-level
// windows are children of the desktop record, whose client area is the screen.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/window/Region.h"
#include "platform/window/WindowTypes.h"

class CWnd;

struct _cairo_surface;
typedef struct _cairo_surface cairo_surface_t;

namespace platform::win {

struct WindowClass {
    CString name;
    WNDCLASS wc{};
    ATOM atom = 0;
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const;
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct Window {
    HWND hwnd = nullptr;
    CWnd* wnd = nullptr;
    std::unique_ptr<CWnd> ownedWnd;     // for windows made without a class-library object
    const WindowClass* cls = nullptr;
    Window* parent = nullptr;           // the desktop for top-level windows
    Window* owner = nullptr;            // pop-ups and owned windows
    std::vector<Window*> children;      // z-order, topmost first

    CRect rect;                         // window rectangle, parent client coordinates
    CRect client;                       // client rectangle, relative to the window's corner
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    LONG userData = 0;
    HMENU menu = nullptr;
    CString text;

    Region update;                      // client coordinates
    bool erase = false;
    bool ncPaint = false;
    bool validatedInPaint = false;

    int busy = 0;                       // handlers of this window running now
    bool destroying = false;
    bool dead = false;
    bool minimized = false;
    bool maximized = false;
    CRect restoreRect;
    bool isDesktop = false;

    // The window's own scroll bars (WS_HSCROLL / WS_VSCROLL), indexed by SB_HORZ/SB_VERT.
    SCROLLINFO scroll[2] = {{sizeof(SCROLLINFO), 0, 0, 100, 0, 0, 0}, {sizeof(SCROLLINFO), 0, 0, 100, 0, 0, 0}};

    SurfacePtr surface;                 // backing store of a top-level window
    bool dirty = false;

    bool IsTopLevel() const { return parent && parent->isDesktop; }
    // The children as they are now, for walks whose messages may create or destroy
    // windows (each handle is looked up again before use).
    std::vector<HWND> ChildHandles() const
    {
        std::vector<HWND> kids;
        for (const Window* c : children)
            kids.push_back(c->hwnd);
        return kids;
    }
};

} // namespace platform::win
