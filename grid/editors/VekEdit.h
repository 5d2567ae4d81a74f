// CVekEdit: the default in-place editor, a multi-line edit whose text wraps and
// which grows with its text: first to the next column edges, then, once the text
// wraps, to the width of the window it sits in and down over the rows it covers.
#pragma once

#include "grid/editors/VekEditBase.h"

class CVekEdit : public CVekEditBase {
public:
    int m_autoSize = 1;        // the window may grow with its text
    int m_autoSizeActive = 0;  // growing is on for the current edit
    int m_origHeight = 0;
    int m_lastHeight = 0;

    // Esc is taken before any accelerator or dialog translation: it cancels.
    BOOL PreTranslateMessage(MSG* msg) override;
    // Any non-zero value enables growing; returns the previous setting.
    BOOL SetAutoSize(BOOL enable);
    // Grows the window to fit its text, never shrinking and never past the parent.
    void CalcEditRect();

protected:
    void OnSetFocus(CWnd* oldWnd) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CRect GrownRect(const CRect& current, const CRect& parentArea);
    LONG CellEdge(int x, int y, bool right, LONG fallback);
};
