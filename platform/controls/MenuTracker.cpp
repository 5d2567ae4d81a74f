// The menu loop: one tracker per open menu, holding the stack of pop-up windows,
// classifying each message of the loop (pointer, keys, everything else) and
// ending with a choice, a cancel, or a move to a neighbouring menu of the bar.
#include "platform/controls/MenuTracker.h"

#include <memory>
#include <vector>

#include "platform/base/VirtualKeys.h"
#include "platform/controls/MenuApi.h"
#include "platform/controls/PopupMenuWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// Shared by TrackPopupMenu, TrackMenuBar and the bar's keyboard selection; each refuses to start
// while it is set, so two menu loops never nest.
bool g_tracking = false;

constexpr UINT kNcMouseFirst = 0x00A0;
constexpr UINT kNcMouseLast = 0x00A9;

enum class Outcome { Running, Chosen, Cancelled, Previous, Next };

bool IsButtonDown(UINT m)
{
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
           m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK || m == 0x00A1 || m == 0x00A4 || m == 0x00A7;
}

// Tracks one root menu and the pop-ups opened from it. Run pulls the messages, HandleMouse and
// HandleKey turn them into selections or an outcome, and an outcome other than Running ends the
// loop. The object serves a single Run, since m_outcome is not set back, and its destructor closes
// the windows still open.
class MenuTracker {
public:
    MenuTracker(HWND owner, UINT flags, MenuBarLink* bar) : m_owner(owner), m_flags(flags), m_bar(bar) {}
    ~MenuTracker() { CloseFrom(0); }

    Outcome Run(HMENU menu, int x, int y, UINT align, int barIndex, bool selectFirst);
    UINT Chosen() const { return m_chosen; }

private:
    bool Notify() const { return m_owner && !(m_flags & TPM_NONOTIFY); }
    bool OpenLevel(HMENU menu, int x, int y, UINT align, int indexInParent);
    void OpenSubMenu(size_t level, int item, bool selectFirst);
    void CloseFrom(size_t level);
    void Select(size_t level, int item);
    int LevelAt(POINT screen) const;
    void HandleMouse(const MSG& msg);
    void HandleKey(UINT key);
    void Activate(size_t level, int item, bool fromKeyboard);
    PopupMenuWnd& Deepest() { return *m_levels.back(); }
    // Ends this menu so that the bar opens its item at index instead.
    void MoveOnBar(Outcome outcome, int index)
    {
        m_outcome = outcome;
        m_chosen = static_cast<UINT>(index);
    }

    HWND m_owner;
    UINT m_flags;
    MenuBarLink* m_bar;
    int m_barIndex = -1;
    // Open windows from the root at 0 to the deepest at the back, each opened from the one before
    // it. They are held by pointer, so a PopupMenuWnd reference survives the vector growing.
    std::vector<std::unique_ptr<PopupMenuWnd>> m_levels;
    Outcome m_outcome = Outcome::Running;
    // A command id after Chosen, a bar index after Previous or Next.
    UINT m_chosen = 0;
};

// Nothing joins the stack until Open succeeds, so the entries of m_levels are menus that did open.
bool MenuTracker::OpenLevel(HMENU menu, int x, int y, UINT align, int indexInParent)
{
    if (Notify())
        ::SendMessage(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                      MAKELPARAM(static_cast<WORD>(indexInParent), 0));
    auto wnd = std::make_unique<PopupMenuWnd>();
    if (!wnd->Open(menu, align, x, y, m_owner))
        return false;
    m_levels.push_back(std::move(wnd));
    return true;
}

// The level is also the number of windows that stay: with 3 open, CloseFrom(1) closes the deepest,
// then the middle one, and leaves the root.
void MenuTracker::CloseFrom(size_t level)
{
    while (m_levels.size() > level) {
        m_levels.back()->DestroyWindow();
        m_levels.pop_back();
    }
}

void MenuTracker::Select(size_t level, int item)
{
    PopupMenuWnd& wnd = *m_levels[level];
    // Without this return, each mouse move over the selected item would reach CloseFrom and shut
    // the sub-menu that hangs from it.
    if (wnd.Selected() == item)
        return;
    CloseFrom(level + 1);
    wnd.Select(item);
    if (!Notify() || item < 0)
        return;
    UINT state = GetMenuState(wnd.Menu(), static_cast<UINT>(item), MF_BYPOSITION);
    HMENU sub = wnd.SubMenu(item);
    // An item that opens a pop-up is reported by its position, a command by its id.
    WORD code = static_cast<WORD>(sub ? static_cast<UINT>(item) : wnd.ItemId(item));
    ::SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(code, static_cast<WORD>((state & 0xFF) | MF_HILITE)),
                  reinterpret_cast<LPARAM>(wnd.Menu()));
}

void MenuTracker::OpenSubMenu(size_t level, int item, bool selectFirst)
{
    PopupMenuWnd& wnd = *m_levels[level];
    HMENU sub = wnd.SubMenu(item);
    // Mouse moves over one item call this again and again; the size test keeps a second copy from
    // opening. At level 0 with its sub-menu showing, 2 > 1 returns here.
    if (!sub || !wnd.IsEnabled(item) || m_levels.size() > level + 1)
        return;
    CRect r = wnd.ItemScreenRect(item);
    if (OpenLevel(sub, r.right, r.top - 3, TPM_LEFTALIGN | TPM_TOPALIGN, item) && selectFirst)
        Select(m_levels.size() - 1, Deepest().Next(-1, 1));
}

int MenuTracker::LevelAt(POINT screen) const
{
    // Deepest first: where a sub-menu overlaps its parent, the point belongs to the sub-menu.
    for (size_t i = m_levels.size(); i-- > 0;) {
        CRect r;
        m_levels[i]->GetWindowRect(&r);
        if (r.PtInRect(screen))
            return static_cast<int>(i);
    }
    return -1;
}

// Reached from a mouse release, Enter or a mnemonic. A missing (-1) or disabled item leaves the
// menu open and the outcome at Running; a sub-menu opened from the keyboard also gets an item
// selected.
void MenuTracker::Activate(size_t level, int item, bool fromKeyboard)
{
    PopupMenuWnd& wnd = *m_levels[level];
    if (item < 0 || !wnd.IsEnabled(item))
        return;
    if (wnd.SubMenu(item)) {
        Select(level, item);
        OpenSubMenu(level, item, fromKeyboard);
        return;
    }
    m_chosen = wnd.ItemId(item);
    m_outcome = Outcome::Chosen;
}

// Goes by the screen position in msg.pt, not by the window the message was meant for, and
// dispatches nothing, so the windows below an open menu get no mouse input from this loop.
void MenuTracker::HandleMouse(const MSG& msg)
{
    int level = LevelAt(msg.pt);
    int barItem = m_bar ? m_bar->BarHitTest(msg.pt) : -1;
    if (msg.message == WM_MOUSEMOVE || msg.message == 0x00A0) {
        if (level >= 0) {
            PopupMenuWnd& wnd = *m_levels[static_cast<size_t>(level)];
            int item = wnd.ItemFromScreen(msg.pt);
            if (item >= 0) {
                Select(static_cast<size_t>(level), item);
                OpenSubMenu(static_cast<size_t>(level), item, false);
            }
        } else if (barItem >= 0 && barItem != m_barIndex) {
            // The open item itself is excluded above, or a pointer resting on it would reopen its
            // menu with each move.
            MoveOnBar(Outcome::Next, barItem);
        }
        return;
    }
    if (IsButtonDown(msg.message)) {
        // A press inside a menu waits for the release, which does the choosing.
        if (level >= 0)
            return;
        if (barItem >= 0 && barItem != m_barIndex) {
            MoveOnBar(Outcome::Next, barItem);
            return;
        }
        // A press on the bar item whose menu is already open ends up here too, so a second click
        // on it closes the menu.
        m_outcome = Outcome::Cancelled;
        return;
    }
    bool up = msg.message == WM_LBUTTONUP || ((m_flags & TPM_RIGHTBUTTON) && msg.message == WM_RBUTTONUP);
    if (!up)
        return;
    // A release away from the items (such as that of the click that opened the
    // menu) chooses nothing.
    if (level < 0)
        return;
    PopupMenuWnd& wnd = *m_levels[static_cast<size_t>(level)];
    int item = wnd.ItemFromScreen(msg.pt);
    // Moving the pointer already opens pop-ups, so a release on an item that has one is ignored.
    if (item >= 0 && !wnd.SubMenu(item))
        Activate(static_cast<size_t>(level), item, false);
}

// Keys act on the deepest window, wherever the pointer is. Esc and Left may destroy the window
// behind the deepest reference, so each handled key returns as soon as it has acted.
void MenuTracker::HandleKey(UINT key)
{
    PopupMenuWnd& deepest = Deepest();
    size_t level = m_levels.size() - 1;
    switch (key) {
    case VK_ESCAPE:
        if (level > 0)
            CloseFrom(level);
        else
            m_outcome = Outcome::Cancelled;
        return;
    case VK_MENU:
    case VK_F10: m_outcome = Outcome::Cancelled; return;
    case VK_UP: Select(level, deepest.Next(deepest.Selected(), -1)); return;
    case VK_DOWN: Select(level, deepest.Next(deepest.Selected(), 1)); return;
    case VK_RIGHT:
        // On a plain command, or with nothing selected, Right leaves for the next bar menu even
        // from a nested pop-up. The index may run past the end, because TrackMenuBar wraps it.
        if (deepest.Selected() >= 0 && deepest.SubMenu(deepest.Selected()) && deepest.IsEnabled(deepest.Selected()))
            OpenSubMenu(level, deepest.Selected(), true);
        else if (m_bar)
            MoveOnBar(Outcome::Next, m_barIndex + 1);
        return;
    case VK_LEFT:
        if (level > 0)
            CloseFrom(level);
        else if (m_bar)
            MoveOnBar(Outcome::Previous, m_barIndex - 1);
        return;
    case VK_RETURN: Activate(level, deepest.Selected(), true); return;
    default: break;
    }
    // Codes of letter and digit keys equal their upper-case characters; other keys are swallowed
    // here without effect.
    bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    int item = letter ? deepest.FindMnemonic(key) : -1;
    if (item >= 0)
        Activate(level, item, true);
}

// The menu windows are still open on return and close when the tracker is destroyed.
Outcome MenuTracker::Run(HMENU menu, int x, int y, UINT align, int barIndex, bool selectFirst)
{
    m_barIndex = barIndex;
    if (!OpenLevel(menu, x, y, align, barIndex < 0 ? 0 : barIndex))
        return Outcome::Cancelled;
    if (selectFirst)
        Select(0, Deepest().Next(-1, 1));
    MSG msg;
    while (m_outcome == Outcome::Running) {
        // Asked on every turn, since a message dispatched below may have destroyed the owner.
        if (m_owner && !::IsWindow(m_owner))
            return Outcome::Cancelled;
        // GetMessage gives 0 for WM_QUIT. This loop has consumed it, so it is posted again for the
        // loop outside to end as well.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return Outcome::Cancelled;
        }
        UINT m = msg.message;
        if ((m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= kNcMouseFirst && m <= kNcMouseLast)) {
            HandleMouse(msg);
        } else if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
            // A held Alt repeating (the one that opened the menu) is no new press.
            const bool repeat = (static_cast<uintptr_t>(msg.lParam) & (1u << 30)) != 0;
            if (!(repeat && msg.wParam == VK_MENU))
                HandleKey(static_cast<UINT>(msg.wParam));
        } else if (m == WM_KEYUP || m == WM_SYSKEYUP || m == WM_CHAR || m == WM_SYSCHAR) {
            // Keys belong to the menu while it is open.
        } else if (m == WM_CANCELMODE) {
            m_outcome = Outcome::Cancelled;
        } else {
            ::DispatchMessage(&msg);
        }
    }
    return m_outcome;
}

} // namespace

namespace platform {

// SelectMenuBar has to clear the flag before it calls TrackMenuBar, which returns 0 while the flag
// is set.
void SetTrackingMenu(bool on) { g_tracking = on; }

} // namespace platform

namespace {

// Clears the flag on each way out of the function that declares it.
struct TrackingFlag {
    TrackingFlag() { g_tracking = true; }
    ~TrackingFlag() { g_tracking = false; }
};

void EndNotifications(HWND owner, UINT flags)
{
    if (!owner || (flags & TPM_NONOTIFY) || !::IsWindow(owner))
        return;
    ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    ::SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
}

} // namespace

// A menu without items is never shown: tracking it fails.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT)
{
    if (g_tracking || !IsMenu(menu) || GetMenuItemCount(menu) <= 0 || (owner && !::IsWindow(owner)))
        return FALSE;
    TrackingFlag tracking;
    ::ReleaseCapture();
    if (owner && !(flags & TPM_NONOTIFY))
        ::SendMessage(owner, WM_ENTERMENULOOP, TRUE, 0);
    UINT chosen = 0;
    {
        // The inner scope destroys the tracker, and with it the menu windows, before the owner
        // hears that the loop is over.
        MenuTracker tracker(owner, flags, nullptr);
        if (tracker.Run(menu, x, y, flags, -1, false) == Outcome::Chosen)
            chosen = tracker.Chosen();
    }
    EndNotifications(owner, flags);
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // Posted rather than sent, so the command is handled once this call has returned and the
    // tracking flag is clear; its handler can then track a menu of its own.
    if (chosen && owner && ::IsWindow(owner))
        ::PostMessage(owner, WM_COMMAND, chosen, 0);
    return TRUE;
}

namespace platform {

bool IsTrackingMenu() { return g_tracking; }

// Each pass opens one bar menu with a tracker of its own. A move along the bar ends that tracker,
// which closes its windows, and the next pass starts at the new index. The enter and exit
// notifications frame the whole series, not each menu.
UINT TrackMenuBar(MenuBarLink& bar, int index, HWND owner, bool fromKeyboard)
{
    if (g_tracking || bar.BarCount() <= 0)
        return 0;
    TrackingFlag tracking;
    ::ReleaseCapture();
    if (owner)
        ::SendMessage(owner, WM_ENTERMENULOOP, FALSE, 0);
    UINT chosen = 0;
    int count = bar.BarCount();
    for (int tries = 0; tries < 4 * count + 4; ++tries) {
        // Wraps at both ends: with 3 items, Left from 0 asks for -1 and gets 2, Right from 2 asks
        // for 3 and gets 0.
        index = (index % count + count) % count;
        HMENU sub = bar.BarSubMenu(index);
        bar.SetBarHot(index);
        if (!sub || !bar.BarItemEnabled(index))
            break;
        CRect item = bar.BarItemRect(index);
        MenuTracker tracker(owner, 0, &bar);
        Outcome outcome = tracker.Run(sub, item.left, item.bottom, TPM_LEFTALIGN | TPM_TOPALIGN, index, fromKeyboard);
        if (outcome == Outcome::Chosen)
            chosen = tracker.Chosen();
        if (outcome == Outcome::Previous || outcome == Outcome::Next) {
            // Here Chosen is the bar index MoveOnBar stored; the cast brings a -1 back from its
            // unsigned form.
            index = static_cast<int>(tracker.Chosen());
            continue;
        }
        break;
    }
    bar.SetBarHot(-1);
    EndNotifications(owner, 0);
    if (chosen && owner && ::IsWindow(owner))
        ::PostMessage(owner, WM_COMMAND, chosen, 0);
    return chosen;
}

} // namespace platform
