/*
 * Carries out a tooltip window's messages, and measures, places and draws its text. ShowAt stores
 * the text, sizes the window to it and shows it; the WM_PAINT that follows draws the stored text.
 * Measure and Paint must agree on font, format flags and padding, or the text will not fit its
 * box. The delays are only stored and reported here, as no timer runs in this code.
 */
#include "platform/controls/DCSelect.h"
#include "platform/controls/ToolTipControl.h"

#include <algorithm>

#include "platform/base/Messages.h"
#include "platform/base/SysColors.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ToolTipManager.h"
#include "platform/controls/ToolTipTypes.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/host/Host.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

namespace {

// Gap between the one-pixel frame and the text, on each side.
constexpr int kPadding = 3;
constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS;

// Pairs GetDC with ReleaseDC, so each return from Measure gives the DC back. Copying is disabled
// because two owners would release the same handle twice.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : m_hwnd(hwnd), m_dc(::GetDC(hwnd)) {}
    ~WindowDC()
    {
        if (m_dc)
            ::ReleaseDC(m_hwnd, m_dc);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HWND m_hwnd;
    HDC m_dc;
};

} // namespace

LRESULT ToolTipWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<ToolTipControl>(hwnd, message, wParam, lParam);
}

ToolTipControl::ToolTipControl(HWND hwnd) : m_hwnd(hwnd) {}

// A negative field means unset, and unset delays derive from the initial one. With a double-click
// time of 500 ms and nothing set, initial is 500, reshow 100 and auto-pop 5000; setting only
// initial to 200 gives 40 and 2000. Other codes, TTDT_AUTOMATIC among them, return the initial
// delay.
UINT ToolTipControl::Delay(int which) const
{
    const UINT initial = m_initial >= 0 ? static_cast<UINT>(m_initial) : ::GetDoubleClickTime();
    switch (which) {
    case TTDT_RESHOW:
        return m_reshow >= 0 ? static_cast<UINT>(m_reshow) : initial / 5;
    case TTDT_AUTOPOP:
        return m_autoPop >= 0 ? static_cast<UINT>(m_autoPop) : initial * 10;
    default:
        return initial;
    }
}

LRESULT ToolTipControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TTM_SETMAXTIPWIDTH: {
        const int previous = m_maxWidth;
        m_maxWidth = static_cast<int>(lParam);
        return previous;
    }
    case TTM_GETMAXTIPWIDTH:
        return m_maxWidth;
    case TTM_SETDELAYTIME: {
        // Only the low word counts, read as a signed 16-bit number, so the longest delay is 32767
        // ms; a negative value restores the default.
        const int ms = static_cast<short>(LOWORD(static_cast<uintptr_t>(lParam)));
        const int value = ms < 0 ? -1 : ms;
        if (wParam == static_cast<WPARAM>(TTDT_AUTOMATIC)) {
            m_initial = value;
            // Clearing these two makes Delay derive them from the new initial value.
            m_reshow = m_autoPop = -1;
        } else if (wParam == static_cast<WPARAM>(TTDT_INITIAL)) {
            m_initial = value;
        } else if (wParam == static_cast<WPARAM>(TTDT_RESHOW)) {
            m_reshow = value;
        } else if (wParam == static_cast<WPARAM>(TTDT_AUTOPOP)) {
            m_autoPop = value;
        }
        return 0;
    }
    case TTM_GETDELAYTIME:
        return static_cast<LRESULT>(Delay(static_cast<int>(wParam)));
    case TTM_POP:
        // The manager must mark the tool as popped; hiding alone would let a later poll show the
        // tip again for the same tool.
        ToolTipManager::Get().Pop(m_hwnd);
        Hide();
        return 0;
    case TTM_ACTIVATE:
        m_active = wParam != 0;
        if (!m_active)
            Hide();
        return 0;
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_NCHITTEST:
        return -1;   // HTTRANSPARENT: the pointer reaches the window below
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        // Reports the background as erased, because Paint fills the whole client area itself.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    default:
        return ::DefWindowProc(m_hwnd, message, wParam, lParam);
    }
}

CSize ToolTipControl::Measure() const
{
    WindowDC dc(m_hwnd);
    if (!dc.Get())
        return CSize(0, 0);
    DCSelect font(dc.Get(), m_font ? reinterpret_cast<HGDIOBJ>(m_font) : ::GetStockObject(DEFAULT_GUI_FONT));
    const bool wrap = m_maxWidth >= 0;
    // A negative maximum width means a single unwrapped line, measured in a box wide enough not to
    // limit it. DT_CALCRECT then changes the box to the text's size without drawing.
    CRect box(0, 0, wrap ? std::max(1, m_maxWidth) : 32767, 0);
    CDC::FromHandle(dc.Get())->DrawText(m_text.c_str(), -1, &box,
                                        kTextFormat | DT_CALCRECT | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    // Adds the padding on both sides and 2 for the frame: text of 100 by 13 needs a window of 108
    // by 21.
    return CSize(box.Width() + 2 * kPadding + 2, box.Height() + 2 * kPadding + 2);
}

void ToolTipControl::ShowAt(POINT screen, const std::string& text)
{
    // Stored before measuring, because Measure and Paint both read m_text.
    m_text = text;
    ::DefWindowProc(m_hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
    const CSize size = Measure();
    const CRect work = platform::GetHost().ScreenRect();
    // On a screen from 0 to 800, a tip 108 wide asked for at 750 moves to 692. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires, so a tip wider
    // than the screen starts at its left edge.
    const int x = std::clamp(static_cast<int>(screen.x), static_cast<int>(work.left),
                             std::max(static_cast<int>(work.left), static_cast<int>(work.right - size.cx)));
    const int y = std::clamp(static_cast<int>(screen.y), static_cast<int>(work.top),
                             std::max(static_cast<int>(work.top), static_cast<int>(work.bottom - size.cy)));
    ::SetWindowPos(m_hwnd, HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::InvalidateRect(m_hwnd, nullptr, TRUE);
    m_shown = true;
}

void ToolTipControl::Hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    ::ShowWindow(m_hwnd, SW_HIDE);
}

void ToolTipControl::Paint()
{
    PAINTSTRUCT ps{};
    HDC hdc = ::BeginPaint(m_hwnd, &ps);
    if (!hdc)
        return;
    CDC* dc = CDC::FromHandle(hdc);
    CRect client;
    ::GetClientRect(m_hwnd, &client);
    dc->FillSolidRect(&client, ::GetSysColor(COLOR_INFOBK));
    dc->Draw3dRect(&client, ::GetSysColor(COLOR_WINDOWFRAME), ::GetSysColor(COLOR_WINDOWFRAME));
    DCSelect font(hdc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : ::GetStockObject(DEFAULT_GUI_FONT));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(::GetSysColor(COLOR_INFOTEXT));
    CRect text = client;
    // The extra 1 is the frame drawn above, matching the size Measure worked out.
    text.DeflateRect(kPadding + 1, kPadding + 1);
    dc->DrawText(m_text.c_str(), -1, &text, kTextFormat | (m_maxWidth >= 0 ? DT_WORDBREAK : DT_SINGLELINE));
    ::EndPaint(m_hwnd, &ps);
}

} // namespace platform::ctl
