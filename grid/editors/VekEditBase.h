// CVekEditBase: what the grid's in-place editors share. It decides which keys
// finish or cancel the edit and where editing continues, filters every typed
// character through the data source and the control, and hands the final text
// to the control when it loses the focus; a refused finish takes the focus back.
//
//   VekEditBase.cpp       keys, characters, focus
//   VekEditBasePaint.cpp  themed look: colour request, repaint under the edit, paint
#pragma once

#include "platform/controls/CEdit.h"
#include "platform/gdi/CBrush.h"

class CDC;
class CVekCtrl;

class CVekEditBase : public CEdit {
public:
    CVekEditBase();

    // Made as an edit control whatever class name the caller gives.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    using CEdit::Create;

    int m_continueCol = 0;
    long m_continueRow = 0;
    int m_cancel = 0;    // the text is not to be stored
    int m_continue = 0;  // a navigation key ended the edit
    int m_lastKey = 0;
    CBrush m_hollowBrush;  // the stock hollow brush
    CVekCtrl* m_ctrl = nullptr;

protected:
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
    UINT OnGetDlgCode() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnPaint() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Ends the edit with a move to (col, row): the focus goes to the control.
    void FinishToward(int col, long row);
    // Cancels the edit: nothing is stored and editing does not continue.
    void CancelEdit();
    // Themed cells show through the edit: repaint the parent under it, then the edit.
    void RepaintUnder();
    bool ThemesOn() const;
    CVekCtrl* Ctrl();
    int TextLength() const;
    // Whether the data source and the control keep the character (maybe replaced).
    bool Verify(UINT* ch);

private:
    bool LeavesAtLeft();
    bool LeavesAtRight();
    bool CancelsOnFocusTo(CWnd* newWnd);
    bool PaintThemed(CDC* dc);
    void PaintLines(CDC* dc, const RECT& area);
    void PaintSelectedPart(CDC* dc, const CString& line, int lineStart, int top, int left);
};
