// CPrintInfo: the state of one print or preview run that the view's printing
// steps see: the pages to print, the current page, the area to draw on it (in the
// page's pixels), the page set-up and the output file.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/framework/PageSetup.h"

struct CPrintInfo {
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CRect m_rectDraw;
    void* m_lpUserData = nullptr;
    PageSetup m_setup;
    CString m_strOutput;     // the PDF file pages go to
    int m_nScale = 1;        // page pixels per point

    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The pages to run: min..max, or the first page alone when no maximum is known.
    UINT LastPage() const { return m_nMaxPage == 0xFFFF ? m_nMinPage : m_nMaxPage; }
    CSize PagePixels() const
    {
        CSize points = m_setup.PageSize();
        return CSize(points.cx * m_nScale, points.cy * m_nScale);
    }
    CRect DrawRect() const
    {
        CRect r = m_setup.PrintableRect();
        return CRect(r.left * m_nScale, r.top * m_nScale, r.right * m_nScale, r.bottom * m_nScale);
    }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
