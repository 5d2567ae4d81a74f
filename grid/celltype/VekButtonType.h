// CVekButtonType: the whole cell is a push button captioned with the cell's text.
// Pressing and releasing the mouse on it, or Enter on the current cell, reports a
// click to the application; the press and the release are reported as well.
#pragma once

#include "grid/celltype/VekCellType.h"

// Extended style: the current cell shows no focus rectangle.
constexpr long BUTTON_NOFOCUSRECT = 0x10;

// Notification codes (OnCellTypeNotify msg).
constexpr long CTN_BUTTON_CLICK = 1;
constexpr long CTN_BUTTON_DOWN = 2;
constexpr long CTN_BUTTON_UP = 3;

class CVekButtonType : public CVekCellType {
public:
    CVekButtonType();

    // Down: reports the press and holds the button down. Up: reports the release,
    // and a click when the button is still held on the cell it went down on.
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    // A second press.
    BOOL OnDClicked(int col, long row, RECT* rect, POINT* point) override;
    // Enter clicks the current cell's button.
    BOOL OnKeyDown(int col, long row, UINT* vcKey) override;
    // Dragging off the button releases it, dragging back presses it again.
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    void OnKillFocus(int col, long row, CVekCell* cell) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;

    BOOL m_btnDown = FALSE;
    int m_downCol = -1;
    long m_downRow = -1;
    RECT m_btnRect{};

private:
    bool IsPressed(int col, long row) const;
};
