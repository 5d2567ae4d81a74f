// Moving a document window by its caption and sizing it by its borders.
#include <algorithm>

#include "platform/base/SysMetrics.h"
#include "platform/base/VirtualKeys.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowStyles.h"

namespace {

// Whether a message of the move ends it: a release of the left button, whether
// it arrived for the frame (queued with the press, before the capture) or for
// the client, a move that says the button is up, or a key.
bool EndsTracking(const MSG& msg)
{
    switch (msg.message) {
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CANCELMODE: return true;
    case WM_MOUSEMOVE: return !(msg.wParam & MK_LBUTTON);
    default: return false;
    }
}

bool MovesLeft(UINT hit) { return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT; }
bool MovesRight(UINT hit) { return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT; }
bool MovesTop(UINT hit) { return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT; }
bool MovesBottom(UINT hit) { return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT; }

// The smallest a document window is sized to: its caption with the boxes and
// the frame, and a row of client.
CSize MinimumSize()
{
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    return CSize(6 * caption + 2 * frame, 2 * caption + 2 * frame);
}

// origin moved (caption) or with the edges hit moved by the pointer's offset.
CRect TrackedRect(const CRect& origin, UINT hit, CSize offset)
{
    CRect r = origin;
    if (hit == HTCAPTION) {
        r.OffsetRect(offset.cx, offset.cy);
        return r;
    }
    const CSize least = MinimumSize();
    if (MovesLeft(hit))
        r.left = std::min(origin.left + offset.cx, origin.right - least.cx);
    if (MovesRight(hit))
        r.right = std::max(origin.right + offset.cx, origin.left + least.cx);
    if (MovesTop(hit))
        r.top = std::min(origin.top + offset.cy, origin.bottom - least.cy);
    if (MovesBottom(hit))
        r.bottom = std::max(origin.bottom + offset.cy, origin.top + least.cy);
    return r;
}

LPCTSTR SizingCursor(UINT hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
    default: return nullptr;
    }
}

} // namespace

UINT CMDIChildWnd::BorderHit(CPoint local) const
{
    if (m_zoomed || m_iconic)
        return 0;
    CRect window;
    GetWindowRect(&window);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    // The corners reach along the edges as far as a caption is high.
    const int corner = GetSystemMetrics(SM_CYCAPTION);
    const int w = window.Width();
    const int h = window.Height();
    if (local.x < 0 || local.y < 0 || local.x >= w || local.y >= h)
        return 0;
    const bool onLeft = local.x < frame;
    const bool onRight = local.x >= w - frame;
    const bool onTop = local.y < frame;
    const bool onBottom = local.y >= h - frame;
    if (!onLeft && !onRight && !onTop && !onBottom)
        return 0;
    const bool left = onLeft || ((onTop || onBottom) && local.x < corner);
    const bool right = onRight || ((onTop || onBottom) && local.x >= w - corner);
    const bool top = onTop || ((onLeft || onRight) && local.y < corner);
    const bool bottom = onBottom || ((onLeft || onRight) && local.y >= h - corner);
    if (top)
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom)
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : HTRIGHT;
}

BOOL CMDIChildWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (LPCTSTR cursor = SizingCursor(hitTest); cursor && !m_zoomed && !m_iconic) {
        ::SetCursor(::LoadCursor(nullptr, cursor));
        return TRUE;
    }
    return CFrameWnd::OnSetCursor(wnd, hitTest, message);
}

void CMDIChildWnd::TrackFrame(UINT hit, CPoint start)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    CRect origin;
    GetWindowRect(&origin);
    parent->ScreenToClient(&origin);
    HWND self = m_hWnd;
    LPCTSTR cursor = SizingCursor(hit);
    SetCapture();
    MSG msg;
    while (::IsWindow(self) && ::GetCapture() == self) {
        if (cursor)
            ::SetCursor(::LoadCursor(nullptr, cursor));
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        const bool move = msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE;
        if (move || msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP)
            MoveWindow(TrackedRect(origin, hit, CSize(msg.pt.x - start.x, msg.pt.y - start.y)));
        if (EndsTracking(msg) || !(::GetKeyState(VK_LBUTTON) & 0x8000))
            break;
        if (!move)
            ::DispatchMessage(&msg);
    }
    if (::IsWindow(self) && ::GetCapture() == self)
        ::ReleaseCapture();
}
