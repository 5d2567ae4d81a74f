// PrintPreviewDialog: the print preview — one page of the view at a time, drawn
// as it will be printed and scaled to the window, with Print, Next Page, Prev
// Page and Close.
#pragma once

#include "platform/controls/CDialog.h"
#include "platform/framework/CPrintInfo.h"

class CView;

class PrintPreviewDialog : public CDialog {
public:
    static constexpr int kPrintId = 1201;
    static constexpr int kNextId = 1202;
    static constexpr int kPrevId = 1203;

    PrintPreviewDialog(CView* view, const CPrintInfo& info, CWnd* parent);
    UINT CurrentPage() const { return m_info.m_nCurPage; }
    // The page's rectangle in the client area.
    CRect PageRect() const;
    bool PrintRequested() const { return m_print; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

private:
    void UpdateButtons();

    CView* m_view;
    CPrintInfo m_info;
    bool m_print = false;
};
