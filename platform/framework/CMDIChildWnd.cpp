/*
 * Implements a document window inside an MDI frame, with a caption and buttons it draws and
 * hit-tests itself. Creation registers the child with the client window, and activating,
 * maximizing and restoring are requests to that client, which keeps track of its children. The
 * m_zoomed flag governs the caption: while it is set, there are no caption rectangles and nothing
 * is drawn. Painting and hit testing share the same rectangle methods, so what is drawn is also
 * what reacts to the mouse. Title changes are passed up to the MDI frame, and closing the last
 * window of a document closes the document too.
 */
#include "platform/framework/CMDIChildWnd.h"

#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/UiTextState.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/framework/CMDIFrameWnd.h"
#include "platform/framework/CRuntimeClass.h"
#include "platform/framework/CView.h"
#include "platform/window/CWindowDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// Hit-test codes of the caption buttons, as the platform numbers them.
constexpr UINT kHitMaximize = 9;
constexpr UINT kHitClose = 20;

} // namespace

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    // GetMDIClient goes through m_mdiFrame, so this must be set first. A parent that is not an MDI
    // frame makes the load fail.
    m_mdiFrame = dynamic_cast<CMDIFrameWnd*>(parent);
    CMDIClientWnd* client = GetMDIClient();
    if (!client)
        return FALSE;
    m_nIDHelp = resourceId;
    if (context && context->m_pNewDocTemplate) {
        m_hMenuShared = context->m_pNewDocTemplate->GetMenu();
        m_hAccelShared = context->m_pNewDocTemplate->GetAccelerators();
    }
    // The caller's style cannot make this a popup or show it early: the child and caption bits are
    // forced on, and ActivateFrame shows the window later.
    DWORD childStyle = (style & ~(WS_POPUP | WS_VISIBLE | FWS_ADDTOTITLE)) | WS_CHILD | WS_CLIPSIBLINGS |
                       WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    CRect rect = client->NextChildRect();
    if (!CreateEx(WS_EX_MDICHILD, nullptr, "", childStyle, rect.left, rect.top, rect.Width(), rect.Height(),
                  client->GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<uintptr_t>(AFX_IDM_FIRST_MDICHILD)),
                  context))
        return FALSE;
    return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT cs)
{
    // The client learns of the child before the base class creates the view, so it is already
    // registered while the view starts up.
    if (CMDIClientWnd* client = GetMDIClient())
        client->AddChild(this);
    return CFrameWnd::OnCreate(cs);
}

CMDIClientWnd* CMDIChildWnd::GetMDIClient() const { return m_mdiFrame ? m_mdiFrame->GetClient() : nullptr; }

void CMDIChildWnd::MDIActivate()
{
    if (CMDIClientWnd* client = GetMDIClient())
        client->Activate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    if (CMDIClientWnd* client = GetMDIClient())
        client->Maximize(this);
}

void CMDIChildWnd::MDIRestore()
{
    if (CMDIClientWnd* client = GetMDIClient())
        client->Restore(this);
}

void CMDIChildWnd::MDIDestroy() { DestroyWindow(); }

// Stores the rectangle in the parent's client coordinates, which is what MoveWindow expects for a
// child window in RestoreRect.
void CMDIChildWnd::SaveRestoreRect()
{
    CRect r;
    GetWindowRect(&r);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&r);
    m_restoreRect = r;
}

void CMDIChildWnd::RestoreRect()
{
    if (!m_zoomed)
        return;
    // Cleared before the repaint below, because OnNcPaint draws no caption while the flag is set.
    // An empty saved rectangle means there is no position to return to.
    m_zoomed = false;
    if (!m_restoreRect.IsRectEmpty())
        MoveWindow(m_restoreRect);
    SendMessage(WM_NCPAINT, 1, 0);
}

void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd*, CWnd*)
{
    m_active = activate != FALSE;
    SendMessage(WM_NCPAINT, 1, 0);
    if (activate && GetActiveView())
        GetActiveView()->OnActivateView(TRUE, GetActiveView(), nullptr);
}

void CMDIChildWnd::ActivateFrame(int cmdShow)
{
    CMDIClientWnd* client = GetMDIClient();
    // Read before ShowWindow, so that showing this child cannot affect the answer. If the client
    // is in the maximized state, a newly shown child joins it.
    bool maximized = client && client->IsMaximized();
    ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
    if (maximized && !m_zoomed)
        MDIMaximize();
    MDIActivate();
}

void CMDIChildWnd::ActivateFrameFromChild()
{
    CMDIClientWnd* client = GetMDIClient();
    // The test spares a repeated activation on each click inside the child that is already active.
    if (client && client->Active() != this)
        MDIActivate();
}

int CMDIChildWnd::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    int result = CFrameWnd::OnMouseActivate(topLevel, hitTest, message);
    ActivateFrameFromChild();
    return result;
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CDocument* doc = GetActiveDocument();
    CString title = m_strTitle;
    if (addToTitle && doc) {
        title = doc->GetTitle();
        if (m_nWindow > 0)
            title.AppendFormat(":%d", m_nWindow);
    }
    SetWindowText(title);
    SendMessage(WM_NCPAINT, 1, 0);
    // The outer frame's title can depend on the active document, so it is refreshed along with
    // this one.
    if (m_mdiFrame)
        m_mdiFrame->OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(id, code, extra, info))
            return TRUE;
    if (HandleFrameCommand(id, code, extra, info))
        return TRUE;
    // Unlike the base class version, this stops at the child and does not pass the command on to
    // the application.
    return CCmdTarget::OnCmdMsg(id, code, extra, info);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CMDIChildWnd::OnClose()
{
    CDocument* doc = GetActiveDocument();
    if (doc) {
        // Counts the document's views that lie in other frames. Two views in this window and none
        // elsewhere give 0, so the whole document is closed after the save question. With a view
        // elsewhere, only this window goes and nothing is asked.
        int frames = 0;
        for (CView* view : doc->Views())
            if (view->GetParentFrame() != this)
                ++frames;
        if (frames == 0) {
            if (doc->SaveModified())
                doc->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

void CMDIChildWnd::OnDestroy()
{
    if (CMDIClientWnd* client = GetMDIClient())
        client->RemoveChild(this);
    CFrameWnd::OnDestroy();
}

void CMDIChildWnd::OnShowWindow(BOOL show, UINT status)
{
    CFrameWnd::OnShowWindow(show, status);
    if (!show)
        if (CMDIClientWnd* client = GetMDIClient())
            client->ChildHiding(this);
}

// The result is relative to the window's top left corner, not to the client area. With a border of
// 4, a caption height of 20 and a window 300 wide, it runs from (4, 4) to (296, 24).
CRect CMDIChildWnd::CaptionRect() const
{
    if (m_zoomed)
        return CRect();
    CRect window;
    GetWindowRect(&window);
    int frame = GetSystemMetrics(SM_CXFRAME);
    return CRect(frame, frame, window.Width() - frame, frame + GetSystemMetrics(SM_CYCAPTION));
}

CRect CMDIChildWnd::CloseButtonRect() const
{
    CRect caption = CaptionRect();
    if (caption.IsRectEmpty())
        return CRect();
    // For that caption the side is 16, and the button runs from (278, 6) to (294, 22).
    int side = caption.Height() - 4;
    return CRect(caption.right - 2 - side, caption.top + 2, caption.right - 2, caption.top + 2 + side);
}

CRect CMDIChildWnd::MaximizeButtonRect() const
{
    CRect close = CloseButtonRect();
    if (close.IsRectEmpty())
        return CRect();
    // Shifts the close button left by its width and a gap of 2, so 278 to 294 becomes 260 to 276.
    close.OffsetRect(-close.Width() - 2, 0);
    return close;
}

LRESULT CMDIChildWnd::OnNcHitTest(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    CPoint local(point.x - window.left, point.y - window.top);
    // The buttons lie within the caption, so they must be tested before it.
    if (CloseButtonRect().PtInRect(local))
        return kHitClose;
    if (MaximizeButtonRect().PtInRect(local))
        return kHitMaximize;
    if (CaptionRect().PtInRect(local))
        return HTCAPTION;
    return CFrameWnd::OnNcHitTest(point);
}

void CMDIChildWnd::OnNcLButtonDown(UINT hit, CPoint point)
{
    ActivateFrameFromChild();
    switch (hit) {
    // Posted, not sent, so this handler has returned before the close can destroy the window.
    case kHitClose: PostMessage(WM_CLOSE); return;
    case kHitMaximize: MDIMaximize(); return;
    case HTCAPTION: DragCaption(point); return;
    default: CFrameWnd::OnNcLButtonDown(hit, point);
    }
}

void CMDIChildWnd::OnNcLButtonDblClk(UINT hit, CPoint point)
{
    if (hit == HTCAPTION) {
        MDIMaximize();
        return;
    }
    CFrameWnd::OnNcLButtonDblClk(hit, point);
}

namespace {

// Whether a message of the caption move ends it: a release of the left button,
// whether it arrived for the frame (queued with the press, before the capture) or
// for the client, a move that says the button is up, or a key.
bool EndsCaptionMove(const MSG& msg)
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

} // namespace

// Runs its own message loop until the move ends. Positions are worked out from the starting
// rectangle, not step by step: with a left edge of 50 and a press at 200, a pointer at 230 puts
// the edge at 80.
void CMDIChildWnd::DragCaption(CPoint start)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    CRect origin;
    GetWindowRect(&origin);
    parent->ScreenToClient(&origin);
    // A dispatched message may destroy the window, so the loop tests a local copy of the handle
    // and not the member.
    HWND self = m_hWnd;
    SetCapture();
    MSG msg;
    while (::IsWindow(self) && ::GetCapture() == self) {
        // The quit message is posted again so that the application's outer loop sees it too.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        const bool move = msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE;
        // The release also moves the window, so it ends up exactly where the button was let go.
        if (move || msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP)
            MoveWindow(origin.left + msg.pt.x - start.x, origin.top + msg.pt.y - start.y, origin.Width(),
                       origin.Height());
        // The key state catches a release whose message never came through this loop. The message
        // that ends the move is not dispatched.
        if (EndsCaptionMove(msg) || !(::GetKeyState(VK_LBUTTON) & 0x8000))
            break;
        if (!move)
            ::DispatchMessage(&msg);
    }
    if (::IsWindow(self) && ::GetCapture() == self)
        ::ReleaseCapture();
}

namespace {

void DrawCaptionButtons(CDC& dc, CRect close, CRect maximize)
{
    COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    for (CRect r : {close, maximize}) {
        dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
        CRect edge = r;
        dc.DrawEdge(edge, EDGE_RAISED, BF_RECT);
    }
    // A cross and a window outline.
    close.DeflateRect(4, 4);
    // Both strokes are drawn from small 2 by 1 spots, with rows scaled to the button's height. An
    // empty width skips the loop, so there is no division by zero.
    for (int k = 0; k < close.Width(); ++k) {
        dc.FillSolidRect(close.left + k, close.top + k * close.Height() / close.Width(), 2, 1, ink);
        dc.FillSolidRect(close.right - 1 - k, close.top + k * close.Height() / close.Width(), 2, 1, ink);
    }
    maximize.DeflateRect(4, 4);
    dc.FillSolidRect(maximize.left, maximize.top, maximize.Width(), 2, ink);
    dc.Draw3dRect(maximize, ink, ink);
}

} // namespace

void CMDIChildWnd::OnNcPaint()
{
    CFrameWnd::OnNcPaint();
    if (m_zoomed || !::IsWindowVisible(m_hWnd))
        return;
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    int frame = GetSystemMetrics(SM_CXFRAME);
    int caption = GetSystemMetrics(SM_CYCAPTION);
    CRect bar(frame, frame, window.Width() - frame, frame + caption);
    dc.FillSolidRect(bar, GetSysColor(m_active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    CString title;
    GetWindowText(title);
    UiTextState uiText(dc);
    dc.SetTextColor(GetSysColor(m_active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    bar.left += 4;
    // The title ends 2 pixels before the maximize button, and longer text is cut with an ellipsis.
    bar.right = MaximizeButtonRect().left - 2;
    dc.DrawText(title, bar, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    DrawCaptionButtons(dc, CloseButtonRect(), MaximizeButtonRect());
}
