// TipWnd: a small topmost window that shows one line of help text near the
// pointer (the tool bar's tooltips). It never takes the activation or the focus.
#pragma once

#include "platform/window/CWnd.h"

class TipWnd : public CWnd {
public:
    // Shows text with its top-left corner at the screen point, kept on the screen.
    void Show(LPCTSTR text, CPoint screen);
    void Hide();
    bool IsShown() const { return m_hWnd && IsWindowVisible(); }

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
};
