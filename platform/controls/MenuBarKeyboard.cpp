// Selecting on the menu bar from the keyboard: after Alt alone the bar shows a
// highlighted item and takes the keys until a menu opens or the mode ends. The
// keyboard focus stays where it was all along.
#include "platform/base/Messages.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/MenuTracker.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform {

namespace {

constexpr UINT kNcMouseMove = 0x00A0;
constexpr UINT kNcMouseLast = 0x00A9;

bool IsButtonDown(UINT m)
{
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
           m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK || (m > kNcMouseMove && m <= kNcMouseLast);
}

bool IsKeyRepeat(const MSG& msg) { return (static_cast<uintptr_t>(msg.lParam) & (1u << 30)) != 0; }

enum class Next { Stay, Leave, Open };

class BarSelection {
public:
    explicit BarSelection(MenuBarLink& bar) : m_bar(bar) {}
    int Hot() const { return m_hot; }

    void Show(int index)
    {
        m_hot = index;
        m_bar.SetBarHot(index);
    }

    Next Key(UINT key)
    {
        const int count = m_bar.BarCount();
        switch (key) {
        case VK_LEFT: Show((m_hot + count - 1) % count); return Next::Stay;
        case VK_RIGHT: Show((m_hot + 1) % count); return Next::Stay;
        case VK_DOWN:
        case VK_UP:
        case VK_RETURN: return Next::Open;
        case VK_ESCAPE:
        case VK_MENU:
        case VK_F10: return Next::Leave;
        default: break;
        }
        const int item = m_bar.BarMnemonic(key);
        if (item < 0)
            return Next::Stay;
        m_hot = item;
        return Next::Open;
    }

private:
    MenuBarLink& m_bar;
    int m_hot = 0;
};

// Runs the selection; the message that ended it by a click is left in *click.
Next RunSelection(BarSelection& selection, HWND owner, MSG* click, bool* quit)
{
    MSG msg;
    for (;;) {
        if (owner && !::IsWindow(owner))
            return Next::Leave;
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            *quit = true;
            *click = msg;
            return Next::Leave;
        }
        const UINT m = msg.message;
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
            if (IsKeyRepeat(msg) && msg.wParam == VK_MENU)
                continue;
            const Next next = selection.Key(static_cast<UINT>(msg.wParam));
            if (next != Next::Stay)
                return next;
        } else if (m == WM_KEYUP || m == WM_SYSKEYUP || m == WM_CHAR || m == WM_SYSCHAR) {
            // The bar has the keys while it is selected.
        } else if (IsButtonDown(m)) {
            *click = msg;
            return Next::Leave;
        } else if (m == WM_CANCELMODE) {
            return Next::Leave;
        } else {
            ::DispatchMessage(&msg);
        }
    }
}

} // namespace

UINT SelectMenuBar(MenuBarLink& bar, HWND owner)
{
    if (IsTrackingMenu() || bar.BarCount() <= 0)
        return 0;
    BarSelection selection(bar);
    MSG ending{};
    bool quit = false;
    SetTrackingMenu(true);
    selection.Show(0);
    const Next next = RunSelection(selection, owner, &ending, &quit);
    SetTrackingMenu(false);
    if (next == Next::Open)
        return TrackMenuBar(bar, selection.Hot(), owner, true);
    bar.SetBarHot(-1);
    if (quit)
        ::PostQuitMessage(static_cast<int>(ending.wParam));
    else if (ending.message)
        ::DispatchMessage(&ending);
    return 0;
}

} // namespace platform
