// CVekNoteTypeEWnd: the pale yellow window a note cell opens beside itself. It is
// a multi-line edit window that paints itself: a topmost pop-up that is never
// activated and never takes the focus, so the grid keeps the keyboard while a note
// shows, and the note may reach beyond the control's edges. It sizes itself to its
// wrapped text plus a 12-pixel margin, within the monitor's work area.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/controls/CEdit.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"

class CVekNoteTypeEWnd : public CEdit {
public:
    static constexpr COLORREF kBackColor = RGB(250, 255, 220);
    static constexpr int kMargin = 12;  // added to the text's width and height
    static constexpr UINT kTimerId = 100;
    static constexpr UINT kTimerInterval = 200;

    // Creates the hidden pop-up; owner is the window the note belongs to (its
    // top-level window owns the pop-up). FALSE when creation failed.
    BOOL CreateNote(CWnd* owner);

    // Places the note at rect (screen coordinates) above every other window,
    // shows text wrapped to rect's width less the margin, and shrinks the window
    // to the text. Never activates it. Of a very long text only the start that
    // can fit the work area is kept.
    void ShowNote(const CRect& rect, const char* text);
    // Sizes the window to its wrapped text (keeping its top-left corner) and keeps
    // it inside the work area.
    void SizeToText();

    // The cell the note shows for, and what the hide timer compares with: its
    // rectangle on the screen when the note opened (the edges count as inside)
    // and the cell area window it belongs to.
    int m_col = -1;
    long m_row = -1;
    CRect m_cellRect;
    HWND m_cellArea = nullptr;

    CBrush m_brush;
    CFont m_font;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnShowWindow(BOOL show, UINT status) override;
    // The reflected EN_UPDATE: the text changed, so the size follows it. (The
    // window paints itself, so the edit's colour request never comes.)
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // A note is read, not clicked: presses neither activate it nor focus it.
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    // The width the text wraps at, fixed when the note is placed, so that
    // measuring and painting break the lines at the same places.
    int m_wrapWidth = 150 - kMargin;
};
