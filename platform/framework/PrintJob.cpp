/*
 * Runs a view through printing or preview. Both start from the application's page set-up, call
 * OnPreparePrinting, which may cancel, and bracket the work with OnBeginPrinting and
 * OnEndPrinting. In between, RenderPage draws single pages, for the PDF here and for the preview
 * dialog. One CPrintInfo carries page number, scale and output path through all the steps.
 */
#include "platform/framework/PrintJob.h"

#include "platform/controls/MessageBox.h"
#include "platform/controls/SavedDC.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CPrintInfo.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/PageSetupDialog.h"
#include "platform/framework/PdfDocument.h"
#include "platform/framework/PrintPreviewDialog.h"
#include "platform/gdi/CBitmap.h"

namespace platform {
namespace {

constexpr int kPrintScale = 2;  // page pixels per point when printing

void StartInfo(CPrintInfo& info)
{
    if (CWinApp* app = AfxGetApp())
        info.m_setup = app->m_pageSetup;
    info.m_strOutput = info.m_setup.OutputPath();
}

} // namespace

BOOL PreparePrintJob(CView* view, CPrintInfo* info)
{
    if (!info)
        return FALSE;
    if (info->m_bPreview || info->m_bDirect)
        return TRUE;
    return RunPrintDialog(&info->m_strOutput, view ? view->GetTopLevelParent() : nullptr);
}

// The paper is painted before the state is saved and the view is called, so the view's mapping
// can't affect it. The view may end the run by clearing m_bContinuePrinting in OnPrepareDC;
// OnPrint is then skipped.
BOOL RenderPage(CView* view, CDC& dc, CPrintInfo* info)
{
    CSize pixels = info->PagePixels();
    dc.FillSolidRect(0, 0, pixels.cx, pixels.cy, RGB(255, 255, 255));
    info->m_rectDraw = info->DrawRect();
    SavedDC saved(dc);
    view->OnPrepareDC(&dc, info);
    if (!info->m_bContinuePrinting)
        return FALSE;
    view->OnPrint(&dc, info);
    return TRUE;
}

BOOL PrintView(CView* view, bool direct)
{
    if (!view)
        return FALSE;
    CPrintInfo info;
    StartInfo(info);
    info.m_bDirect = direct ? TRUE : FALSE;
    if (!view->OnPreparePrinting(&info))
        return FALSE;
    info.m_nScale = kPrintScale;
    CSize pixels = info.PagePixels();
    CDC dc;
    CBitmap bitmap;
    bool ok = dc.CreateCompatibleDC(nullptr) && bitmap.CreateCompatibleBitmap(&dc, pixels.cx, pixels.cy);
    // Created after OnPreparePrinting, because the print dialog may have changed the path.
    PdfDocument pdf(info.m_strOutput, info.m_setup.PageSize());
    ok = ok && pdf.IsOk();
    if (ok) {
        SavedDC saved(dc);
        dc.SelectObject(&bitmap);
        view->OnBeginPrinting(&dc, &info);
        // LastPage is asked again on each pass, so a view may adjust its page count while
        // printing.
        for (UINT page = info.GetMinPage(); page <= info.LastPage() && ok; ++page) {
            info.m_nCurPage = page;
            // A stop by the view is not a failure: ok stays true and the pages so far form the
            // file.
            if (!RenderPage(view, dc, &info))
                break;
            ok = pdf.AddPage(dc, info.m_nScale);
        }
        view->OnEndPrinting(&dc, &info);
    }
    // Finish comes first so that it runs even when a page has failed.
    ok = pdf.Finish() && ok;
    if (!ok) {
        CString message;
        message.Format("Cannot print to \"%s\".", info.m_strOutput.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    }
    return ok ? TRUE : FALSE;
}

void PreviewView(CView* view)
{
    if (!view)
        return;
    CPrintInfo info;
    StartInfo(info);
    // Set before OnPreparePrinting, because PreparePrintJob skips the print dialog for a preview.
    info.m_bPreview = TRUE;
    if (!view->OnPreparePrinting(&info))
        return;
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    view->OnBeginPrinting(&measure, &info);
    PrintPreviewDialog preview(view, info, view->GetTopLevelParent());
    preview.DoModal();
    view->OnEndPrinting(&measure, &info);
    // Printing is a fresh run with its own dialog, started after the preview's OnEndPrinting so
    // that the two runs don't overlap.
    if (preview.PrintRequested())
        PrintView(view, false);
}

} // namespace platform
