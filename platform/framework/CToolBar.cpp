/*
 * Shows a row of picture buttons and turns a press and release on the same button into a
 * WM_COMMAND for the parent window. The mouse handlers and the hover timer find the button with
 * HitTest and pass it to SetHot, which moves the highlight, the tooltip delay and the status bar
 * prompt together. While the mouse button is held, m_tracking and the mouse capture tie the
 * pointer to m_pressed. The update pass reaches the buttons through ToolCmdUI, and drawing and hit
 * testing share the rectangles that Layout computes at each call.
 */
#include "platform/framework/CToolBar.h"

#include "platform/base/SysColors.h"
#include "platform/base/Time.h"
#include "platform/controls/SavedDC.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/ToolbarPictures.h"
#include "platform/gdi/CBitmap.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr UINT_PTR kHoverTimer = 1;
// The timer polls the pointer because a window gets no mouse moves once the pointer has left it.
constexpr UINT kHoverPoll = 50;
constexpr int kSeparatorWidth = 8;
constexpr int kGripperWidth = 8;
constexpr int kBorder = 2;

// The update item of a tool bar button.
class ToolCmdUI : public CCmdUI {
public:
    CToolBar* bar = nullptr;
    void Enable(BOOL on = TRUE) override
    {
        m_bEnableChanged = TRUE;
        bar->SetButtonEnabled(static_cast<int>(m_nIndex), on);
    }
    void SetCheck(int check = 1) override { bar->SetButtonChecked(static_cast<int>(m_nIndex), check != 0); }
    void SetText(LPCTSTR) override {}
};

} // namespace

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id)
{
    // The starting height is one button plus the border above and below: 22 + 2 * 2 = 26 with the
    // default size.
    if (!CWnd::CreateEx(0, nullptr, "", (style & ~CBRS_ALL) | WS_CHILD | WS_CLIPSIBLINGS,
                        CRect(0, 0, 0, m_buttonSize.cy + 2 * kBorder), parent, id))
        return FALSE;
    DWORD barStyle = style & CBRS_ALL;
    // A style that names no side puts the bar at the top.
    if (!(barStyle & CBRS_ALIGN_ANY))
        barStyle |= CBRS_ALIGN_TOP;
    Attach(dynamic_cast<CFrameWnd*>(parent), barStyle);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    const ToolBarResource* resource = platform::res::FindToolBar(resourceId);
    if (!resource)
        return FALSE;
    // The copy is kept for its paint function, which DrawPicture prefers to the shared pictures.
    m_resource = *resource;
    // The sizes are set before SetButtons, which makes the frame lay out its bars again and so
    // needs the new button height. A picture of 16 by 15 gives a button of 23 by 22.
    SetSizes(CSize(resource->width + 7, resource->height + 7), CSize(resource->width, resource->height));
    return SetButtons(resource->ids.data(), static_cast<int>(resource->ids.size()));
}

BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    if ((!ids && count > 0) || count < 0)
        return FALSE;
    m_buttons.clear();
    for (int i = 0; i < count; ++i) {
        Button b;
        b.id = ids[i];
        m_buttons.push_back(b);
    }
    // Both are indexes into the old buttons and mean nothing for the new ones.
    m_hot = m_pressed = -1;
    if (m_pDockSite)
        m_pDockSite->RecalcLayout();
    Invalidate();
    return TRUE;
}

void CToolBar::SetSizes(CSize button, CSize image)
{
    m_buttonSize = button;
    m_imageSize = image;
}

UINT CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    // Separators all have id 0, so asking for 0 gives -1 and not the first separator.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].id == id && id != 0)
            return static_cast<int>(i);
    return -1;
}

// The x of the first button: 2, or 10 when a gripper is drawn before it.
int CToolBar::Leading() const { return kBorder + ((m_dwStyle & CBRS_GRIPPER) ? kGripperWidth : 0); }

// Places the buttons in one row that does not wrap. With default sizes and no gripper, a button, a
// separator and a button get x from 2 to 25, 25 to 33 and 33 to 56, each with y from 2 to 24.
std::vector<CRect> CToolBar::Layout() const
{
    std::vector<CRect> rects;
    int x = Leading();
    for (const Button& b : m_buttons) {
        int width = b.id == 0 ? kSeparatorWidth : m_buttonSize.cx;
        rects.emplace_back(x, kBorder, x + width, kBorder + m_buttonSize.cy);
        x += width;
    }
    return rects;
}

void CToolBar::GetItemRect(int index, LPRECT rect) const
{
    if (!rect)
        return;
    std::vector<CRect> rects = Layout();
    *rect = index >= 0 && index < GetCount() ? rects[static_cast<size_t>(index)] : CRect();
}

int CToolBar::HitTest(CPoint point) const
{
    std::vector<CRect> rects = Layout();
    for (size_t i = 0; i < rects.size(); ++i)
        if (m_buttons[i].id != 0 && rects[i].PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

BOOL CToolBar::IsButtonEnabled(int index) const
{
    return index >= 0 && index < GetCount() && m_buttons[static_cast<size_t>(index)].enabled;
}

BOOL CToolBar::IsButtonChecked(int index) const
{
    return index >= 0 && index < GetCount() && m_buttons[static_cast<size_t>(index)].checked;
}

void CToolBar::SetButtonEnabled(int index, BOOL enabled)
{
    // The update pass sets the state of each button every time it runs; an unchanged state ends
    // here, without a repaint.
    if (index < 0 || index >= GetCount() || m_buttons[static_cast<size_t>(index)].enabled == (enabled != FALSE))
        return;
    m_buttons[static_cast<size_t>(index)].enabled = enabled != FALSE;
    InvalidateRect(Layout()[static_cast<size_t>(index)], TRUE);
}

void CToolBar::SetButtonChecked(int index, BOOL checked)
{
    if (index < 0 || index >= GetCount() || m_buttons[static_cast<size_t>(index)].checked == (checked != FALSE))
        return;
    m_buttons[static_cast<size_t>(index)].checked = checked != FALSE;
    InvalidateRect(Layout()[static_cast<size_t>(index)], TRUE);
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL, int length) { return CSize(length, m_buttonSize.cy + 2 * kBorder); }

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    ToolCmdUI state;
    state.bar = this;
    state.m_pOther = this;
    for (int i = 0; i < GetCount(); ++i) {
        state.m_nID = m_buttons[static_cast<size_t>(i)].id;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = static_cast<UINT>(GetCount());
        if (state.m_nID != 0)
            state.DoUpdate(target, disableIfNoHandler);
    }
}

CString CToolBar::TipText(UINT id) const
{
    CString text;
    AfxLoadString(id, text);
    // A string such as "Open a file\nOpen" gives the tip "Open". Without a newline the result is
    // empty and OnTimer shows no tip.
    int newline = text.Find('\n');
    return newline >= 0 ? text.Mid(newline + 1) : CString();
}

void CToolBar::SetHot(int index)
{
    // Moving about within one button must not restart the tooltip delay, so m_hotSince is left
    // alone.
    if (index == m_hot)
        return;
    std::vector<CRect> rects = Layout();
    // The old and the new button are both repainted, one to lose its raised edge and the other to
    // gain it.
    if (m_hot >= 0 && m_hot < GetCount())
        InvalidateRect(rects[static_cast<size_t>(m_hot)], TRUE);
    m_hot = index;
    m_hotSince = GetTickCount();
    m_tip.Hide();
    if (index >= 0) {
        InvalidateRect(rects[static_cast<size_t>(index)], TRUE);
        SetTimer(kHoverTimer, kHoverPoll, nullptr);
    } else {
        KillTimer(kHoverTimer);
    }
    // With no button under the pointer, the idle message takes the place of the last prompt.
    if ((m_dwStyle & CBRS_FLYBY) && m_pDockSite) {
        if (index >= 0)
            m_pDockSite->SetMessageText(GetItemID(index));
        else
            m_pDockSite->SetMessageText(AFX_IDS_IDLEMESSAGE);
    }
}

void CToolBar::OnMouseMove(UINT, CPoint point)
{
    // During a press only the pressed button can be hot. Dragging off it makes it look released,
    // dragging back presses it again, and the other buttons do not light up on the way.
    if (m_tracking) {
        std::vector<CRect> rects = Layout();
        bool inside = m_pressed >= 0 && rects[static_cast<size_t>(m_pressed)].PtInRect(point);
        SetHot(inside ? m_pressed : -1);
        return;
    }
    SetHot(HitTest(point));
}

void CToolBar::OnTimer(UINT_PTR id)
{
    if (id != kHoverTimer) {
        CControlBar::OnTimer(id);
        return;
    }
    CPoint p;
    ::GetCursorPos(&p);
    ScreenToClient(&p);
    CRect client;
    GetClientRect(&client);
    // Catches a pointer that has left the bar or rests on another button without a mouse move
    // having told of it. During a press the capture still delivers the moves, so this check is
    // left out.
    if (!m_tracking && (!client.PtInRect(p) || HitTest(p) != m_hot)) {
        SetHot(client.PtInRect(p) ? HitTest(p) : -1);
        return;
    }
    bool wantTip = (m_dwStyle & CBRS_TOOLTIPS) && m_hot >= 0 && !m_tracking;
    // The unsigned subtraction holds when the tick count wraps: from 0xFFFFFF00 to 0x00000100 it
    // gives 512, which is past the delay of 500.
    if (wantTip && !m_tip.IsShown() && GetTickCount() - m_hotSince >= kTipDelay) {
        CString tip = TipText(GetItemID(m_hot));
        CPoint cursor;
        ::GetCursorPos(&cursor);
        // The tip goes 20 pixels below the pointer's position so that the pointer does not cover
        // it.
        if (!tip.IsEmpty())
            m_tip.Show(tip, CPoint(cursor.x, cursor.y + 20));
    }
}

void CToolBar::OnLButtonDown(UINT, CPoint point)
{
    int index = HitTest(point);
    m_tip.Hide();
    // A separator, an empty spot or a disabled button starts no press and takes no capture.
    if (index < 0 || !IsButtonEnabled(index))
        return;
    m_pressed = index;
    m_tracking = true;
    // With the capture, the release arrives here even when the pointer is outside the bar by then.
    SetCapture();
    InvalidateRect(Layout()[static_cast<size_t>(index)], TRUE);
}

// The second press of a quick pair arrives as a double click; treating it as a press lets two fast
// clicks send two commands.
void CToolBar::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CToolBar::OnLButtonUp(UINT, CPoint point)
{
    if (!m_tracking)
        return;
    int pressed = m_pressed;
    // The state is cleared before the capture is released, because the release calls
    // OnCaptureChanged, which must find no press left to cancel. The index lives on in the local
    // copy.
    m_tracking = false;
    m_pressed = -1;
    ::ReleaseCapture();
    std::vector<CRect> rects = Layout();
    InvalidateRect(rects[static_cast<size_t>(pressed)], TRUE);
    // An update may have disabled the button while it was held, so its state is tested again. The
    // command is posted and not sent, so its handler runs after this method has returned.
    if (rects[static_cast<size_t>(pressed)].PtInRect(point) && IsButtonEnabled(pressed) && GetParent())
        ::PostMessage(GetParent()->GetSafeHwnd(), WM_COMMAND, GetItemID(pressed), 0);
}

void CToolBar::OnCaptureChanged(CWnd*)
{
    // Gets past this test only when the capture is lost in the middle of a press; the press is
    // then dropped without a command.
    if (!m_tracking)
        return;
    m_tracking = false;
    if (m_pressed >= 0)
        InvalidateRect(Layout()[static_cast<size_t>(m_pressed)], TRUE);
    m_pressed = -1;
}

// Clicking a button does not activate the bar's window, so the user's place in the document is
// kept.
int CToolBar::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

void CToolBar::OnDestroy()
{
    // The tip is a window of its own and is taken down before the bar's own destruction goes on.
    m_tip.DestroyWindow();
    CControlBar::OnDestroy();
}

BOOL CToolBar::OnEraseBkgnd(CDC*) { return TRUE; }

void CToolBar::DrawPicture(CDC& dc, UINT id, const CRect& rect, bool enabled)
{
    if (enabled) {
        if (m_resource.paint)
            m_resource.paint(dc, id, rect);
        else
            platform::DrawToolbarPicture(dc, id, rect);
        return;
    }
    // A disabled picture: its shape embossed in the shadow and highlight colours.
    CDC memory;
    CBitmap bitmap;
    // If either cannot be made, the disabled picture is left out and the button stays blank.
    if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height()))
        return;
    SavedDC saved(memory);
    memory.SelectObject(&bitmap);
    // Marks the pixels the picture does not touch. The loops below take this colour and white as
    // background, so a picture's white parts vanish when it is disabled.
    const COLORREF back = RGB(255, 0, 255);
    CRect local(0, 0, rect.Width(), rect.Height());
    memory.FillSolidRect(local, back);
    if (m_resource.paint)
        m_resource.paint(memory, id, local);
    else
        platform::DrawToolbarPicture(memory, id, local);
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    // The highlight goes down first, shifted one pixel right and down. The shadow pass then covers
    // the overlap, which leaves a light edge at the lower right of the shape.
    for (int y = 0; y < local.Height(); ++y)
        for (int x = 0; x < local.Width(); ++x)
            if (memory.GetPixel(x, y) != back && memory.GetPixel(x, y) != RGB(255, 255, 255))
                dc.SetPixel(rect.left + x + 1, rect.top + y + 1, light);
    for (int y = 0; y < local.Height(); ++y)
        for (int x = 0; x < local.Width(); ++x)
            if (memory.GetPixel(x, y) != back && memory.GetPixel(x, y) != RGB(255, 255, 255))
                dc.SetPixel(rect.left + x, rect.top + y, dark);
}

void CToolBar::DrawButton(CDC& dc, int index, const CRect& rect)
{
    const Button& b = m_buttons[static_cast<size_t>(index)];
    if (b.id == 0) {
        // Two lines side by side form a groove: in a separator 8 wide they lie 3 and 4 pixels from
        // its left edge.
        int x = rect.left + rect.Width() / 2 - 1;
        dc.FillSolidRect(x, rect.top + 1, 1, rect.Height() - 2, GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(x + 1, rect.top + 1, 1, rect.Height() - 2, GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    // The pressed button looks sunk only while the pointer is on it, a checked one at all times.
    bool pressed = (index == m_pressed && index == m_hot) || b.checked;
    if (pressed)
        dc.Draw3dRect(rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    else if (index == m_hot && b.enabled)
        dc.Draw3dRect(rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    int offset = pressed ? 1 : 0;
    // Centres the picture: 16 by 15 in a button of 23 by 22 leaves 3 pixels at the left and top. A
    // sunk button moves it one pixel right and down.
    CRect picture(rect.left + (rect.Width() - m_imageSize.cx) / 2 + offset,
                  rect.top + (rect.Height() - m_imageSize.cy) / 2 + offset, 0, 0);
    picture.right = picture.left + m_imageSize.cx;
    picture.bottom = picture.top + m_imageSize.cy;
    DrawPicture(dc, b.id, picture, b.enabled);
}

void CToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    if (m_dwStyle & CBRS_GRIPPER) {
        // Two raised strips, 2 pixels wide at x 3 and 6, within the space that Leading keeps free
        // for them.
        for (int k = 0; k < 2; ++k)
            dc.Draw3dRect(kBorder + 1 + 3 * k, kBorder + 1, 2, client.Height() - 2 * kBorder - 2,
                          GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    std::vector<CRect> rects = Layout();
    for (size_t i = 0; i < rects.size(); ++i)
        DrawButton(dc, static_cast<int>(i), rects[i]);
}
