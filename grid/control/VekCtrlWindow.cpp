// CVekCtrl: the control's window — creation with its child windows, the layout of
// the child windows, and the window messages the control handles itself.
#include "grid/control/VekCtrl.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/window/MessageApi.h"

namespace {
// Styles of the platform's edit control.
constexpr DWORD kEditMultiLine = 0x0004;
constexpr DWORD kEditAutoVScroll = 0x0040;
constexpr DWORD kEditAutoHScroll = 0x0080;

constexpr UINT kDlgWantArrowsAndAllKeys = 5;
constexpr int kFirstMenuCommand = 1000;

// Widths of the sheet's columns 0, 1, … added one by one until the sum exceeds
// limit or the columns end; rowSum likewise with the row heights.
int ColSumUntilBeyond(const CVekGridInfo* gi, int limit)
{
    int sum = 0;
    const int count = std::min(gi->m_numberCols, static_cast<int>(gi->m_colInfo.size()));
    // The sum is tested before each addition, so the result is meaningful only against limit: with
    // widths of 100 and a limit of 250 it is 300, however many columns follow. A negative limit
    // adds nothing and returns 0, which still exceeds it.
    for (int c = 0; c < count && sum <= limit; ++c)
        sum += gi->m_colInfo[static_cast<size_t>(c)].width;
    return sum;
}

int RowSumUntilBeyond(const CVekGridInfo* gi, int limit)
{
    const bool individual = !gi->m_uniformRowHeight;
    int sum = 0;
    for (long r = 0; r < gi->m_numberRows && sum <= limit; ++r) {
        // Rows past the end of the stored heights count with the default height.
        const bool known = individual && r < static_cast<long>(gi->m_rowHeights.size());
        sum += known ? gi->m_rowHeights[static_cast<size_t>(r)] : gi->m_defRowHeight;
    }
    return sum;
}
}  // namespace

// ---------------------------------------------------------------------------
// Creation

BOOL CVekCtrl::CreateGrid(DWORD style, RECT* rect, CWnd* parent, UINT id)
{
    if (m_constructFailed)
        return FALSE;
    const RECT area = rect ? *rect : RECT{0, 0, 0, 0};
    // OnCreate runs inside this call, so the child windows already exist when the setup hooks
    // below are called.
    const BOOL created = Create(nullptr, "", style, area, parent, id);
    // Without a window there is nothing to set up or lay out.
    if (!created)
        return FALSE;
    OnSetup();
    OnSetupDone();
    OnSheetSetup(0);
    // Taken after the setup hooks, so Reset returns to the state they built. Both backups walk all
    // sheets and finish on sheet 0.
    if (m_keepResetState) {
        BackupAllCells();
        BackupSizes();
    }
    // Must come before the layout: AdjustComponentSizes moves the child windows only when this
    // flag is set.
    m_GI->m_paintEnabled = TRUE;
    AdjustComponentSizes();
    return created;
}

int CVekCtrl::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // Returning -1 makes the platform abandon the window, so Create fails and CreateGrid returns
    // FALSE.
    return CreateChildWindows() ? 0 : -1;
}

BOOL CVekCtrl::CreateChildWindows()
{
    const RECT none{0, 0, 0, 0};
    const DWORD child = WS_CHILD | WS_VISIBLE;
    // The first failure stops the chain, and no later window is created. All start with empty
    // rectangles and get their real size from the layout.
    BOOL ok = m_grid->Create(nullptr, "", child, none, this, VEK_ID_GRID);
    ok = ok && m_topHdg->Create(nullptr, "", child, none, this, VEK_ID_TOPHDG);
    ok = ok && m_sideHdg->Create(nullptr, "", child, none, this, VEK_ID_SIDEHDG);
    ok = ok && m_cnrBtn->Create(nullptr, "", child, none, this, VEK_ID_CNRBTN);
    ok = ok && m_tab->Create(nullptr, "", child, none, this, VEK_ID_TAB);
    ok = ok && m_vScroll->Create(child | SBS_VERT, none, this, VEK_ID_VSCROLL);
    ok = ok && m_hScroll->Create(child | SBS_HORZ, none, this, VEK_ID_HSCROLL);
    ok = ok && m_hint->Create(this, nullptr);
    // Both edit controls lack WS_VISIBLE, so they stay hidden after creation, unlike the windows
    // above.
    ok = ok && m_editCtrl.Create(nullptr, "", WS_CHILD | kEditAutoVScroll | kEditMultiLine, none, this, VEK_ID_EDIT);
    ok = ok && m_maskedEditCtrl.Create(nullptr, "", WS_CHILD | kEditAutoHScroll, none, this, VEK_ID_MASKEDIT);
    return ok;
}

// ---------------------------------------------------------------------------
// Layout

struct CVekCtrl::Layout {
    CRect grid, topHdg, sideHdg, cnrBtn, vScroll, hScroll, tabs;
};

// Computes the child rectangles for the current sheet. Scroll bars that are not
// needed get zero width / height; the sheet's own sizes are only borrowed.
void CVekCtrl::ComputeLayout(Layout& out)
{
    CVekGridInfo* gi = m_GI;
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(&client);
    const int W = client.Width();
    const int H = client.Height();
    int availW = W - gi->m_sideHdgWidth;
    int availH = H - gi->m_topHdgHeight;

    // Measured against the full space. The space only shrinks below, so a sum that stopped early
    // still exceeds it, and one that did not is the complete total.
    const int colSum = ColSumUntilBeyond(gi, availW);
    const int rowSum = RowSumUntilBeyond(gi, availH);

    int vW = gi->m_vScrollWidth;
    int hH = gi->m_hScrollHeight;
    int tW = gi->m_tabWidth;
    // Each bar takes space from the other direction. With 360 by 280 available, bars of 16, no
    // tabs, columns totalling 350 and rows 290, the columns fit at first; the rows do not, so the
    // width drops to 344 and the horizontal bar is needed too.
    if (tW > 0 || colSum > availW)
        availH -= hH;
    if (rowSum > availH)
        availW -= vW;
    if (colSum <= availW && tW <= 0)
        hH = 0;
    if (rowSum <= availH)
        vW = 0;
    // Otherwise the strip is capped to leave room for the horizontal bar. Continuing the example
    // with a side heading of 40 in a client width of 400, the cap is 344 - 16 = 328, and the bar
    // runs from 328 to 384.
    if (colSum <= availW && tW > 0)
        tW = W + 6;  // the tab strip takes the whole bottom edge
    else if (tW > 0 && tW >= availW - vW)
        tW = availW - vW;

    const int sW = gi->m_sideHdgWidth;
    const int tH = gi->m_topHdgHeight;
    out.vScroll.SetRect(W - vW, 0, W, H - hH);
    out.hScroll.SetRect(tW, H - hH, W - vW, H);
    out.tabs.SetRect(0, H - hH, tW, H);
    out.topHdg.SetRect(sW, 0, W - vW, tH);
    out.sideHdg.SetRect(0, tH, sW, H - hH);
    out.cnrBtn.SetRect(0, 0, sW, tH);
    out.grid.SetRect(sW, tH, W - vW, H - hH);
}

void CVekCtrl::PlaceChildWindows(const Layout& layout)
{
    // While the tab strip is being sized, only the strip and the horizontal bar beside it move.
    // Both are updated at once, and the rest of the layout and the full redraw are skipped.
    if (m_tabSizing) {
        m_hScroll->MoveWindow(&layout.hScroll, TRUE);
        m_tab->MoveWindow(&layout.tabs, TRUE);
        m_tab->Update();
        m_hScroll->Update();
        ValidateRect(nullptr);
        return;
    }
    m_grid->MoveWindow(&layout.grid, TRUE);
    m_topHdg->MoveWindow(&layout.topHdg, TRUE);
    m_sideHdg->MoveWindow(&layout.sideHdg, TRUE);
    m_cnrBtn->MoveWindow(&layout.cnrBtn, TRUE);
    m_vScroll->MoveWindow(&layout.vScroll, TRUE);
    m_hScroll->MoveWindow(&layout.hScroll, TRUE);
    m_tab->MoveWindow(&layout.tabs, TRUE);
    CalcMaxTopRow();
    CalcMaxLeftCol();
    RedrawAll();
}

void CVekCtrl::AdjustComponentSizes()
{
    CVekGridInfo* gi = m_GI;
    if (!gi)
        return;
    Layout layout;
    ComputeLayout(layout);
    OnAdjustComponentSizes(&layout.grid, &layout.topHdg, &layout.sideHdg, &layout.cnrBtn, &layout.vScroll,
                           &layout.hScroll, &layout.tabs);
    // The notification may have switched sheets: store into the current one.
    gi = m_GI;
    // The rectangles are stored even without a window or with painting off; only the moving of
    // windows depends on those.
    gi->m_gridRect = layout.grid;
    gi->m_topHdgRect = layout.topHdg;
    gi->m_sideHdgRect = layout.sideHdg;
    gi->m_cnrBtnRect = layout.cnrBtn;
    gi->m_vScrollRect = layout.vScroll;
    gi->m_hScrollRect = layout.hScroll;
    gi->m_tabRect = layout.tabs;
    gi->m_gridWidth = layout.grid.Width();
    gi->m_gridHeight = layout.grid.Height();
    if (gi->m_paintEnabled && GetSafeHwnd())
        PlaceChildWindows(layout);
    gi->m_lastTopRow = gi->m_topRow;
    gi->m_lastLeftCol = gi->m_leftCol;
}

// ---------------------------------------------------------------------------
// Window messages

void CVekCtrl::OnSize(UINT, int, int)
{
    Invalidate(TRUE);
    const int paintMode = m_paintMode;
    // Keeps the paint mode at 0 during the layout, including its notification; the Invalidate
    // above has already requested the repaint. The earlier value is restored, not forced on, so a
    // control with painting off stays that way.
    m_paintMode = 0;
    AdjustComponentSizes();
    m_paintMode = paintMode;
}

BOOL CVekCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, which avoids a flash before OnPaint fills the box the
    // child windows leave free.
    return TRUE;
}

void CVekCtrl::OnSetFocus(CWnd*)
{
    // The control passes the focus on to the grid window, if that exists.
    if (m_grid->GetSafeHwnd()) {
        m_grid->SetFocus();
        m_grid->Update();
    }
}

void CVekCtrl::OnDestroy()
{
    // An open find dialog goes first, while its requests still reach a control.
    CloseFindDialog();
    CWnd::OnDestroy();
    // The hint is destroyed explicitly, and only if its window still exists.
    if (m_hint->GetSafeHwnd())
        m_hint->DestroyWindow();
    m_dropListType.AbandonList();
}

void CVekCtrl::OnHScroll(UINT code, UINT pos, CScrollBar*)
{
    m_hScroll->HScroll(code, pos);
}

void CVekCtrl::OnVScroll(UINT code, UINT pos, CScrollBar*)
{
    m_vScroll->VScroll(code, pos);
}

CScrollBar* CVekCtrl::GetScrollBarCtrl(int bar) const
{
    if (bar == SB_VERT)
        return m_vScroll;
    return bar == SB_HORZ ? m_hScroll : nullptr;
}

UINT CVekCtrl::OnGetDlgCode()
{
    return kDlgWantArrowsAndAllKeys;
}

void CVekCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    // Walks the raw slots and skips empty ones. GetCellType would return m_normalType for those
    // and for index 0.
    for (int i = 0; i < m_cellTypeList->GetMaxCount(); ++i) {
        if (auto* type = static_cast<CVekCellType*>(m_cellTypeList->GetPointer(i)))
            type->OnSystemChange();
    }
    // This colour is stored, so it must be rewritten here, whereas OnGetDefBackColor reads the
    // system colour on each call.
    m_GI->m_hdgDefaults->SetBackColor(GetSysColor(COLOR_BTNFACE));
    CreateThreeDPens();
}

BOOL CVekCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // Identifiers from 1000 up count as menu commands and are reported with the remembered menu
    // cell and section. The base class still receives every command afterwards.
    if (id >= kFirstMenuCommand)
        OnMenuCommand(m_menuCol, m_menuRow, m_menuSection, id);
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CVekCtrl::OnUserMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The control's own message addresses a cell type by index.
    if (message == VEK_WM_CELLTYPEMSG)
        return GetCellType(static_cast<int>(wParam))->OnCtrlMessage(lParam);
    // Registered names keep their number while the platform runs; looked up each time.
    const UINT findMessage = ::RegisterWindowMessage(FINDMSGSTRING);
    if (message == findMessage)
        return OnFindReplace(reinterpret_cast<FINDREPLACE*>(lParam));
    return CWnd::OnUserMessage(message, wParam, lParam);
}

BOOL CVekCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the control's own painting from drawing over its child windows.
    cs.style |= WS_CLIPCHILDREN;
    return CWnd::PreCreateWindow(cs);
}
