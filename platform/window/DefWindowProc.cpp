// The platform's default processing of window messages.
#include <algorithm>
#include <cstring>

#include "platform/base/Messages.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/gdi/CDC.h"
#include "platform/host/Host.h"
#include "platform/window/Dispatch.h"
#include "platform/window/MessageApi.h"
#include "platform/window/Painting.h"
#include "platform/window/StandardScrollBars.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowLifecycle.h"
#include "platform/window/WindowTree.h"

using platform::win::Window;
using platform::win::WindowTree;

namespace {

// Gives windows their default behaviour: text, client area, hit testing, frame and background
// painting, cursor, colours for controls and closing. DefWindowProc finds the Window record for
// the handle and picks the processing by message; unknown handles and the desktop get 0.
// NcCalcSize and NcPaint both start from DefaultClientInsets, so the space taken from the client
// and the decision to paint a frame depend on the same styles. Some defaults send further
// messages: a position change leads to WM_SIZE and WM_MOVE, SC_CLOSE to WM_CLOSE, and cursor,
// wheel and context-menu messages of a child go to its parent.
LRESULT TextMessage(Window* w, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        w->text = reinterpret_cast<LPCTSTR>(lParam);
        // The host shows a top-level title; a child's caption is painted by this code, so it is
        // only marked for a later frame paint.
        if (w->IsTopLevel())
            platform::GetHost().WindowTitleChanged(w->hwnd, w->text);
        else if ((w->style & WS_CAPTION) == WS_CAPTION)
            w->ncPaint = true;   // the caption shows the text
        return TRUE;
    }
    if (message == WM_GETTEXTLENGTH)
        return w->text.GetLength();
    auto* buffer = reinterpret_cast<LPTSTR>(lParam);
    const int size = static_cast<int>(wParam);
    if (!buffer || size <= 0)
        return 0;
    // The terminator needs one place of the buffer: size 5 with the text "Window" copies 4
    // characters, "Wind", and returns 4.
    const int n = std::min(size - 1, w->text.GetLength());
    std::memcpy(buffer, w->text.GetString(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

LRESULT NcCalcSize(Window* w, WPARAM wParam, LPARAM lParam)
{
    RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    if (!r)
        return 0;
    CRect insets = platform::win::DefaultClientInsets(w->style, w->exStyle, w->IsTopLevel());
    r->left += insets.left;
    r->top += insets.top;
    // left and top move first, so the clamp uses the new values: a span of 10 to 13 with insets of
    // 2 gives left 12 and right 12, an empty width instead of a negative one.
    r->right = std::max(r->left, r->right - insets.right);
    r->bottom = std::max(r->top, r->bottom - insets.bottom);
    return 0;
}

LRESULT NcHitTest(Window* w, LPARAM lParam)
{
    CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    CPoint o = platform::win::WindowOriginOnScreen(w);
    if (!CRect(o, w->rect.Size()).PtInRect(p))
        return HTNOWHERE;
    // client is kept relative to the window's corner, so it is shifted to the screen before the
    // test; the bars are tested in window coordinates instead.
    CRect client = w->client;
    client.OffsetRect(o);
    if (client.PtInRect(p))
        return HTCLIENT;
    const int bar = platform::win::HitTestBars(w, POINT{p.x - o.x, p.y - o.y});
    return bar ? bar : HTBORDER;
}

// The outer frame: a raised face for sizing and dialog frames, a line for a border.
// Returns the rectangle inside it.
CRect PaintOuterFrame(const Window* w, CDC& dc)
{
    CRect r(0, 0, w->rect.Width(), w->rect.Height());
    if (w->IsTopLevel() && ((w->style & WS_CAPTION) == WS_CAPTION || (w->style & WS_THICKFRAME)))
        return r;   // the host draws it
    // WS_CAPTION includes the WS_DLGFRAME and WS_BORDER bits, so a child with a caption takes this
    // branch, and the WS_BORDER branch serves only windows without a dialog or sizing frame.
    if ((w->style & WS_THICKFRAME) || (w->style & WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME)) {
        const int width = GetSystemMetrics((w->style & WS_THICKFRAME) ? SM_CXFRAME : SM_CXDLGFRAME);
        CRect outer = r;
        dc.Draw3dRect(outer, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
        for (int i = 1; i < width; ++i) {
            outer.DeflateRect(1, 1);
            dc.Draw3dRect(outer, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
        }
        CRect edge = r;
        dc.DrawEdge(edge, EDGE_RAISED, BF_RECT);
        r.DeflateRect(width, width);
    } else if (w->style & WS_BORDER) {
        dc.Draw3dRect(r, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        r.DeflateRect(1, 1);
    }
    return r;
}

// A child window's caption: its text on the caption colour, active while the
// focus is inside it.
void PaintChildCaption(const Window* w, CDC& dc, CRect& inside)
{
    if (w->IsTopLevel() || (w->style & WS_CAPTION) != WS_CAPTION)
        return;
    CRect caption(inside.left, inside.top, inside.right, inside.top + GetSystemMetrics(SM_CYCAPTION));
    HWND focus = GetFocus();
    // IsChild does not count the window itself, hence the separate comparison.
    const bool active = focus && (focus == w->hwnd || IsChild(w->hwnd, focus));
    dc.FillSolidRect(caption, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    CRect text = caption;
    text.DeflateRect(4, 0);
    dc.DrawText(w->text, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    // The caller draws the client edge from the remaining rectangle, which has to start below the
    // caption.
    inside.top = caption.bottom;
}

// The frame, a sunken edge for a client edge, and the window's own scroll bars.
void NcPaint(Window* w)
{
    CRect insets = platform::win::DefaultClientInsets(w->style, w->exStyle, w->IsTopLevel());
    if (insets.IsRectNull())
        return;
    platform::win::ScopedWindowDC scoped(w, platform::win::DCKind::Window, nullptr);
    CDC* dc = CDC::FromHandle(scoped.Handle());
    if (!dc)
        return;
    CRect inside = PaintOuterFrame(w, *dc);
    PaintChildCaption(w, *dc, inside);
    if (w->exStyle & WS_EX_CLIENTEDGE)
        dc->DrawEdge(inside, EDGE_SUNKEN, BF_RECT);
    platform::win::PaintBars(w, *dc);
}

LRESULT EraseBackground(Window* w, WPARAM wParam)
{
    HBRUSH brush = w->cls ? w->cls->wc.hbrBackground : nullptr;
    CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (!brush || !dc)
        return 0;
    CRect client = platform::win::ClientRectLocal(w);
    const uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    // A small value is no brush handle but a system colour index plus one: COLOR_WINDOW, 5, is
    // stored as 6 and the subtraction gives 5 back.
    if (value <= static_cast<uintptr_t>(COLOR_COUNT))
        dc->FillSolidRect(client, GetSysColor(static_cast<int>(value) - 1));
    else
        ::FillRect(dc->GetSafeHdc(), client, brush);
    return 1;
}

// Set-cursor: the parent may decide first; then the class cursor in the client
// area, the arrow elsewhere.
LRESULT SetCursorDefault(Window* w, WPARAM wParam, LPARAM lParam)
{
    // A parent that also uses default processing asks its own parent first, so the question climbs
    // the chain. wParam still names the original window, so the parents' defaults return FALSE
    // below without setting a cursor.
    if ((w->style & WS_CHILD) && w->parent && !w->parent->isDesktop) {
        if (platform::win::Deliver(w->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
    }
    const int hit = static_cast<short>(LOWORD(static_cast<uintptr_t>(lParam)));
    // Asked on behalf of a child: only a parent's own decision counts.
    if (reinterpret_cast<HWND>(wParam) != w->hwnd)
        return FALSE;
    if (hit == HTCLIENT) {
        if (w->cls && w->cls->wc.hCursor) {
            ::SetCursor(w->cls->wc.hCursor);
            return TRUE;
        }
        return FALSE;
    }
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return FALSE;
}

LRESULT ToParent(Window* w, UINT message, WPARAM wParam, LPARAM lParam, LRESULT otherwise)
{
    // A window without WS_CHILD, such as a popup, does not pass the message on even if it has a
    // parent.
    if ((w->style & WS_CHILD) && w->parent && !w->parent->isDesktop)
        return platform::win::Deliver(w->parent, message, wParam, lParam);
    return otherwise;
}

UINT SizeKind(const Window* w)
{
    // Minimized is tested first, so it wins when both flags are set.
    if (w->minimized)
        return SIZE_MINIMIZED;
    return w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

LRESULT PositionChanged(HWND hwnd, LPARAM lParam)
{
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    if (!pos)
        return 0;
    Window* w = WindowTree::Get().Find(hwnd);
    if (w && !(pos->flags & SWP_NOSIZE))
        platform::win::Deliver(w, WM_SIZE, SizeKind(w),
                               MAKELPARAM(static_cast<WORD>(w->client.Width()), static_cast<WORD>(w->client.Height())));
    // A WM_SIZE handler may destroy the window, so the record is looked up again rather than used
    // from before.
    w = WindowTree::Get().Find(hwnd);
    // WM_MOVE carries the corner of the client area, not of the window: rect.left 100 with
    // client.left 4 gives 104.
    if (w && !(pos->flags & SWP_NOMOVE))
        platform::win::Deliver(w, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left),
                                                         static_cast<WORD>(w->rect.top + w->client.top)));
    return 0;
}

// The plus one keeps colour index 0 from becoming a null brush; EraseBackground takes it off
// again.
HBRUSH SysBrush(int index) { return reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(index + 1)); }

LRESULT ControlColour(UINT message, WPARAM wParam)
{
    CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    const bool windowLike = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    if (dc) {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->SetBkColor(GetSysColor(windowLike ? COLOR_WINDOW : COLOR_BTNFACE));
    }
    return reinterpret_cast<LRESULT>(SysBrush(windowLike ? COLOR_WINDOW : COLOR_BTNFACE));
}

} // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = WindowTree::Get().Find(hwnd);
    if (!w || w->isDesktop)
        return 0;
    switch (message) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // The name may be a small integer in place of a string pointer, which must not be read as
        // text.
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
            w->text = cs->lpszName;
            // A top-level window made with a caption shows it from the start.
            if (w->IsTopLevel() && !w->text.IsEmpty())
                platform::GetHost().WindowTitleChanged(w->hwnd, w->text);
        }
        return TRUE;
    }
    case WM_NCCALCSIZE: return NcCalcSize(w, wParam, lParam);
    case WM_NCHITTEST: return NcHitTest(w, lParam);
    case WM_NCPAINT: NcPaint(w); return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTVSCROLL || wParam == HTHSCROLL)
            platform::win::TrackBarPress(hwnd, static_cast<int>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    // BeginPaint and EndPaint clear the update region even though nothing is drawn here; otherwise
    // the window would be asked to paint again and again.
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (BeginPaint(hwnd, &ps))
            EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return EraseBackground(w, wParam);
    case WM_SETREDRAW:
        // Off: the window stops painting and taking invalidations; on: it resumes
        // (the caller repaints it).
        if (wParam)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
        return 0;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return TextMessage(w, message, wParam, lParam);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND:
        // The low four bits are for the system's use, so 0xF063 still counts as SC_CLOSE, 0xF060.
        // Sending WM_CLOSE lets an OnClose override refuse.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            return SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SETCURSOR: return SetCursorDefault(w, wParam, lParam);
    case WM_MOUSEACTIVATE: {
        LRESULT r = ToParent(w, message, wParam, lParam, 0);
        // A parent's answer of 0 counts as no decision and becomes MA_ACTIVATE, as it does for a
        // window without a parent.
        return r ? r : MA_ACTIVATE;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU: return ToParent(w, message, wParam, lParam, 0);
    case WM_ACTIVATE:
        // A window activated while minimized does not take the focus.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            SetFocus(hwnd);
        return 0;
    case WM_WINDOWPOSCHANGED: return PositionChanged(hwnd, lParam);
    case WM_GETMINMAXINFO:
    case WM_GETDLGCODE: return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return ControlColour(message, wParam);
    default: return 0;
    }
}
