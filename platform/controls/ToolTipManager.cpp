/*
 * Runs tooltips by polling: each timer tick looks up the tool under the pointer and Track compares
 * it with the current one, then waits, shows or pops the tip. The state between ticks is the
 * current tool, the m_popped flag that keeps its tip quiet, and a few tick counts. Asking an owner
 * for text sends a message that can re-enter the manager, so Show works on a copy and checks the
 * state again afterwards.
 */
#include "platform/controls/ToolTipManager.h"


#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CToolTipCtrl.h"
#include "platform/controls/ToolTipControl.h"
#include "platform/controls/ControlState.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace platform::ctl {

namespace {

// The tip shows this far below the pointer's hot spot, clear of the cursor.
constexpr int kBelowCursor = 20;

bool AnyButtonDown()
{
    // The top bit of the result means the key is down, which makes the signed value negative.
    return ::GetAsyncKeyState(VK_LBUTTON) < 0 || ::GetAsyncKeyState(VK_RBUTTON) < 0 ||
           ::GetAsyncKeyState(VK_MBUTTON) < 0;
}

} // namespace

ToolTipManager& ToolTipManager::Get()
{
    // Never destroyed: it may hold a window object past the window system's end.
    static ToolTipManager* manager = new ToolTipManager;
    return *manager;
}

ToolTipManager::ToolTipManager() = default;
ToolTipManager::~ToolTipManager() = default;

void ToolTipManager::EnsurePolling()
{
    // Setting an existing thread timer again replaces it; a stale id (the window
    // system was reset) gets a new timer.
    m_timer = ::SetTimer(nullptr, m_timer, kPollInterval, &ToolTipManager::OnTimer);
}

bool ToolTipManager::Enabled(HWND hwnd)
{
    const CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd && wnd->ToolTipsEnabled();
}

void ToolTipManager::OnTimer(HWND, UINT, UINT_PTR, DWORD) { Get().Poll(); }

// Drops a tool whose owner window is gone, and a tip whose window was destroyed, so that EnsureTip
// can make a new one.
void ToolTipManager::Prune()
{
    if (m_hasTool && !::IsWindow(m_tool.owner))
        Cancel();
    if (m_tip && !::IsWindow(m_tip->GetSafeHwnd()))
        m_tip.reset();
}

HWND ToolTipManager::EnabledWindowAt(POINT screen) const
{
    // Climbs from the window under the pointer, so the nearest one with tooltips enabled does the
    // hit test.
    for (HWND hwnd = ::WindowFromPoint(screen); hwnd; hwnd = ::GetParent(hwnd))
        if (Enabled(hwnd))
            return hwnd;
    return nullptr;
}

bool ToolTipManager::HitTest(HWND hwnd, POINT screen, Tool* tool) const
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd)
        return false;
    POINT client = screen;
    ::ScreenToClient(hwnd, &client);
    TOOLINFO info{};
    info.cbSize = sizeof info;
    const INT_PTR hit = wnd->OnToolHitTest(CPoint(client), &info);
    if (hit == -1)
        return false;
    tool->owner = info.hwnd ? info.hwnd : hwnd;
    tool->id = info.uId;
    tool->hit = hit;
    tool->flags = info.uFlags;
    tool->lParam = info.lParam;
    // The marker is the pointer value -1, not a readable string, so it has to be recognised before
    // the text is copied.
    tool->callback = info.lpszText == LPSTR_TEXTCALLBACK;
    // Text given directly is copied; the window keeps what it handed over.
    tool->text = (!tool->callback && info.lpszText) ? std::string(info.lpszText) : std::string();
    return true;
}

void ToolTipManager::Poll()
{
    Prune();
    if (AnyButtonDown()) {
        if (m_hasTool && !m_popped && m_tip && m_tip->IsShowing())
            Hide();
        // A click silences the current tool even if its tip had not shown yet; it stays silent
        // until the tool changes or is cancelled.
        m_popped = m_hasTool;
        return;
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    const HWND hwnd = EnabledWindowAt(cursor);
    Tool tool;
    if (!hwnd || !HitTest(hwnd, cursor, &tool)) {
        // Forgetting the tool means that coming back to it starts the delay from zero.
        Cancel();
        return;
    }
    Track(tool);
}

void ToolTipManager::Track(const Tool& tool)
{
    const DWORD now = ::GetTickCount();
    if (!m_hasTool || !(tool == m_tool)) {
        // Hiding comes first because it stamps m_hiddenAt, which the m_quick test below reads.
        if (m_tip && m_tip->IsShowing())
            Hide();
        // Moving on from a tip that was just showing uses the short delay.
        const UINT reshow = m_tip ? m_tip->GetDelayTime(TTDT_RESHOW) : 0;
        // With a reshow delay of 100 ms, a tip hidden up to 200 ms ago still counts as just
        // showing; the two poll intervals allow for the coarse timer.
        m_quick = m_everShown && now - m_hiddenAt <= reshow + 2 * kPollInterval;
        m_tool = tool;
        m_hasTool = true;
        m_popped = false;
        m_since = now;
        // A new tool only starts the clock, so even a zero delay shows its tip no sooner than the
        // next poll.
        return;
    }
    if (m_popped || !EnsureTip() || !m_tip->IsActive())
        return;
    if (m_tip->IsShowing()) {
        // Unsigned subtraction stays correct when the tick count wraps round to zero.
        if (now - m_shownAt >= m_tip->GetDelayTime(TTDT_AUTOPOP)) {
            Hide();
            m_popped = true;
        }
        return;
    }
    const UINT delay = m_quick ? m_tip->GetDelayTime(TTDT_RESHOW) : m_tip->GetDelayTime(TTDT_INITIAL);
    if (now - m_since >= delay)
        Show();
}

bool ToolTipManager::EnsureTip()
{
    if (m_tip && m_tip->GetSafeHwnd())
        return true;
    m_tip = std::make_unique<CToolTipCtrl>();
    if (!m_tip->Create(nullptr)) {
        // A control whose window could not be created is discarded, so a later poll tries afresh.
        m_tip.reset();
        return false;
    }
    return true;
}

std::string ToolTipManager::RequestText(const Tool& tool)
{
    if (!tool.callback)
        return tool.text;
    NMTTDISPINFO info{};
    info.hdr.hwndFrom = m_tip->GetSafeHwnd();
    info.hdr.idFrom = tool.id;
    info.hdr.code = TTN_NEEDTEXT;
    info.uFlags = tool.flags;
    info.lParam = tool.lParam;
    // Points at the record's own buffer by default; the owner may fill that or redirect the
    // pointer to its own text.
    info.lpszText = info.szText;
    ::SendMessage(tool.owner, WM_NOTIFY, static_cast<WPARAM>(tool.id), reinterpret_cast<LPARAM>(&info));
    // A null pointer, the callback marker or a resource id cannot be read as a string, so those
    // cases fall back to the buffer.
    if (info.lpszText && info.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(info.lpszText))
        return std::string(info.lpszText);
    info.szText[sizeof info.szText - 1] = '\0';
    return std::string(info.szText);
}

void ToolTipManager::Show()
{
    // Copied because m_tool may be replaced while the owner handles the request.
    const Tool tool = m_tool;
    const std::string text = RequestText(tool);
    // The request may have cancelled, destroyed or changed things: look again.
    if (!m_hasTool || !(tool == m_tool) || !m_tip || !m_tip->GetSafeHwnd())
        return;
    if (text.empty()) {
        // Empty text counts as popped; otherwise the owner would be asked again on each poll.
        m_popped = true;
        return;
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    cursor.y += kBelowCursor;
    if (auto control = ControlState<ToolTipControl>::Find(m_tip->GetSafeHwnd()))
        control->ShowAt(cursor, text);
    m_shownAt = ::GetTickCount();
    m_everShown = true;
}

void ToolTipManager::Hide()
{
    if (auto control = m_tip ? ControlState<ToolTipControl>::Find(m_tip->GetSafeHwnd()) : nullptr) {
        // Cancel runs on each poll that finds no tool, so stamping only a visible tip keeps
        // m_hiddenAt at the real hiding time. Otherwise the next tool would wrongly get the short
        // delay.
        if (control->Shown())
            m_hiddenAt = ::GetTickCount();
        control->Hide();
    }
}

void ToolTipManager::Cancel()
{
    Hide();
    m_hasTool = false;
    m_popped = false;
}

void ToolTipManager::Pop(HWND tip)
{
    // Other tooltip controls are ignored. The time is stamped here because the control hides
    // itself directly, without going through the manager's Hide.
    if (m_tip && m_tip->GetSafeHwnd() == tip && m_hasTool) {
        m_hiddenAt = ::GetTickCount();
        m_popped = true;
    }
}

void StartToolTipPolling() { ToolTipManager::Get().EnsurePolling(); }

} // namespace platform::ctl

// The window side of the machinery.
void CWnd::CancelToolTips(BOOL) { platform::ctl::ToolTipManager::Get().Cancel(); }
