/*
 * Shows one page of a view, scaled to fit below a strip of buttons. The buttons change the current
 * page in the dialog's own copy of the print info and invalidate the window; OnPaint then renders
 * that page anew through RenderPage, so no page picture is kept. Printing is merely requested here
 * and is left to the caller once the dialog has closed.
 */
#include "platform/framework/PrintPreviewDialog.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/controls/SavedDC.h"
#include "platform/framework/PrintJob.h"
#include "platform/gdi/CBitmap.h"
#include "platform/window/CPaintDC.h"

namespace {

constexpr int kToolbarHeight = 30;

} // namespace

PrintPreviewDialog::PrintPreviewDialog(CView* view, const CPrintInfo& info, CWnd* parent)
    : m_view(view), m_info(info)
{
    m_pParentWnd = parent;
    m_info.m_bPreview = TRUE;
    DialogTemplate t;
    t.caption = "Print Preview";
    t.pixels = true;
    t.rect = CRect(0, 0, 520, 640);
    t.Button(kPrintId, "&Print...", CRect(6, 4, 86, 26));
    t.Button(kNextId, "&Next Page", CRect(92, 4, 172, 26));
    t.Button(kPrevId, "Pre&v Page", CRect(178, 4, 258, 26));
    t.Button(IDCANCEL, "&Close", CRect(264, 4, 344, 26), true);
    SetTemplate(t);
}

BOOL PrintPreviewDialog::OnInitDialog()
{
    UpdateButtons();
    return TRUE;
}

// Greys out the button that would leave the page range; needed after each change of page.
void PrintPreviewDialog::UpdateButtons()
{
    if (CWnd* next = GetDlgItem(kNextId))
        next->EnableWindow(m_info.m_nCurPage < m_info.LastPage());
    if (CWnd* prev = GetDlgItem(kPrevId))
        prev->EnableWindow(m_info.m_nCurPage > m_info.GetMinPage());
}

CRect PrintPreviewDialog::PageRect() const
{
    CRect client;
    GetClientRect(&client);
    client.top += kToolbarHeight;
    client.DeflateRect(12, 12);
    CSize page = m_info.m_setup.PageSize();
    if (client.Width() <= 0 || client.Height() <= 0 || page.cx <= 0 || page.cy <= 0)
        return CRect();
    // The smaller ratio keeps the whole page visible in proportion. A client area of 520 by 640
    // leaves 496 by 586 inside toolbar and border; A4 is then limited by its height, 586 / 842,
    // which makes it 414 wide and puts its left edge at 53.
    double scale = std::min(static_cast<double>(client.Width()) / page.cx, static_cast<double>(client.Height()) / page.cy);
    int w = static_cast<int>(page.cx * scale);
    int h = static_cast<int>(page.cy * scale);
    int x = client.left + (client.Width() - w) / 2;
    int y = client.top + (client.Height() - h) / 2;
    return CRect(x, y, x + w, y + h);
}

BOOL PrintPreviewDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kNextId:
        // Checked here as well as by the button state, so the page stays in range however the
        // command arrives.
        if (m_info.m_nCurPage < m_info.LastPage())
            ++m_info.m_nCurPage;
        break;
    case kPrevId:
        if (m_info.m_nCurPage > m_info.GetMinPage())
            --m_info.m_nCurPage;
        break;
    case kPrintId:
        // Read through PrintRequested after DoModal returns.
        m_print = true;
        EndDialog(IDOK);
        return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
    UpdateButtons();
    Invalidate();
    return TRUE;
}

void PrintPreviewDialog::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    client.top += kToolbarHeight;
    dc.FillSolidRect(client, GetSysColor(COLOR_APPWORKSPACE));
    CRect target = PageRect();
    if (target.IsRectEmpty())
        return;
    // The page at one pixel per point, then scaled into the window.
    CSize pixels = m_info.PagePixels();
    CDC page;
    CBitmap bitmap;
    if (!page.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, pixels.cx, pixels.cy))
        return;
    SavedDC saved(page);
    page.SelectObject(&bitmap);
    // If the view stops the run, the blank white page is still shown.
    platform::RenderPage(m_view, page, &m_info);
    // The shadow goes first; the page then covers all but a strip of 4 pixels at the right and
    // bottom.
    dc.FillSolidRect(target.left + 4, target.top + 4, target.Width(), target.Height(), RGB(0, 0, 0));
    dc.StretchBlt(target.left, target.top, target.Width(), target.Height(), &page, 0, 0, pixels.cx, pixels.cy,
                  SRCCOPY);
}
