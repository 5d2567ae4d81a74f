// CButton: the platform's button control. A click (mouse press and release on it,
// or Space) sends WM_COMMAND (id, BN_CLICKED) to the parent; BS_DEFPUSHBUTTON draws
// the default frame that Enter in a dialog stands for. Check boxes and radio
// buttons keep a check state (BM_GETCHECK / BM_SETCHECK); the automatic kinds
// change it themselves on a click, an automatic radio button clearing the other
// automatic radio buttons of its group (the siblings from the one with WS_GROUP
// up to the next one). A group box only draws its frame and caption.
#pragma once

#include "platform/controls/DialogTypes.h"
#include "platform/window/CWnd.h"

class CButton : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL IsPressed() const { return m_pressed; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    UINT GetButtonStyle() const;
    int GetCheck() const { return m_check; }
    void SetCheck(int check);

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnEnable(BOOL enable) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnCaptureChanged(CWnd* wnd) override;
    UINT OnGetDlgCode() override;

private:
    bool IsCheckBox() const;
    bool IsRadioButton() const;
    void SetPressed(bool pressed);
    void Click();
    // CButtonChoice.cpp: check boxes, radio buttons and group boxes.
    void PaintPushButton(CDC& dc, CRect r);
    void PaintChoice(CDC& dc, CRect r);
    void PaintGroupBox(CDC& dc, CRect r);
    void ClearGroupRadios();

    int m_check = BST_UNCHECKED;

    bool m_pressed = false;
    bool m_tracking = false;
    bool m_spaceDown = false;
};
