// Frame windows: creation from a resource id, layout of bars around the client
// area, the routing of commands and update requests, titles, the menu bar and the
// status prompts.
#include "platform/framework/CFrameWnd.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/gdi/CDC.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/CMenuBarCtrl.h"
#include "platform/controls/Resources.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CControlBar.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CRuntimeClass.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameCmdUI.h"
#include "platform/host/Host.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowStyles.h"

namespace {

// The menu bar is held in m_menuBar rather than in m_bars, so the layout code handles it
// separately, ahead of the other bars.
constexpr UINT kMenuBarId = 0xE7FF;

// A bar takes room while its own visible style is set, even before the frame is shown.
bool IsShownBar(const CWnd* bar) { return ::IsWindow(bar->GetSafeHwnd()) && (bar->GetStyle() & WS_VISIBLE); }

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if (m_hMenuDefault && IsTopLevelFrame())
        ::DestroyMenu(m_hMenuDefault);
    // CMDIChildWnd::LoadFrame keeps its template's menu and table in separate shared fields, so
    // those handles are not destroyed here.
    if (m_hAccelTable)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

bool CFrameWnd::IsTopLevelFrame() const { return !(GetStyle() & WS_CHILD); }

// Title, menu and accelerators are loaded before CreateEx because OnCreate runs inside that call
// and hands m_hMenuDefault to the menu bar. Loading the menu afterwards would leave the bar empty.
BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    m_nIDHelp = resourceId;
    CString strings;
    // The text up to the first newline is the title: "Editor\nDocument" gives "Editor". A missing
    // string leaves m_strTitle as it was.
    if (AfxLoadString(resourceId, strings)) {
        int newline = strings.Find('\n');
        m_strTitle = newline >= 0 ? strings.Left(newline) : strings;
    }
    m_hMenuDefault = ::LoadMenu(nullptr, MAKEINTRESOURCE(resourceId));
    m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(resourceId));
    CRect area = platform::GetHost().WorkArea();
    // The frame leaves a sixteenth of the work area free on each side. A work area of 1600 by 960
    // at the origin gives a frame from (100, 60) to (1500, 900).
    CRect rect(area.left + area.Width() / 16, area.top + area.Height() / 16, area.right - area.Width() / 16,
               area.bottom - area.Height() / 16);
    HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
    // The frame is created hidden, whatever style the caller passes, and appears once
    // ActivateFrame shows it. No menu handle is passed, since the menu is drawn by a child window
    // made in OnCreate.
    return CreateEx(0, nullptr, m_strTitle, style & ~(WS_VISIBLE | FWS_ADDTOTITLE), rect.left, rect.top,
                    rect.Width(), rect.Height(), owner, nullptr, context);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Clipping the children keeps the background fill in OnEraseBkgnd from painting over the bars
    // and the view.
    cs.style |= WS_CLIPCHILDREN;
    return TRUE;
}

// The menu bar comes first, then the client view, then one layout pass that places both. Returning
// -1 from any step makes the window creation fail.
int CFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    if (IsTopLevelFrame()) {
        m_menuBar = std::make_unique<CMenuBarCtrl>();
        if (!m_menuBar->Create(this, kMenuBarId))
            return -1;
        m_menuBar->SetMenu(m_hMenuDefault);
    }
    // This is the context that LoadFrame gave to CreateEx as its last argument. It may be null,
    // and then OnCreateClient makes no view.
    auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
    if (!OnCreateClient(cs, context))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    if (context && context->m_pNewViewClass)
        return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    CObject* object = context->m_pNewViewClass->CreateObject();
    // The runtime class can create any CObject. One that is not a window is deleted here, because
    // nobody else holds it yet.
    auto* wnd = dynamic_cast<CWnd*>(object);
    if (!wnd) {
        delete object;
        return nullptr;
    }
    // The view starts with an empty rectangle. RecalcLayout sizes it later, finding it by the id
    // AFX_IDW_PANE_FIRST.
    if (!wnd->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, context)) {
        // A view whose window failed never reached PostNcDestroy.
        if (!::IsWindow(wnd->GetSafeHwnd()))
            delete wnd;
        return nullptr;
    }
    return wnd;
}

// Picks an active view if there is none, lets the views of this frame load their content, and only
// then sets the title and shows the frame, so it does not appear with views that are still
// unfilled.
void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    CView* first = nullptr;
    if (doc) {
        for (CView* view : doc->Views())
            if (view->GetParentFrame() == this) {
                first = view;
                break;
            }
    }
    // No notification is sent here, so OnActivateView is not called on a view that has not had its
    // OnInitialUpdate.
    if (!m_pViewActive && first)
        SetActiveView(first, FALSE);
    if (doc) {
        // The loop runs over a copy, so a view added to or removed from the document by
        // OnInitialUpdate cannot invalidate the iteration.
        std::vector<CView*> views = doc->Views();
        for (CView* view : views)
            if (view->GetParentFrame() == this)
                view->OnInitialUpdate();
    }
    OnUpdateFrameTitle(TRUE);
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int cmdShow)
{
    ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
    BringWindowToTop();
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* old = m_pViewActive;
    if (old == view)
        return;
    // The new view is stored before anyone is notified, so a handler that asks for the active view
    // already gets the new one. The old view hears of the change first, then the new one.
    m_pViewActive = view;
    if (!notify)
        return;
    if (old && ::IsWindow(old->GetSafeHwnd()))
        old->OnActivateView(FALSE, view, old);
    if (view)
        view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    // GetActiveFrame is virtual: a derived frame that returns another frame here reports that
    // frame's document instead of its own.
    CView* view = GetActiveFrame() ? GetActiveFrame()->GetActiveView() : nullptr;
    return view ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetParentFrame() const
{
    // The search starts at the parent, so a frame never finds itself. It returns the nearest
    // enclosing frame, or null.
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    return nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CDocument* doc = GetActiveDocument();
    CString title = m_strTitle;
    if (addToTitle && doc) {
        CString docTitle = doc->GetTitle();
        if (m_nWindow > 0)
            docTitle.AppendFormat(":%d", m_nWindow);
        // With the frame title "Editor", the document "Notes" and window number 2, the result is
        // "Editor - Notes:2".
        title = m_strTitle.IsEmpty() ? docTitle : m_strTitle + " - " + docTitle;
    }
    CString current;
    GetWindowText(current);
    // Setting the text only when it differs spares the caption needless repaints.
    if (current.Compare(title) != 0)
        SetWindowText(title);
}

HACCEL CFrameWnd::GetDefaultAccelerator() { return m_hAccelTable; }

void CFrameWnd::SetMenuBar(HMENU menu)
{
    // A child frame has no menu bar, so the call does nothing there. A new menu is followed by a
    // layout pass, since the bar's height may change with its items.
    if (!m_menuBar || m_menuBar->GetMenu() == menu)
        return;
    m_menuBar->SetMenu(menu);
    RecalcLayout();
}

// Stores a plain pointer without taking ownership: a bar must be removed with RemoveControlBar
// before it is deleted, or the layout loops would use a dead pointer. The order of adding is the
// order in which bars are stacked. No layout is done here.
void CFrameWnd::AddControlBar(CControlBar* bar)
{
    if (bar && std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end())
        m_bars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) { std::erase(m_bars, bar); }

void CFrameWnd::EnableDocking(DWORD dockStyle) { m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY; }

void CFrameWnd::DockControlBar(CControlBar* bar)
{
    if (!bar)
        return;
    // Bars dock to the first side both allow, top first.
    static const DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    for (DWORD side : kSides) {
        if ((bar->GetDockStyle() & side) && (m_dwDockStyle & side)) {
            // The old side is cleared first, so exactly one alignment bit is left. If bar and
            // frame share no side, the bar keeps its style and only the layout runs.
            bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | side);
            break;
        }
    }
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (!bar || !::IsWindow(bar->GetSafeHwnd()))
        return;
    // Hiding clears WS_VISIBLE, so the layout pass that follows skips the bar and gives its room
    // to the view.
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    for (CControlBar* bar : m_bars)
        if (::IsWindow(bar->GetSafeHwnd()) && static_cast<UINT>(bar->GetDlgCtrlID()) == id)
            return bar;
    return nullptr;
}

// Works out the space left by the bars without moving them. Its walk over m_bars mirrors the one
// in RecalcLayout, so a change to one belongs in the other. With a height of 600, a menu bar of
// 20, a tool bar of 28 and a status bar of 22, the area runs from 48 to 578.
CRect CFrameWnd::GetClientArea() const
{
    CRect area;
    GetClientRect(&area);
    if (m_menuBar && IsShownBar(m_menuBar.get()))
        area.top += m_menuBar->BarHeight();
    for (CControlBar* bar : m_bars) {
        if (!IsShownBar(bar))
            continue;
        CSize size = bar->CalcFixedLayout(TRUE, TRUE, area.Width());
        if (bar->IsDockedAtBottom())
            area.bottom -= size.cy;
        else
            area.top += size.cy;
    }
    if (area.bottom < area.top)
        area.bottom = area.top;
    return area;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Docking a bar may ask for a layout before the frame has a window.
    if (!::IsWindow(m_hWnd))
        return;
    CRect area;
    GetClientRect(&area);
    if (m_menuBar && ::IsWindow(m_menuBar->GetSafeHwnd())) {
        int height = m_menuBar->BarHeight();
        m_menuBar->MoveWindow(area.left, area.top, area.Width(), height);
        area.top += height;
    }
    // Each bar takes a strip off the remaining area, so earlier bars lie nearer the edge: top bars
    // stack downwards and bottom bars upwards.
    for (CControlBar* bar : m_bars) {
        if (!IsShownBar(bar))
            continue;
        CSize size = bar->CalcFixedLayout(TRUE, TRUE, area.Width());
        if (bar->IsDockedAtBottom()) {
            bar->MoveWindow(area.left, area.bottom - size.cy, area.Width(), size.cy);
            area.bottom -= size.cy;
        } else {
            bar->MoveWindow(area.left, area.top, area.Width(), size.cy);
            area.top += size.cy;
        }
    }
    // The view gets whatever is left. In a frame too low for its bars the height is held at 0
    // instead of going negative.
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(area.left, area.top, area.Width(), std::max<int>(0, area.Height()));
}

void CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // A minimized window has no useful client size, so the old layout is kept until it is
    // restored.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* dc)
{
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const
{
    // An id without a string yields an empty message, which clears the pane when
    // SetMessageText(UINT) passes it on.
    message.Empty();
    CString text;
    if (!AfxLoadString(id, text))
        return;
    int newline = text.Find('\n');
    message = newline >= 0 ? text.Left(newline) : text;
}

void CFrameWnd::SetMessageText(LPCTSTR text)
{
    // A child frame has its text shown in the status bar of the frame around it. Without such a
    // frame or bar the text is dropped.
    CFrameWnd* frame = IsTopLevelFrame() ? this : GetParentFrame();
    if (!frame)
        return;
    if (auto* status = dynamic_cast<CStatusBar*>(frame->GetControlBar(AFX_IDW_STATUS_BAR)))
        status->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT id)
{
    CString message;
    GetMessageString(id, message);
    SetMessageText(message);
}

void CFrameWnd::OnMenuSelect(UINT itemId, UINT flags, HMENU menu)
{
    // Flags of 0xFFFF with no menu are the platform's signal that the menu has closed, so the idle
    // prompt returns.
    if (flags == 0xFFFF && !menu) {
        m_lastPrompt = 0;
        SetMessageText(AFX_IDS_IDLEMESSAGE);
        return;
    }
    // For an item that opens a submenu, itemId is a position and not a command, so it must not be
    // used to look up a prompt.
    if (flags & (MF_POPUP | MF_SEPARATOR)) {
        SetMessageText("");
        return;
    }
    m_lastPrompt = itemId;
    SetMessageText(itemId);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // Update handlers may add or remove bars, so the loop uses a copy of the list.
    std::vector<CControlBar*> bars = m_bars;
    for (CControlBar* bar : bars)
        if (::IsWindow(bar->GetSafeHwnd()) && bar->IsWindowVisible())
            bar->OnUpdateCmdUI(this, TRUE);
}

void CFrameWnd::UpdateMenuItems(CMenu* popup)
{
    if (!popup)
        return;
    int count = popup->GetMenuItemCount();
    for (int i = 0; i < count; ++i) {
        UINT id = popup->GetMenuItemID(i);
        // Separators report id 0 and submenus report -1; neither has a command to update.
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;
        CCmdUI state;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_pMenu = popup;
        state.m_nIndexMax = static_cast<UINT>(count);
        // Recent-file entries are exempt from being disabled automatically for want of a handler.
        state.DoUpdate(this, m_bAutoMenuEnable && !(id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16));
        // A handler may insert or delete items, so the count is read again. If the entry at index
        // 5 grew into four files at 5 to 8, i moves on to 8 and the loop resumes at 9.
        int now = popup->GetMenuItemCount();
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16) {
            // The list rewrote its entries: step past all of them.
            while (i + 1 < now && popup->GetMenuItemID(i + 1) >= ID_FILE_MRU_FILE1 &&
                   popup->GetMenuItemID(i + 1) <= ID_FILE_MRU_FILE16)
                ++i;
        }
        count = now;
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu)
{
    if (!sysMenu)
        UpdateMenuItems(popup);
}

void CFrameWnd::UpdateIndicator(UINT id, void* extra) const
{
    auto* ui = static_cast<CCmdUI*>(extra);
    // Any id other than the first two counts as Scroll Lock; HandleFrameCommand lets only the
    // three indicator ids through.
    int key = id == ID_INDICATOR_CAPS ? VK_CAPITAL : id == ID_INDICATOR_NUM ? VK_NUMLOCK : VK_SCROLL;
    // The low bit of GetKeyState is the toggle state, whether or not the key is held down.
    ui->Enable((GetKeyState(key) & 1) != 0);
}

// Covers the lock indicators and the commands that show or hide the tool bar and status bar. If
// the frame lacks the bar in question it returns false, so the routing goes on to the next target.
bool CFrameWnd::HandleFrameCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    CControlBar* bar = nullptr;
    if (id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR)
        bar = GetControlBar(id == ID_VIEW_TOOLBAR ? AFX_IDW_TOOLBAR : AFX_IDW_STATUS_BAR);
    if (code == CN_UPDATE_COMMAND_UI && extra) {
        auto* ui = static_cast<CCmdUI*>(extra);
        if (id == ID_INDICATOR_CAPS || id == ID_INDICATOR_NUM || id == ID_INDICATOR_SCRL) {
            UpdateIndicator(id, extra);
            return true;
        }
        if (bar) {
            ui->SetCheck(IsShownBar(bar) ? 1 : 0);
            return true;
        }
        return false;
    }
    if (code == CN_COMMAND && bar)
        return RunCommand(info, [this, bar] { ShowControlBar(bar, !IsShownBar(bar), FALSE); }) != FALSE;
    return false;
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    // The first target to return TRUE ends the routing, for update requests as well as commands,
    // so a view can override what the frame would do.
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(id, code, extra, info))
            return TRUE;
    if (HandleFrameCommand(id, code, extra, info))
        return TRUE;
    if (CCmdTarget::OnCmdMsg(id, code, extra, info))
        return TRUE;
    // Only the outermost frame passes on to the application.
    CWinApp* app = AfxGetApp();
    if (app && (IsTopLevelFrame() || !GetParentFrame()))
        return app->OnCmdMsg(id, code, extra, info);
    return FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    // A nonzero lParam means a control sent the message. If the base class does not handle it, it
    // is treated like a menu command.
    if (lParam != 0 && CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (id == 0)
        return FALSE;
    // A command whose item is disabled (by its update handler, or for want of a
    // handler) is not carried out: accelerators and bar buttons obey this too.
    FrameCmdUI probe;
    probe.m_nID = id;
    // The probe sends an update request along the same route the command would take. A disabled
    // command returns TRUE, so it counts as handled and goes no further.
    probe.DoUpdate(this, m_bAutoMenuEnable);
    if (!probe.enabled)
        return TRUE;
    return OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    if (!msg || !IsTopLevelFrame())
        return FALSE;
    // This must see each key before the accelerators do. Otherwise an Alt shortcut would not clear
    // m_altAlone, and letting go of Alt would select the menu bar.
    if (TrackAloneAlt(*msg))
        return TRUE;
    if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) {
        HACCEL accel = GetDefaultAccelerator();
        // Accelerators come before mnemonics, so a shortcut on Alt and a letter wins over a menu
        // with that letter.
        if (accel && ::TranslateAccelerator(m_hWnd, accel, msg))
            return TRUE;
    }
    if (msg->message == WM_SYSKEYDOWN && HandleMenuKey(static_cast<UINT>(msg->wParam)))
        return TRUE;
    return FALSE;
}

// Alt pressed and released with nothing in between selects the menu bar.
bool CFrameWnd::TrackAloneAlt(const MSG& msg)
{
    const UINT m = msg.message;
    const bool alt = msg.wParam == VK_MENU;
    if (m == WM_SYSKEYDOWN || m == WM_KEYDOWN) {
        const bool repeat = (static_cast<uintptr_t>(msg.lParam) & (1u << 30)) != 0;
        // Bit 30 of lParam marks an auto-repeat. Alt sets the flag and Alt then F clears it; a
        // repeat of Alt leaves it alone, since it would otherwise undo what F did.
        if (!(alt && repeat))
            m_altAlone = alt;
        return false;
    }
    if ((m == WM_SYSKEYUP || m == WM_KEYUP) && alt) {
        const bool select = m_altAlone && m_menuBar && ::GetActiveWindow() == m_hWnd;
        m_altAlone = false;
        if (select)
            m_menuBar->SelectFromKeyboard();
        return select;
    }
    if ((m >= WM_LBUTTONDOWN && m <= WM_MBUTTONDBLCLK) || (m >= WM_NCLBUTTONDOWN && m <= WM_NCMBUTTONDBLCLK))
        m_altAlone = false;
    return false;
}

bool CFrameWnd::HandleMenuKey(UINT key)
{
    if (!m_menuBar || m_menuBar->BarCount() == 0 || !m_menuBar->IsWindowVisible())
        return false;
    if (key == VK_F10) {
        m_menuBar->OpenItem(0, true);
        return true;
    }
    // Virtual key codes of letters and digits equal their upper-case character codes.
    bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    return letter && alt && m_menuBar->OpenByMnemonic(key);
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(static_cast<uintptr_t>(lParam)),
                        HIWORD(static_cast<uintptr_t>(lParam)));
        return 0;
    case WM_MENUSELECT:
        // HIWORD yields 16 bits, which is why OnMenuSelect compares the flags with 0xFFFF.
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

// The main frame asks about all modified documents and closes them; another frame asks only about
// its active document. A refused save leaves the window open.
void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        // Closing the documents may already have destroyed this frame, so the handle is tested
        // before DestroyWindow.
        if (!::IsWindow(m_hWnd))
            return;
    } else if (CDocument* doc = GetActiveDocument()) {
        if (!doc->SaveModified())
            return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // Destroying the main window ends the application's message loop.
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

// Frames must be allocated with new, and no member may be touched once the window is gone.
void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::OnSetFocus(CWnd* oldWnd)
{
    // Focus given to the frame is passed on to the view, so that typing reaches the document.
    if (m_pViewActive && ::IsWindow(m_pViewActive->GetSafeHwnd()))
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(oldWnd);
}

