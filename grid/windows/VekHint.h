// CVekHint: a small pop-up that shows one line of text next to a point of the grid,
// above all other windows and without taking the focus.
#pragma once

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

class CFont;
class CVekCtrl;

class CVekHint : public CWnd {
public:
    using CWnd::Create;
    // Registers the "HintWnd" window class (a second registration is no failure)
    // and creates the pop-up; false when either fails.
    bool Create(CWnd* ctrl, HBRUSH background);

    CVekCtrl* m_ctrl = nullptr;
    CString m_text;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(255, 255, 224);
    int m_windowAlign = 1;
    CFont* m_font = nullptr;
    int m_lineHeight = 0;

    // ---- Placement and showing (VekHint.cpp) ----------------------------------------
    // Placement flags: the point is the left edge unless 2 (right edge) or 4
    // (horizontal centre); the top edge unless 16 (bottom edge) or 32 (vertical centre).
    static constexpr int kAlignRight = 2;
    static constexpr int kAlignCenter = 4;
    static constexpr int kAlignBottom = 16;
    static constexpr int kAlignVCenter = 32;
    int SetWindowAlign(int flags);
    // Stores the text; update repaints the hint.
    int SetText(const char* text, bool update);
    // Sizes the hint to its text (at least minWidth wide), places it at (x, y) of
    // the control's client area as the alignment says, shifted to stay inside that
    // area, and shows it without activating it.
    int MoveHintWindow(int x, int y, int minWidth);
    int Show();
    int Hide();

protected:
    void OnPaint() override;
    // A click on the hint never activates it.
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;

private:
    int TextWidth();
};
