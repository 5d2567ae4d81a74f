// The free functions on windows: creation, geometry, relations, text and styles.
#include <algorithm>
#include <cstring>

#include "platform/base/Messages.h"
#include "platform/base/SysMetrics.h"
#include "platform/host/Host.h"
#include "platform/window/Dispatch.h"
#include "platform/window/HitTest.h"
#include "platform/window/MessageApi.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowLifecycle.h"
#include "platform/window/WindowTree.h"

using platform::win::Window;
using platform::win::WindowTree;

namespace {

Window* Find(HWND h) { return WindowTree::Get().Find(h); }
// Leaves out the desktop, for calls that make sense only on created windows. The desktop then
// fails just as a dead handle does.
Window* FindReal(HWND h)
{
    Window* w = Find(h);
    return w && !w->isDesktop ? w : nullptr;
}
HWND HandleOf(const Window* w) { return w ? w->hwnd : nullptr; }

} // namespace

HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, HINSTANCE instance, LPVOID param)
{
    // The fields are filled by position, and CREATESTRUCT puts height before width and y before x,
    // the reverse of this function's parameters.
    CREATESTRUCT cs{param, instance, idOrMenu, parent, height, width, y, x, static_cast<LONG>(style),
                    windowName, className, exStyle};
    return platform::win::CreateWindowFor(nullptr, cs);
}

BOOL DestroyWindow(HWND hwnd) { return platform::win::DestroyWindowTree(hwnd); }

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null procedure or a dead window gives 0 without a call.
    return proc && Find(hwnd) ? proc(hwnd, message, wParam, lParam) : 0;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    // SWP_NOZORDER makes the null insertAfter irrelevant, so moving a window changes neither its
    // z-order nor the activation.
    return platform::win::SetWindowPosition(hwnd, nullptr, x, y, width, height,
                                            SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return platform::win::SetWindowPosition(hwnd, insertAfter, x, y, cx, cy, flags);
}

BOOL ShowWindow(HWND hwnd, int command) { return platform::win::ShowWindowAs(hwnd, command); }

BOOL IsWindowVisible(HWND hwnd)
{
    Window* w = Find(hwnd);
    // The desktop counts as visible; for other windows the whole parent chain decides, not just
    // the window's own style.
    return w && (w->isDesktop || platform::win::IsVisibleChain(w));
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Window* w = FindReal(hwnd);
    // Looks at the window's own bit only: a child of a disabled parent still reports enabled.
    return w && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) { return platform::win::EnableWindowAs(hwnd, enable); }

BOOL IsIconic(HWND hwnd)
{
    Window* w = FindReal(hwnd);
    return w && w->minimized;
}

BOOL IsZoomed(HWND hwnd)
{
    Window* w = FindReal(hwnd);
    return w && w->maximized;
}

BOOL BringWindowToTop(HWND hwnd)
{
    // The zero position and size are ignored through the flags. SWP_NOACTIVATE is not passed,
    // unlike in MoveWindow, so activation is not held back.
    return platform::win::SetWindowPosition(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    Window* w = Find(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = platform::win::ClientRectLocal(w);
    return TRUE;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle)
{
    if (!rect)
        return FALSE;
    // The insets depend on whether the window is top-level, which is read from the absence of
    // WS_CHILD.
    const bool topLevel = (style & WS_CHILD) == 0;
    const CRect insets =
        platform::win::DefaultClientInsets(style & ~(WS_VSCROLL | WS_HSCROLL), exStyle, topLevel);
    // The insets are widths per side, not a rectangle, so left and top move outwards by
    // subtraction. With a top inset of 30 and a menu 20 high, a top of 0 becomes -50.
    rect->left -= insets.left;
    rect->top -= insets.top + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    Window* w = Find(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = CRect(platform::win::WindowOriginOnScreen(w), w->rect.Size());
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point)
{
    Window* w = Find(hwnd);
    if (!w || !point)
        return FALSE;
    // With the client origin at (100, 50) on screen, the screen point (130, 70) becomes (30, 20).
    // ClientToScreen adds the same origin and so reverses this exactly.
    CPoint o = platform::win::ClientOriginOnScreen(w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point)
{
    Window* w = Find(hwnd);
    if (!w || !point)
        return FALSE;
    CPoint o = platform::win::ClientOriginOnScreen(w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    // A null handle stands for the desktop, that is, screen coordinates; a non-null dead handle
    // fails instead of falling back to it.
    Window* a = from ? Find(from) : WindowTree::Get().Desktop();
    Window* b = to ? Find(to) : WindowTree::Get().Desktop();
    if (!a || !b || (!points && count))
        return 0;
    CPoint oa = platform::win::ClientOriginOnScreen(a);
    CPoint ob = platform::win::ClientOriginOnScreen(b);
    // One offset serves all points: from a client origin of (100, 50) to one of (40, 20), each
    // point moves by (60, 30).
    const int dx = oa.x - ob.x;
    const int dy = oa.y - ob.y;
    for (UINT i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // Horizontal offset in the low word, vertical in the high word; negative ones must be read
    // back as signed 16-bit values. A result of 0 can mean failure or simply no offset.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

HWND GetParent(HWND hwnd)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return nullptr;
    // A child answers with its parent, a popup with its owner. A window with neither style gives
    // null even when it has an owner; GetWindow with GW_OWNER still finds that one.
    if (w->style & WS_CHILD)
        return w->parent && !w->parent->isDesktop ? w->parent->hwnd : nullptr;
    return (w->style & WS_POPUP) ? HandleOf(w->owner) : nullptr;
}

HWND SetParent(HWND hwnd, HWND parent)
{
    Window* w = FindReal(hwnd);
    Window* p = parent ? Find(parent) : WindowTree::Get().Desktop();
    // Refusing the window itself and its own descendants keeps the tree free of cycles, which the
    // walks up the parent chain need in order to end.
    if (!w || !p || p == w || platform::win::IsDescendant(w, p))
        return nullptr;
    HWND old = w->parent ? w->parent->hwnd : nullptr;
    const bool visible = (w->style & WS_VISIBLE) != 0;
    // A visible window is hidden under its old parent and shown under the new one, so both steps
    // run against the right place in the tree. SW_SHOWNA brings it back without activating it.
    if (visible)
        ShowWindow(hwnd, SW_HIDE);
    platform::win::Unlink(w);
    platform::win::LinkTop(p, w);
    if (visible)
        ShowWindow(hwnd, SW_SHOWNA);
    return old;
}

HWND GetAncestor(HWND hwnd, UINT relation)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return nullptr;
    switch (relation) {
    case GA_PARENT:
        // The plain tree link, so a top-level window gives the desktop here, where GetParent gives
        // its owner or null.
        return HandleOf(w->parent);
    case GA_ROOT:
        return HandleOf(platform::win::TopLevelOf(w));
    case GA_ROOTOWNER: {
        Window* r = platform::win::TopLevelOf(w);
        // Follows owners to the end: a dialog owned by a dialog owned by a frame gives the frame.
        while (r && r->owner)
            r = r->owner;
        return HandleOf(r);
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND hwnd, UINT relation)
{
    Window* w = Find(hwnd);
    if (!w)
        return nullptr;
    // Child and owner queries come before the parent check, so they also work on a window that has
    // no parent; the sibling queries below need one.
    if (relation == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front()->hwnd;
    if (relation == GW_OWNER)
        return HandleOf(w->owner);
    if (!w->parent)
        return nullptr;
    // Children are kept topmost first, so GW_HWNDNEXT moves down the z-order and GW_HWNDPREV up.
    // Both give null at the ends of the list.
    const auto& list = w->parent->children;
    auto it = std::find(list.begin(), list.end(), w);
    switch (relation) {
    case GW_HWNDFIRST: return list.front()->hwnd;
    case GW_HWNDLAST: return list.back()->hwnd;
    case GW_HWNDNEXT: return it + 1 != list.end() ? (*(it + 1))->hwnd : nullptr;
    case GW_HWNDPREV: return it != list.begin() ? (*(it - 1))->hwnd : nullptr;
    default: return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    Window* w = hwnd ? Find(hwnd) : WindowTree::Get().Desktop();
    return w && !w->children.empty() ? w->children.front()->hwnd : nullptr;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    Window* p = FindReal(parent);
    Window* w = FindReal(hwnd);
    if (!p || !w)
        return FALSE;
    // The walk climbs only through WS_CHILD windows and stops at the first top-level one, so
    // neither an owner nor the desktop counts as a parent here.
    for (Window* cur = w; cur && (cur->style & WS_CHILD); cur = cur->parent) {
        if (cur->parent == p)
            return TRUE;
    }
    return FALSE;
}

HWND GetDlgItem(HWND parent, int id)
{
    Window* p = Find(parent);
    if (!p)
        return nullptr;
    // Searches direct children only, topmost first; with duplicate ids the one higher in the
    // z-order wins.
    for (Window* c : p->children) {
        if ((c->style & WS_CHILD) && c->id == static_cast<UINT>(id))
            return c->hwnd;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = FindReal(hwnd);
    // Top-level windows give 0, since their id field is not filled from the creation call.
    return w && (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

HWND WindowFromPoint(POINT point)
{
    int hit = HTNOWHERE;
    // The hit code is required by the call but not used; only the window found matters.
    return HandleOf(platform::win::HitTestScreen(point, hit));
}

HWND ChildWindowFromPoint(HWND parent, POINT point)
{
    Window* p = Find(parent);
    return p ? HandleOf(platform::win::ChildAt(p, point, false, false)) : nullptr;
}

HWND GetDesktopWindow() { return WindowTree::Get().Desktop()->hwnd; }

LONG GetWindowLong(HWND hwnd, int index)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_ID: return static_cast<LONG>(w->id);
    case GWL_USERDATA: return w->userData;
    default: return 0;
    }
}

namespace {

// Changes one style word around a pair of messages. The STYLESTRUCT goes out by pointer, so a
// WM_STYLECHANGING handler can edit styleNew before it is stored.
LONG ChangeStyle(HWND hwnd, Window* w, int index, DWORD value)
{
    DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
    STYLESTRUCT ss{field, value};
    if (index == GWL_STYLE) {
        // Visibility and the disabled state change through their own calls.
        ss.styleNew = (value & ~(WS_VISIBLE | WS_DISABLED)) | (field & (WS_VISIBLE | WS_DISABLED));
    }
    platform::win::Deliver(w, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    // The handler may have destroyed the window, which would leave the first reference dangling;
    // record and field are therefore fetched afresh.
    if (!(w = Find(hwnd)))
        return 0;
    DWORD& target = index == GWL_STYLE ? w->style : w->exStyle;
    const DWORD old = target;
    // Stores the struct's value rather than the argument, to honour what the handler changed.
    target = ss.styleNew;
    platform::win::Deliver(w, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    return static_cast<LONG>(old);
}

} // namespace

LONG SetWindowLong(HWND hwnd, int index, LONG value)
{
    Window* w = FindReal(hwnd);
    if (!w)
        return 0;
    // Read before the switch so that the plain fields can return their former value; style changes
    // return the one ChangeStyle reads after its first message.
    LONG old = GetWindowLong(hwnd, index);
    switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
        return ChangeStyle(hwnd, w, index, static_cast<DWORD>(value));
    case GWL_ID: w->id = static_cast<UINT>(value); return old;
    case GWL_USERDATA: w->userData = value; return old;
    default: return 0;
    }
}

BOOL SetWindowText(HWND hwnd, LPCTSTR text)
{
    // Text travels by message, so a control can keep it in its own way. Null text is sent as an
    // empty string, and a zero answer from the window reports FALSE.
    return FindReal(hwnd) && SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPTSTR buffer, int size)
{
    // The size must be positive before it is cast to WPARAM, where a negative one would turn into
    // a huge buffer length.
    if (!FindReal(hwnd) || !buffer || size <= 0)
        return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd)
{
    return FindReal(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}
