// CWnd::WindowProc and the one place that decodes raw messages into the typed
// handlers.
#include "platform/gdi/CDC.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

namespace {

// Turns each raw window message into a call of a typed handler. WindowProc asks OnWndMsg, which
// gives messages from WM_USER up to OnUserMessage and offers the others to the Dispatch functions
// one after another until one returns TRUE; a message that none takes goes to DefWindowProc.
// Handlers without a return value leave the result at the zero WindowProc set. What a child
// control sends its parent is offered to that child's OnChildNotify through ReflectToChild before
// the parent falls back on its own scroll handler or Default().
CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }
// A zero or dead handle becomes a null pointer here, so handlers that take a CWnd* must expect
// null.
CWnd* WndOf(uintptr_t handle) { return CWnd::FromHandle(reinterpret_cast<HWND>(handle)); }
UINT Low(WPARAM w) { return LOWORD(w); }
UINT High(WPARAM w) { return HIWORD(w); }
UINT RepeatOf(LPARAM lParam) { return LOWORD(static_cast<uintptr_t>(lParam)); }
// An lParam of 0x40000001 splits into repeat count 1 and flags 0x4000, so bit 30 of lParam is bit
// 14 for the handler.
UINT KeyFlagsOf(LPARAM lParam) { return HIWORD(static_cast<uintptr_t>(lParam)); }

} // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // OnUserMessage always counts as handling the message, so WindowProc does no default
    // processing afterwards; the base version does it through Default().
    if (message >= WM_USER)
        return (*result = OnUserMessage(message, wParam, lParam)), TRUE;
    // The case labels of the five functions do not overlap, so their order does not change which
    // handler runs.
    return DispatchInput(message, wParam, lParam, result) || DispatchWindowState(message, wParam, lParam, result) ||
           DispatchPaint(message, wParam, lParam, result) || DispatchFocus(message, wParam, lParam, result) ||
           DispatchNotify(message, wParam, lParam, result);
}

BOOL CWnd::DispatchInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The same wParam means key state for client mouse messages, the key or character for keyboard
    // messages and the hit-test code for frame messages.
    const UINT flags = static_cast<UINT>(wParam);
    switch (message) {
    case WM_MOUSEMOVE: OnMouseMove(flags, PointOf(lParam)); break;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, PointOf(lParam)); break;
    case WM_LBUTTONUP: OnLButtonUp(flags, PointOf(lParam)); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, PointOf(lParam)); break;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, PointOf(lParam)); break;
    case WM_RBUTTONUP: OnRButtonUp(flags, PointOf(lParam)); break;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, PointOf(lParam)); break;
    case WM_MBUTTONDOWN: OnMButtonDown(flags, PointOf(lParam)); break;
    case WM_MBUTTONUP: OnMButtonUp(flags, PointOf(lParam)); break;
    case WM_MBUTTONDBLCLK: OnMButtonDblClk(flags, PointOf(lParam)); break;
    // The wheel delta is the high word read as signed: 0xFF88 becomes -120, not 65416.
    case WM_MOUSEWHEEL:
        *result = OnMouseWheel(Low(wParam), static_cast<short>(High(wParam)), PointOf(lParam));
        break;
    case WM_KEYDOWN: OnKeyDown(flags, RepeatOf(lParam), KeyFlagsOf(lParam)); break;
    case WM_KEYUP: OnKeyUp(flags, RepeatOf(lParam), KeyFlagsOf(lParam)); break;
    case WM_CHAR: OnChar(flags, RepeatOf(lParam), KeyFlagsOf(lParam)); break;
    case WM_SYSKEYDOWN: OnSysKeyDown(flags, RepeatOf(lParam), KeyFlagsOf(lParam)); break;
    case WM_SYSKEYUP: OnSysKeyUp(flags, RepeatOf(lParam), KeyFlagsOf(lParam)); break;
    case WM_SYSCHAR: OnSysChar(flags, RepeatOf(lParam), KeyFlagsOf(lParam)); break;
    // The timer id passes whole, not through flags, because a UINT_PTR id can be wider than a
    // UINT.
    case WM_TIMER: OnTimer(wParam); break;
    case WM_SETCURSOR:
        *result = OnSetCursor(WndOf(wParam), LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam)));
        break;
    case WM_MOUSEACTIVATE:
        *result = OnMouseActivate(WndOf(wParam), LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam)));
        break;
    case WM_CONTEXTMENU: OnContextMenu(WndOf(wParam), PointOf(lParam)); break;
    case WM_NCHITTEST: *result = OnNcHitTest(PointOf(lParam)); break;
    case WM_NCLBUTTONDOWN: OnNcLButtonDown(flags, PointOf(lParam)); break;
    case WM_NCLBUTTONUP: OnNcLButtonUp(flags, PointOf(lParam)); break;
    case WM_NCLBUTTONDBLCLK: OnNcLButtonDblClk(flags, PointOf(lParam)); break;
    case WM_NCRBUTTONDOWN: OnNcRButtonDown(flags, PointOf(lParam)); break;
    case WM_NCMOUSEMOVE: OnNcMouseMove(flags, PointOf(lParam)); break;
    case WM_GETDLGCODE: *result = OnGetDlgCode(); break;
    default: return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DispatchWindowState(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_NCCREATE: *result = OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); break;
    case WM_CREATE: *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_NCDESTROY: OnNcDestroy(); break;
    case WM_CLOSE: OnClose(); break;
    // Sizes are read as unsigned words, positions in WM_MOVE as signed ones: the word 0xFFFB is a
    // width of 65531 but an x of -5.
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam))); break;
    case WM_MOVE: OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); break;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); break;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); break;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); break;
    // With wParam FALSE lParam points to a single RECT, so a handler may then touch only rgrc[0]
    // of params. The handler returns nothing, so the message result stays 0.
    case WM_NCCALCSIZE: OnNcCalcSize(static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)); break;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); break;
    case WM_THEMECHANGED: *result = OnThemeChanged(); break;
    case WM_SETTINGCHANGE: OnSettingChange(static_cast<UINT>(wParam), reinterpret_cast<LPCTSTR>(lParam)); break;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); break;
    default: return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DispatchPaint(UINT message, WPARAM wParam, LPARAM, LRESULT* result)
{
    switch (message) {
    case WM_PAINT: OnPaint(); break;
    case WM_NCPAINT: OnNcPaint(); break;
    case WM_ERASEBKGND: *result = OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam))); break;
    default: return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DispatchFocus(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_SETFOCUS: OnSetFocus(WndOf(wParam)); break;
    case WM_KILLFOCUS: OnKillFocus(WndOf(wParam)); break;
    case WM_ACTIVATE: OnActivate(LOWORD(wParam), WndOf(static_cast<uintptr_t>(lParam)), HIWORD(wParam)); break;
    case WM_NCACTIVATE: *result = OnNcActivate(static_cast<BOOL>(wParam)); break;
    case WM_CAPTURECHANGED: OnCaptureChanged(WndOf(static_cast<uintptr_t>(lParam))); break;
    case WM_CANCELMODE: OnCancelMode(); break;
    default: return FALSE;
    }
    return TRUE;
}

BOOL CWnd::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, HWND child, LRESULT* result)
{
    CWnd* c = CWnd::FromHandle(child);
    // A window may get a message that names itself as the sender, as Windows does with
    // WM_CTLCOLORDLG; the test against this keeps it from answering its own message as if it were
    // a child.
    return c && c != this && c->OnChildNotify(message, wParam, lParam, result);
}

// A message listed here returns TRUE even if no override wanted it, because default processing has
// then already run and WindowProc must not run it again.
BOOL CWnd::DispatchNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_COMMAND:
        if (!OnCommand(wParam, lParam))
            *result = Default();
        return TRUE;
    case WM_NOTIFY:
        if (!OnNotify(wParam, lParam, result))
            *result = Default();
        return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        // The bar is the scroll bar control that sent the message (a CScrollBar
        // derives from CWnd alone, so the object address is the same).
        CWnd* bar = WndOf(static_cast<uintptr_t>(lParam));
        // lParam is zero for the window's own bars; bar is then null, reflection is skipped and
        // the handler gets a null bar.
        if (bar && ReflectToChild(message, wParam, lParam, bar->m_hWnd, result))
            return TRUE;
        auto* scroll = reinterpret_cast<CScrollBar*>(bar);
        if (message == WM_HSCROLL)
            OnHScroll(LOWORD(wParam), static_cast<UINT>(HIWORD(wParam)), scroll);
        else
            OnVScroll(LOWORD(wParam), static_cast<UINT>(HIWORD(wParam)), scroll);
        return TRUE;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        if (!ReflectToChild(message, wParam, lParam, reinterpret_cast<HWND>(lParam), result))
            *result = Default();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    LRESULT ignored = 0;
    // A zero lParam means a menu or accelerator command, with no control to ask, so the base
    // returns FALSE and the caller runs Default(). The child's result value is dropped; only
    // handled or not comes back.
    return lParam && ReflectToChild(WM_COMMAND, wParam, lParam, reinterpret_cast<HWND>(lParam), &ignored);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The header of every notification starts with the sender's handle.
    const auto* from = reinterpret_cast<const HWND*>(lParam);
    return from && ReflectToChild(WM_NOTIFY, wParam, lParam, *from, result);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
