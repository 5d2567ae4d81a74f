// The maximised document window's icon and buttons on the menu bar.
#include "platform/controls/CMenuBarCtrl.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/gdi/CDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowStyles.h"

namespace {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;
constexpr int kIconSide = 16;
constexpr int kMargin = 2;

// Indexed by button number, so the order must follow kChildMinimize, kChildRestore and
// kChildClose.
constexpr UINT kCommands[CMenuBarCtrl::kChildButtons] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};

// A frame with a second line under its top edge, which reads as a small window's title bar.
void DrawOutline(CDC& dc, CRect r, COLORREF ink)
{
    dc.Draw3dRect(r, ink, ink);
    dc.FillSolidRect(r.left, r.top + 1, r.Width(), 1, ink);
}

void DrawGlyph(CDC& dc, int button, CRect r)
{
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    // Leaves 8 by 8 pixels of a 16 by 14 button for the glyph.
    r.DeflateRect(4, 3);
    switch (button) {
    case CMenuBarCtrl::kChildMinimize: dc.FillSolidRect(r.left, r.bottom - 2, r.Width() - 2, 2, ink); break;
    case CMenuBarCtrl::kChildRestore:
        // Two overlapping windows: the one behind up and right.
        DrawOutline(dc, CRect(r.left + 3, r.top, r.right, r.bottom - 3), ink);
        // Covers the part of the rear window that the front one hides, so it must come between the
        // two outlines.
        dc.FillSolidRect(CRect(r.left, r.top + 3, r.right - 3, r.bottom), GetSysColor(COLOR_BTNFACE));
        DrawOutline(dc, CRect(r.left, r.top + 3, r.right - 3, r.bottom), ink);
        break;
    default:
        // Draws the Close cross row by row with two strokes 2 pixels wide. At 8 by 8, x equals k,
        // and the strokes meet in row 3. The inner max avoids dividing by zero for a glyph one row
        // high.
        for (int k = 0; k < r.Height(); ++k) {
            const int x = k * (r.Width() - 1) / std::max(r.Height() - 1, 1);
            dc.FillSolidRect(r.left + x, r.top + k, 2, 1, ink);
            dc.FillSolidRect(r.right - 2 - x, r.top + k, 2, 1, ink);
        }
        break;
    }
}

// A sheet with a title band: the document window's icon.
void DrawDocumentIcon(CDC& dc, CRect r)
{
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    r.DeflateRect(2, 1);
    dc.FillSolidRect(r, GetSysColor(COLOR_WINDOW));
    dc.Draw3dRect(r, ink, ink);
    dc.FillSolidRect(r.left + 1, r.top + 1, r.Width() - 2, 3, GetSysColor(COLOR_ACTIVECAPTION));
    // Lines of text on the sheet: the 14 pixel height left of a 16 pixel icon has room for two, at
    // 6 and 9.
    for (int y = r.top + 6; y < r.bottom - 2; y += 3)
        dc.FillSolidRect(r.left + 3, y, r.Width() - 6, 1, GetSysColor(COLOR_GRAYTEXT));
}

} // namespace

// Shows the controls for child, or removes them when it is null. The pressed mark is dropped
// because it belonged to the previous window.
void CMenuBarCtrl::SetChildControls(HWND child)
{
    if (m_child == child)
        return;
    m_child = child;
    m_pressed = -1;
    Layout();
    Invalidate();
}

// Empty without a child window, so hit tests on it fail without a check of their own.
CRect CMenuBarCtrl::ChildIconRect() const
{
    if (!m_child)
        return CRect();
    return CRect(kMargin, kMargin, kMargin + kIconSide, kMargin + kIconSide);
}

// Places the buttons from the right edge of the current client area. At a width of 400, Close
// spans 382 to 398, Restore 364 to 380 and Minimize 348 to 364.
CRect CMenuBarCtrl::ChildButtonRect(int button) const
{
    if (!m_child || button < 0 || button >= kChildButtons || !m_hWnd)
        return CRect();
    CRect client;
    GetClientRect(&client);
    // Close stands apart from the other two.
    int right = client.right - kMargin;
    if (button != kChildClose)
        right -= kButtonWidth + kMargin + (kChildRestore - button) * kButtonWidth;
    const int top = kMargin + 1;
    return CRect(right - kButtonWidth, top, right, top + kButtonHeight);
}

int CMenuBarCtrl::ChildButtonAt(CPoint point) const
{
    for (int b = 0; b < kChildButtons; ++b)
        if (ChildButtonRect(b).PtInRect(point))
            return b;
    return -1;
}

// Returns true when the press belonged to these controls, including one on the icon, which does
// nothing by itself. A press on a button runs its own message loop until the outcome is known.
bool CMenuBarCtrl::PressChildButton(CPoint point)
{
    const int button = ChildButtonAt(point);
    if (button < 0)
        return ChildIconRect().PtInRect(point) != FALSE;
    // The button shows pressed while the pointer is on it, until the left button
    // is released anywhere (the release may have been queued with the press).
    HWND self = m_hWnd;
    CPoint at = point;
    bool cancelled = false;
    m_pressed = button;
    Invalidate(FALSE);
    UpdateWindow();
    SetCapture();
    MSG msg;
    // Messages dispatched below can destroy the window or move the capture, so both are tested
    // again before waiting for the next one.
    while (::IsWindow(self) && ::GetCapture() == self) {
        // GetMessage returns 0 for WM_QUIT. It is posted again so that the outer message loop ends
        // too.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            cancelled = true;
            break;
        }
        const UINT m = msg.message;
        if (m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE || m == WM_LBUTTONUP || m == WM_NCLBUTTONUP) {
            // msg.pt is in screen coordinates for client and non-client messages alike, so one
            // conversion serves both.
            at = msg.pt;
            ScreenToClient(&at);
            const int shown = ChildButtonAt(at) == button ? button : -1;
            if (shown != m_pressed) {
                m_pressed = shown;
                Invalidate(FALSE);
                UpdateWindow();
            }
        }
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN || m == WM_CANCELMODE) {
            cancelled = true;
            break;
        }
        // The key state also ends the loop when the button is already up but no release message
        // came through here.
        if (m == WM_LBUTTONUP || m == WM_NCLBUTTONUP || !(::GetKeyState(VK_LBUTTON) & 0x8000))
            break;
        // Other messages are passed on so that painting and timers continue during the press.
        if (m != WM_MOUSEMOVE && m != WM_NCMOUSEMOVE)
            ::DispatchMessage(&msg);
    }
    // The object may be gone along with its window, so no member is touched from here on.
    if (!::IsWindow(self))
        return true;
    if (::GetCapture() == self)
        ::ReleaseCapture();
    m_pressed = -1;
    Invalidate(FALSE);
    // The pointer must be on the same button at the end, so sliding off cancels the click. The
    // command is posted rather than sent, which lets this handler return before the child window
    // acts on it.
    if (!cancelled && ChildButtonAt(at) == button && m_child)
        ::PostMessage(m_child, WM_SYSCOMMAND, kCommands[button], 0);
    return true;
}

// A double click on the icon closes the document window. Elsewhere it counts as another press, so
// quick clicks on a button are not lost.
void CMenuBarCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (m_child && ChildIconRect().PtInRect(point)) {
        ::PostMessage(m_child, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    OnLButtonDown(flags, point);
}

void CMenuBarCtrl::PaintChildControls(CDC& dc)
{
    if (!m_child)
        return;
    DrawDocumentIcon(dc, ChildIconRect());
    for (int b = 0; b < kChildButtons; ++b) {
        CRect r = ChildButtonRect(b);
        dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
        CRect edge = r;
        dc.DrawEdge(edge, b == m_pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        // The glyph moves one pixel down and right with the sunken edge.
        if (b == m_pressed)
            r.OffsetRect(1, 1);
        DrawGlyph(dc, b, r);
    }
}
