// CScrollBar: the class-library wrapper of the scroll-bar control ("SCROLLBAR",
// horizontal or vertical by style). It sends WM_HSCROLL or WM_VSCROLL requests to
// its parent with its handle in lParam; it never moves itself.
#pragma once

#include "platform/controls/ScrollBarStyles.h"
#include "platform/window/CWnd.h"

class CScrollBar : public CWnd {
public:
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetScrollPos() const;
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL);
    int GetScrollLimit();
    BOOL EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH);
    void ShowScrollBar(BOOL show = TRUE);
};
