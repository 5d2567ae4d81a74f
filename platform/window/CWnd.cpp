/*
 * Ties CWnd objects to the window records in WindowTree and passes window operations on to the
 * handle-based platform calls. The object holds the handle in m_hWnd and the record points back
 * through wnd; Attach, Detach, window creation and the destructor have to keep the two in step.
 * Methods that return another window look up its object by handle, so they give null for a window
 * that has none. Messages an object leaves alone go on to the window class's procedure through
 * DefWindowProc, and RunModalLoop pumps messages until EndModalLoop or the end of the window.
 */
#include "platform/window/CWnd.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CRgn.h"
#include "platform/host/Host.h"
#include "platform/window/Dispatch.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowClasses.h"
#include "platform/window/WindowLifecycle.h"
#include "platform/window/WindowTree.h"

namespace {

CWnd* Wrap(HWND h) { return CWnd::FromHandle(h); }

} // namespace

CWnd::CWnd() = default;

// These four hold special insert-after values in place of real windows, so SetWindowPos can read
// m_hWnd from them as from any other object.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::~CWnd()
{
    platform::win::WindowTree& tree = platform::win::WindowTree::Get();
    // The window must not outlive its object: destroy it, and detach the object
    // from a window whose destruction is already under way.
    platform::win::Window* w = m_hWnd ? tree.Find(m_hWnd) : nullptr;
    // Only the object the record points to may destroy the window. The derived parts of the object
    // are already gone here, so virtual calls made on it during the destruction reach CWnd's own
    // versions.
    if (w && w->wnd == this) {
        ::DestroyWindow(m_hWnd);
        // Looked up again because DestroyWindow may have removed the record, which would leave the
        // earlier pointer dangling.
        if ((w = tree.Find(m_hWnd)))
            w->wnd = nullptr;
    }
    m_hWnd = nullptr;
    // A destroyed window whose handler is still running (the object was deleted
    // from inside it) is finished later, without this object.
    tree.DetachObject(this);
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    platform::win::Window* w = platform::win::WindowTree::Get().Find(hwnd);
    return w ? w->wnd : nullptr;
}

BOOL CWnd::Attach(HWND hwnd)
{
    platform::win::Window* w = platform::win::WindowTree::Get().Find(hwnd);
    if (m_hWnd || !w || w->isDesktop || (w->wnd && !w->ownedWnd))
        return FALSE;
    if (w->ownedWnd)
        w->ownedWnd->m_hWnd = nullptr;
    w->wnd = this;
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hwnd = m_hWnd;
    platform::win::Window* w = platform::win::WindowTree::Get().Find(hwnd);
    if (w && w->wnd == this) {
        // The window lives on without this object, so a plain CWnd owned by the record takes its
        // place and FromHandle still finds an object for the handle.
        if (!w->ownedWnd)
            w->ownedWnd = std::make_unique<CWnd>();
        w->ownedWnd->m_hWnd = hwnd;
        w->wnd = w->ownedWnd.get();
    }
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    return parent ? Attach(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*)
{
    // WS_CHILD is added whatever the caller passes, so CreateEx takes id as a control id. The last
    // argument is not used.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param)
{
    // The menu argument carries the control id for a child window. For other windows id is ignored
    // and no menu is passed.
    HMENU idOrMenu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)) : nullptr;
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, idOrMenu, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    // Only a live window blocks creation; an object left with the handle of a destroyed window can
    // be used again.
    if (m_hWnd && ::IsWindow(m_hWnd))
        return FALSE;
    // The fields run in the reverse order of the parameters, with height before width and y before
    // x, so a mix-up here would compile unnoticed.
    CREATESTRUCT cs{param, AfxGetInstanceHandle(), idOrMenu, parent, height, width, y, x,
                    static_cast<LONG>(style), windowName, className, exStyle};
    // Runs before any window exists, so an override can still change the values in cs or refuse
    // the creation.
    if (!PreCreateWindow(cs))
        return FALSE;
    m_hWnd = platform::win::CreateWindowFor(this, cs);
    return m_hWnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

void CWnd::PostNcDestroy() {}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    platform::win::Window* w = platform::win::WindowTree::Get().Find(m_hWnd);
    WNDPROC proc = w && w->cls ? w->cls->wc.lpfnWndProc : nullptr;
    // A class with a procedure of its own gets the message first. An unknown window, or a class
    // that names no procedure or ::DefWindowProc itself, goes to the platform default below.
    if (proc && proc != &::DefWindowProc)
        return proc(m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const platform::win::CurrentMessage* m = platform::win::Current();
    // Repeats the message being handled now, with its original parameters. The handle check
    // returns 0 when the object is called from another window's handler, so that window's message
    // is not applied to this one.
    if (!m || m->hwnd != m_hWnd)
        return 0;
    return DefWindowProc(m->message, m->wParam, m->lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg)
{
    if (!msg)
        return FALSE;
    // Climbs from the target window towards its ancestors until an object claims the message; stop
    // itself is not asked. GA_PARENT does not follow owners, so the walk from a popup does not
    // reach its owner.
    for (HWND h = msg->hwnd; h && h != stop; h = ::GetAncestor(h, GA_PARENT)) {
        if (h == ::GetDesktopWindow())
            break;
        CWnd* w = Wrap(h);
        // Windows without an object are passed over and the climb goes on.
        if (w && w->PreTranslateMessage(msg))
            return TRUE;
    }
    return FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // With a null handle ::PostMessage would post to the thread's queue instead of failing, hence
    // the test.
    return m_hWnd ? ::PostMessage(m_hWnd, message, wParam, lParam) : FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) const
{
    // The handles are collected before anything is sent, because a handler may destroy or reorder
    // the siblings and break a walk along GW_HWNDNEXT.
    std::vector<HWND> kids;
    for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
        kids.push_back(c);
    for (HWND c : kids) {
        ::SendMessage(c, message, wParam, lParam);
        // The child may have been destroyed by the message just sent. A child without an object
        // still gets the message, but its own children are not visited.
        if (deep && ::IsWindow(c))
            if (CWnd* w = Wrap(c))
                w->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

int CWnd::RunModalLoop(DWORD)
{
    // Kept apart from m_hWnd, which may change while messages are handled.
    const HWND self = m_hWnd;
    m_inModalLoop = true;
    // This is the result if the window goes away before EndModalLoop is called.
    m_modalResult = -1;
    MSG msg;
    while (ContinueModal()) {
        // GetMessage returns 0 for WM_QUIT. It is posted again with the same exit code so that the
        // loops outside this one end too.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_inModalLoop = false;
            return -1;
        }
        // A null stop lets every ancestor below the desktop see the message; one that claims it
        // keeps it from being translated and dispatched.
        if (!WalkPreTranslateTree(nullptr, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        if (!::IsWindow(self))
            break;
    }
    m_inModalLoop = false;
    return m_modalResult;
}

BOOL CWnd::ContinueModal() { return m_inModalLoop && ::IsWindow(m_hWnd); }

void CWnd::EndModalLoop(int result)
{
    // Only records the outcome. The loop notices it at its next ContinueModal, so the handler that
    // called this runs to its end first.
    m_modalResult = result;
    m_inModalLoop = false;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) { ::MoveWindow(m_hWnd, x, y, width, height, repaint); }

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    // A null insertAfter means the top of the order, so a caller who wants the order kept must
    // pass SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, flags);
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

void CWnd::GetClientRect(LPRECT rect) const
{
    // A failed call gives an empty rectangle, so callers need not test for it.
    if (!::GetClientRect(m_hWnd, rect) && rect)
        *rect = RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!::GetWindowRect(m_hWnd, rect) && rect)
        *rect = RECT{0, 0, 0, 0};
}

void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }

void CWnd::ScreenToClient(LPRECT rect) const
{
    // The rectangle is mapped as two adjacent points, its left-top and right-bottom corners, and
    // null stands for the screen. With the client origin at screen (100, 50), (110, 60, 130, 90)
    // becomes (10, 10, 30, 40).
    if (rect)
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ClientToScreen(LPRECT rect) const
{
    if (rect)
        ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const
{
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    if (rect)
        ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

CWnd* CWnd::GetParent() const { return Wrap(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* parent) { return Wrap(::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr)); }

CWnd* CWnd::GetOwner() const
{
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    // A window without an owner, such as a child, reports its parent instead.
    return owner ? Wrap(owner) : GetParent();
}

CWnd* CWnd::GetTopLevelParent() const { return Wrap(::GetAncestor(m_hWnd, GA_ROOT)); }

BOOL CWnd::IsChild(const CWnd* wnd) const { return wnd ? ::IsChild(m_hWnd, wnd->m_hWnd) : FALSE; }

CWnd* CWnd::GetWindow(UINT relation) const { return Wrap(::GetWindow(m_hWnd, relation)); }

CWnd* CWnd::GetDlgItem(int id) const { return Wrap(::GetDlgItem(m_hWnd, id)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// Returns the id the window had before.
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLong(m_hWnd, GWL_ID, id)); }

CWnd* CWnd::ChildWindowFromPoint(POINT point) const { return Wrap(::ChildWindowFromPoint(m_hWnd, point)); }

CWnd* CWnd::WindowFromPoint(POINT point) { return Wrap(::WindowFromPoint(point)); }

CWnd* CWnd::GetDesktopWindow()
{
    // The desktop has no object of its own; one shared object stands for it.
    static CWnd* desktop = [] {
        auto* d = new CWnd;   // lives until the process ends, like the desktop
        platform::win::Window* record = platform::win::WindowTree::Get().Desktop();
        d->m_hWnd = record->hwnd;
        // From here on FromHandle gives this object for the desktop's handle.
        record->wnd = d;
        return d;
    }();
    return desktop;
}

CWnd* CWnd::GetActiveWindow() { return Wrap(::GetActiveWindow()); }
// Like SetFocus and SetCapture below, this returns the object of the window that held the role
// before, or null.
CWnd* CWnd::SetActiveWindow() { return Wrap(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetForegroundWindow() { return Wrap(::GetForegroundWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::GetFocus() { return Wrap(::GetFocus()); }
CWnd* CWnd::SetFocus() { return Wrap(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetCapture() { return Wrap(::GetCapture()); }
CWnd* CWnd::SetCapture() { return Wrap(::SetCapture(m_hWnd)); }

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }

int CWnd::GetWindowText(LPTSTR buffer, int size) const { return ::GetWindowText(m_hWnd, buffer, size); }

void CWnd::GetWindowText(CString& text) const
{
    const int n = GetWindowTextLength();
    // One byte more than the text length, because the size given to ::GetWindowText includes the
    // terminating zero.
    std::string s(static_cast<size_t>(n) + 1, '\0');
    const int got = ::GetWindowText(m_hWnd, s.data(), n + 1);
    // Cuts the string to what was really copied: with n = 10 and got = 7 it keeps 7 characters,
    // and a negative result gives an empty string.
    s.resize(static_cast<size_t>(std::max(0, got)));
    text = CString(std::move(s));
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }

DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    const DWORD old = GetStyle();
    // add is applied last, so a bit in both masks ends up set: old 0x5 with remove 0x1 and add 0x2
    // gives 0x6.
    const DWORD now = (old & ~remove) | add;
    // FALSE also means that the style already had the wanted value; nothing is written or redrawn
    // then.
    if (now == old)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(now));
    // The added bits keep position, size, order and activation as they are, so the zeros are
    // ignored and only the caller's flags take effect.
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    const DWORD old = GetExStyle();
    // Follows the same rules as ModifyStyle, with add winning over remove, but on the extended
    // style.
    const DWORD now = (old & ~remove) | add;
    if (now == old)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(now));
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    CRect self;
    GetWindowRect(&self);
    // The work area is the fallback; a visible owner's rectangle replaces it for a window that is
    // not a child.
    CRect area = platform::GetHost().WorkArea();
    CWnd* over = alternateOwner ? alternateOwner : GetOwner();
    if (over && over->IsWindowVisible() && !(GetStyle() & WS_CHILD))
        over->GetWindowRect(&area);
    // Half the spare space goes on each side: an area starting at 200 and 1000 wide with a window
    // 300 wide gives x = 550. A window wider than the area starts left of it.
    int x = area.left + (area.Width() - self.Width()) / 2;
    int y = area.top + (area.Height() - self.Height()) / 2;
    // A child is placed in its parent's client coordinates, which start at 0, so the area's origin
    // drops out and alternateOwner has no effect.
    if (GetStyle() & WS_CHILD) {
        CWnd* parent = GetParent();
        CRect client;
        parent->GetClientRect(&client);
        x = (client.Width() - self.Width()) / 2;
        y = (client.Height() - self.Height()) / 2;
    }
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::EnableToolTips(BOOL enable)
{
    const BOOL was = m_toolTips;
    // Any nonzero value counts as on. The former setting is returned, so the caller can put it
    // back.
    m_toolTips = enable != FALSE;
    return was;
}

// -1 reports that no tool lies under the point.
INT_PTR CWnd::OnToolHitTest(CPoint, TOOLINFO*) const { return -1; }

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }

void CWnd::InvalidateRgn(CRgn* region, BOOL erase)
{
    ::InvalidateRgn(m_hWnd, region ? static_cast<HRGN>(*region) : nullptr, erase);
}

void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }

void CWnd::ValidateRgn(CRgn* region) { ::ValidateRgn(m_hWnd, region ? static_cast<HRGN>(*region) : nullptr); }

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL erase) { return ::GetUpdateRect(m_hWnd, rect, erase); }

int CWnd::GetUpdateRgn(CRgn* region, BOOL erase)
{
    // ERROR is the region-type code for failure, used here when no region is given to receive the
    // result.
    return region ? ::GetUpdateRgn(m_hWnd, static_cast<HRGN>(*region), erase) : ERROR;
}

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT flags)
{
    return ::RedrawWindow(m_hWnd, rect, region ? static_cast<HRGN>(*region) : nullptr, flags);
}

// The caller has to pair GetDC and GetWindowDC with ReleaseDC, and BeginPaint with EndPaint on the
// same structure. CClientDC, CWindowDC and CPaintDC do this in their destructors.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->GetSafeHdc()) : 0; }
CDC* CWnd::BeginPaint(LPPAINTSTRUCT paint) { return CDC::FromHandle(::BeginPaint(m_hWnd, paint)); }
void CWnd::EndPaint(LPPAINTSTRUCT paint) { ::EndPaint(m_hWnd, paint); }

void CWnd::ScrollWindow(int dx, int dy, LPCRECT rect, LPCRECT clip) { ::ScrollWindow(m_hWnd, dx, dy, rect, clip); }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    // With a null handle ::SetTimer would start a timer that belongs to no window and ignore the
    // id, so 0 is returned instead.
    return m_hWnd ? ::SetTimer(m_hWnd, id, elapse, proc) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return m_hWnd ? ::KillTimer(m_hWnd, id) : FALSE; }

// Null sends the scroll methods below to the window's own bars. A control returned here receives
// their calls instead.
CScrollBar* CWnd::GetScrollBarCtrl(int) const { return nullptr; }

// The control standing for a bar (a CScrollBar derives from CWnd alone, so the
// object address is the same), or null for the window's own bar.
HWND CWnd::BarWindow(int bar) const
{
    const CWnd* control = reinterpret_cast<const CWnd*>(GetScrollBarCtrl(bar));
    return control ? control->m_hWnd : nullptr;
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw)
{
    if (!info)
        return FALSE;
    // A control is addressed by its own handle with SB_CTL, and a built-in bar by this window's
    // handle with the bar number. The other scroll methods choose in the same way, and both
    // arguments must switch together.
    HWND control = BarWindow(bar);
    ::SetScrollInfo(control ? control : m_hWnd, control ? SB_CTL : bar, info, redraw);
    // TRUE says only that info was given; the position ::SetScrollInfo returns is dropped.
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask)
{
    if (!info)
        return FALSE;
    // Replaces whatever mask the caller left in the structure, so mask alone decides which fields
    // are asked for.
    info->fMask = mask;
    HWND control = BarWindow(bar);
    return ::GetScrollInfo(control ? control : m_hWnd, control ? SB_CTL : bar, info);
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw)
{
    HWND control = BarWindow(bar);
    // Returns the position the bar had before the call.
    return ::SetScrollPos(control ? control : m_hWnd, control ? SB_CTL : bar, pos, redraw);
}

int CWnd::GetScrollPos(int bar) const
{
    HWND control = BarWindow(bar);
    return ::GetScrollPos(control ? control : m_hWnd, control ? SB_CTL : bar);
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    HWND control = BarWindow(bar);
    ::SetScrollRange(control ? control : m_hWnd, control ? SB_CTL : bar, minPos, maxPos, redraw);
}

void CWnd::GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const
{
    HWND control = BarWindow(bar);
    ::GetScrollRange(control ? control : m_hWnd, control ? SB_CTL : bar, minPos, maxPos);
}

void CWnd::ShowScrollBar(UINT bar, BOOL show)
{
    // The bar number is converted because BarWindow takes an int. SB_BOTH is passed on as one
    // value and not split into two bars here.
    HWND control = BarWindow(static_cast<int>(bar));
    ::ShowScrollBar(control ? control : m_hWnd, control ? SB_CTL : static_cast<int>(bar), show);
}
