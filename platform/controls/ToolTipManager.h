// ToolTipManager: the window tooltip machinery. One timer on the message loop,
// started when the first control window is made, looks at the window under the
// pointer: while the pointer rests on a window whose tooltips are enabled
// (CWnd::EnableToolTips, or a parent of it that enabled them), OnToolHitTest of
// that window names the tool under the
// pointer; after the initial delay (the reshow delay when a tip was just showing)
// the tool's text is shown in one shared tooltip control, asked from the owner
// with a TTN_NEEDTEXT notification when the tool says so; the tip pops after the
// auto-pop delay, when the tool changes, the pointer leaves, a button goes down or
// CancelToolTips is called. Timing follows GetTickCount, so the test clock drives
// it.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/controls/ToolTipTypes.h"

class CToolTipCtrl;
class CWnd;

namespace platform::ctl {

class ToolTipManager {
public:
    static ToolTipManager& Get();

    // Starts the timer, or restarts it after the window system was reset.
    void EnsurePolling();
    // Hides the tip and forgets the tool; the next hit test starts anew.
    void Cancel();
    // The tip was popped through its own interface: keep quiet until the tool changes.
    void Pop(HWND tip);
    // The shared tooltip control (made on first use), or null.
    CToolTipCtrl* Tip() const { return m_tip.get(); }

    static constexpr UINT kPollInterval = 50;

private:
    struct Tool {
        HWND owner = nullptr;
        UINT_PTR id = 0;
        INT_PTR hit = -1;
        UINT flags = 0;
        LPARAM lParam = 0;
        std::string text;
        bool callback = false;
        bool operator==(const Tool& other) const
        {
            return owner == other.owner && id == other.id && hit == other.hit;
        }
    };

    ToolTipManager();
    ~ToolTipManager();
    static void OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Poll();
    void Prune();
    static bool Enabled(HWND hwnd);
    HWND EnabledWindowAt(POINT screen) const;
    bool HitTest(HWND hwnd, POINT screen, Tool* tool) const;
    void Track(const Tool& tool);
    void Show();
    void Hide();
    std::string RequestText(const Tool& tool);
    bool EnsureTip();

    std::unique_ptr<CToolTipCtrl> m_tip;
    UINT_PTR m_timer = 0;
    Tool m_tool;
    bool m_hasTool = false;
    bool m_popped = false;      // shown and popped for the current tool
    DWORD m_since = 0;          // the current tool became current
    DWORD m_shownAt = 0;
    DWORD m_hiddenAt = 0;
    bool m_everShown = false;
    bool m_quick = false;       // the current tool shows after the reshow delay
};

} // namespace platform::ctl
