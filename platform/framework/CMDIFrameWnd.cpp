/*
 * Connects the main frame to its MDI client: it creates the client, passes the MDI calls on to it,
 * and asks it for the active child each time instead of keeping a copy. The client reports
 * activations through OnChildActivated, which switches the menu bar and the title. Commands go to
 * the active child first, then to the Window menu handling here, then to the base frame. The
 * window list is rebuilt as its popup opens, and its ids are positions in the client's opening
 * order. Until OnCreateClient has run there is no client, and the MDI calls do nothing.
 */
#include "platform/framework/CMDIFrameWnd.h"

#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/CMenuBarCtrl.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/framework/CView.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr int kListedWindows = 9;

// The range holds 256 ids, more than the nine entries listed, so the command handler also checks
// the index against the list.
bool IsWindowListId(UINT id) { return id >= AFX_IDM_FIRST_MDICHILD && id < AFX_IDM_FIRST_MDICHILD + 0x100; }

} // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;
// Defined here, where CMDIClientWnd is complete, because the unique_ptr member needs the full type
// to delete it.
CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    m_client = std::make_unique<CMDIClientWnd>();
    return m_client->Create(this, AFX_IDW_PANE_FIRST);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    CMDIChildWnd* active = m_client ? m_client->Active() : nullptr;
    // Without an active child this stores false, and the short circuit keeps a null m_client from
    // being read.
    if (maximized)
        *maximized = active && m_client->IsMaximized();
    return active;
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    if (auto* c = dynamic_cast<CMDIChildWnd*>(child); c && m_client)
        m_client->Activate(c);
}

void CMDIFrameWnd::MDINext()
{
    if (m_client)
        m_client->ActivateNext(false);
}

void CMDIFrameWnd::MDIPrev()
{
    if (m_client)
        m_client->ActivateNext(true);
}

void CMDIFrameWnd::MDIMaximize(CWnd* child)
{
    if (auto* c = dynamic_cast<CMDIChildWnd*>(child); c && m_client)
        m_client->Maximize(c);
}

void CMDIFrameWnd::MDIRestore(CWnd* child)
{
    if (auto* c = dynamic_cast<CMDIChildWnd*>(child); c && m_client)
        m_client->Restore(c);
}

void CMDIFrameWnd::MDICascade()
{
    if (m_client)
        m_client->Cascade();
}

void CMDIFrameWnd::MDITile(bool horizontal)
{
    if (m_client)
        m_client->Tile(horizontal);
}

void CMDIFrameWnd::MDIIconArrange()
{
    if (m_client)
        m_client->ArrangeIcons();
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* active = MDIGetActive();
    return active ? static_cast<CFrameWnd*>(active) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* active = MDIGetActive();
    return active ? active->GetActiveDocument() : nullptr;
}

HACCEL CMDIFrameWnd::GetDefaultAccelerator()
{
    CMDIChildWnd* active = MDIGetActive();
    if (active && active->m_hAccelShared)
        return active->m_hAccelShared;
    return m_hAccelTable;
}

void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* child)
{
    // The frame's default menu serves both when no child is left and when the child has no shared
    // menu.
    SetMenuBar(child && child->m_hMenuShared ? child->m_hMenuShared : m_hMenuDefault);
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CMDIChildWnd* active = MDIGetActive();
    CString title = m_strTitle;
    if (addToTitle && active) {
        CString childTitle;
        active->GetWindowText(childTitle);
        if (!childTitle.IsEmpty())
            title = m_strTitle + " - " + childTitle;
    }
    CString current;
    GetWindowText(current);
    // Sets the text only when it differs, so repeated updates leave the caption alone.
    if (current.Compare(title) != 0)
        SetWindowText(title);
}

// Searches from the last top-level item back and one level deep, so the rightmost matching popup
// wins. The test relies on the Window command ids lying between ID_WINDOW_NEW and
// ID_WINDOW_TILE_VERT.
HMENU CMDIFrameWnd::FindWindowMenu(HMENU menu)
{
    int count = ::GetMenuItemCount(menu);
    for (int i = count - 1; i >= 0; --i) {
        HMENU popup = ::GetSubMenu(menu, i);
        if (!popup)
            continue;
        for (int k = 0; k < ::GetMenuItemCount(popup); ++k) {
            UINT id = ::GetMenuItemID(popup, k);
            if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_TILE_VERT)
                return popup;
        }
    }
    return nullptr;
}

void CMDIFrameWnd::FillWindowList(HMENU windowMenu)
{
    // Drop the previous list and the separator before it.
    for (int i = ::GetMenuItemCount(windowMenu) - 1; i >= 0; --i) {
        // The loop runs backwards because deleting by position shifts the items that follow.
        UINT id = ::GetMenuItemID(windowMenu, i);
        if (IsWindowListId(id))
            ::DeleteMenu(windowMenu, static_cast<UINT>(i), MF_BYPOSITION);
    }
    // Without this, the separator appended below would pile up each time the menu opens.
    int last = ::GetMenuItemCount(windowMenu) - 1;
    if (last >= 0 && ::GetMenuItemID(windowMenu, last) == 0 &&
        (::GetMenuState(windowMenu, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR))
        ::DeleteMenu(windowMenu, static_cast<UINT>(last), MF_BYPOSITION);
    if (!m_client || m_client->Children().empty())
        return;
    ::AppendMenu(windowMenu, MF_SEPARATOR, 0, nullptr);
    // Windows in the order they were opened, numbered.
    const std::vector<CMDIChildWnd*>& children = m_client->Opened();
    for (size_t i = 0; i < children.size() && i < kListedWindows; ++i) {
        CString title;
        children[i]->GetWindowText(title);
        // A single ampersand would mark a mnemonic, so R&D as the first window becomes &1 R&&D and
        // shows as 1 R&D.
        title.Replace("&", "&&");
        CString text;
        text.Format("&%zu %s", i + 1, title.GetString());
        UINT flags = MF_STRING | (children[i] == m_client->Active() ? MF_CHECKED : 0);
        ::AppendMenu(windowMenu, flags, AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i), text);
    }
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu)
{
    CFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
    CMenuBarCtrl* bar = GetMenuBar();
    HMENU shown = bar ? bar->GetMenu() : nullptr;
    // Other popups come through here too; only the one found in the shown menu gets the list.
    if (popup && shown && popup->m_hMenu == FindWindowMenu(shown))
        FillWindowList(popup->m_hMenu);
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active ? active->GetActiveDocument() : nullptr;
    CDocTemplate* docTemplate = doc ? doc->GetDocTemplate() : nullptr;
    if (!docTemplate)
        return;
    // The new frame shows the same document, built by that document's own template, and gets its
    // initial update only if it was created.
    CFrameWnd* frame = docTemplate->CreateNewFrame(doc, active);
    if (frame)
        docTemplate->InitialUpdateFrame(frame, doc);
}

// False lets OnCmdMsg go on to the base frame. For a Window id, an update request counts as
// handled even with no child open, which leaves the item disabled, while the command itself is
// then declined.
bool CMDIFrameWnd::HandleWindowCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    bool isWindowCommand = (id >= ID_WINDOW_NEW && id <= ID_WINDOW_TILE_VERT) || IsWindowListId(id);
    if (!isWindowCommand)
        return false;
    bool any = MDIGetActive() != nullptr;
    if (code == CN_UPDATE_COMMAND_UI) {
        if (extra)
            static_cast<CCmdUI*>(extra)->Enable(any);
        return true;
    }
    if (code != CN_COMMAND || !any)
        return false;
    if (IsWindowListId(id)) {
        // Undoes the numbering of FillWindowList: the first id plus 2 means the third window
        // opened.
        size_t index = id - AFX_IDM_FIRST_MDICHILD;
        const std::vector<CMDIChildWnd*>& children = m_client->Opened();
        if (index >= children.size())
            return false;
        return RunCommand(info, [this, child = children[index]] { MDIActivate(child); }) != FALSE;
    }
    return RunCommand(info, [this, id] {
               switch (id) {
               case ID_WINDOW_NEW: OnWindowNew(); break;
               case ID_WINDOW_CASCADE: MDICascade(); break;
               case ID_WINDOW_TILE_HORZ: MDITile(true); break;
               case ID_WINDOW_TILE_VERT: MDITile(false); break;
               default: MDIIconArrange(); break;
               }
           }) != FALSE;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    if (CMDIChildWnd* active = MDIGetActive())
        if (active->OnCmdMsg(id, code, extra, info))
            return TRUE;
    if (HandleWindowCommand(id, code, extra, info))
        return TRUE;
    return CFrameWnd::OnCmdMsg(id, code, extra, info);
}

void CMDIFrameWnd::OnDestroy()
{
    CFrameWnd::OnDestroy();
}

void CMDIFrameWnd::OnSetFocus(CWnd* oldWnd)
{
    CMDIChildWnd* active = MDIGetActive();
    // A hidden child's view is passed over, and the base class handles the focus instead.
    CView* view = active && active->IsWindowVisible() ? active->GetActiveView() : nullptr;
    if (view && ::IsWindow(view->GetSafeHwnd()))
        view->SetFocus();
    else
        CFrameWnd::OnSetFocus(oldWnd);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg)
{
    // The base class goes first, so a key it translates never reaches the shortcuts below.
    if (CFrameWnd::PreTranslateMessage(msg))
        return TRUE;
    bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    CMDIChildWnd* active = MDIGetActive();
    if (!msg || msg->message != WM_KEYDOWN || !control || !active)
        return FALSE;
    if (msg->wParam == VK_F6) {
        if ((GetKeyState(VK_SHIFT) & 0x8000) != 0)
            MDIPrev();
        else
            MDINext();
        return TRUE;
    }
    if (msg->wParam == VK_F4) {
        // Posted, so the close runs from the message loop after this method returns, not while the
        // key message is still being translated.
        active->PostMessage(WM_CLOSE);
        return TRUE;
    }
    return FALSE;
}
