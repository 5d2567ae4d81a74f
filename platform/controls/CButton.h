// CButton: the platform's push button. A click (mouse press and release on it, or
// Space) sends WM_COMMAND (id, BN_CLICKED) to the parent; BS_DEFPUSHBUTTON draws
// the default frame that Enter in a dialog stands for.
#pragma once

#include "platform/window/CWnd.h"

class CButton : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL IsPressed() const { return m_pressed; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    UINT GetButtonStyle() const;

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnCaptureChanged(CWnd* wnd) override;
    UINT OnGetDlgCode() override;

private:
    void SetPressed(bool pressed);
    void Click();

    bool m_pressed = false;
    bool m_tracking = false;
    bool m_spaceDown = false;
};
