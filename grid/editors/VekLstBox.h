// CVekLstBox: the list of choices a drop list cell opens. The drop list type fills,
// sizes and shows it and gives it the focus; from then on the list holds the mouse
// capture (so a click anywhere reaches it), commits an item on a click or Enter,
// and closes on Esc, on a click outside it or when the focus moves elsewhere.
//
// The list is a borderless pop-up window owned by the cell area's top-level
// window, so it is a window of its own on screen (it has no control id, and so
// no clash with the in-place editors' ids under the cell area).
#pragma once

#include "platform/controls/CListBox.h"

class CVekCellType;
class CVekCtrl;

class CVekLstBox : public CListBox {
public:
    CVekLstBox() = default;
    ~CVekLstBox() override;

    // Creates the (hidden, empty) list window at rect, given in the cell area's
    // client coordinates. FALSE when the cell area has no window.
    BOOL CreateList(CWnd* cellArea, const RECT& rect);
    // Commits the selected item to the cell (*m_col, *m_row) and closes the list:
    // notifications 102, 101 (which may veto or change the text) and, once the
    // text is stored, 103.
    void Select();
    // Forgets the control and the owner's variables and closes the window; for an
    // owner that goes away while the list may be open.
    void Disown();

    CVekCtrl* m_ctrl = nullptr;
    int m_hasFocus = 0;  // open and focused
    // The owner's column and row of the open list: -1 after a choice, -2 after
    // closing without one.
    int* m_col = nullptr;
    long* m_row = nullptr;
    int m_selectionMade = 0;  // a choice was committed during this opening
    CVekCellType* m_cellType = nullptr;
    long m_cellTypeId = 0;

protected:
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
    UINT OnGetDlgCode() override;

private:
    // Closes without a choice and gives the focus back to the cell area.
    void Dismiss();
    void FocusCellArea();
    CWnd* CellArea() const;
    bool OnItem(CPoint point) const;
    void WriteOwner(int value);
    int Notify(int col, long row, long msg, long param);
    void KeepCapture();

    // The list saw the press of the button now going up (the press that opened
    // the list went to the cell area, and its release must not close it).
    bool m_pressSeen = false;
};
