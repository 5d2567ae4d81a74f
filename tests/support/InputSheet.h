// Test helpers for the cell area's input and the scroll bars: a control that logs
// the input notifications, a cell type that claims left presses and logs what it
// receives, and a fixture that shows the control on the headless screen with cells
// of the default sizes (75 × 20) and maps cells to screen points.
#pragma once

#include <string>
#include <vector>

#include "grid/control/VekCtrl.h"
#include "support/HeadlessFixture.h"

// Claims every left press when `claim` is set; logs clicks and moves.
class ClaimingType : public CVekCellType {
public:
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    BOOL OnKeyDown(int col, long row, UINT* vcKey) override;

    std::vector<std::string> log;
    BOOL claim = TRUE;
    UINT replaceKey = 0;  // non-zero: every key becomes this one
};

class InputCtrl : public CVekCtrl {
public:
    void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, int processed) override;
    void OnMouseMove(int col, long row, POINT* point, UINT nFlags, int processed) override;
    void OnKeyDown(UINT* vcKey, int processed) override;
    void OnCharDown(UINT* vcKey, int processed) override;
    void OnSetFocus(int section) override;
    void OnKillFocus(int section, CWnd* newWnd) override;
    void OnViewMoved(int section, long oldPos, long newPos) override;
    int OnDrawFocusRect(CDC* dc, RECT* rect) override;
    int OnGetContextHelpID(int col, long row, int section) override;
    int OnHint(int col, long row, int section, CString* text) override;
    int OnVScrollHint(long row, CString* text) override;

    std::vector<std::string> log;
    std::vector<CRect> focusRects;
    bool logMoves = false;
};

class InputTest : public HeadlessTest {
protected:
    // A control of width × height with cols × rows cells, current cell (0, 0),
    // the cell area focused, painted, the log cleared.
    void Create(int width, int height, int cols, long rows);
    // Runs until idle and clears the logs.
    void Settle();
    // Screen point of (x, y) in the cell area.
    CPoint GridPoint(int x, int y) const;
    // Screen point at the centre of a visible cell.
    CPoint CellCentre(int col, long row);
    void PressKeyTimes(UINT vk, int times);
    int Col() { return ctrl.GetCurrentCol(); }
    long Row() { return ctrl.GetCurrentRow(); }

    CWnd* frame = nullptr;
    // Cell types outlive the control that draws them.
    ClaimingType type;
    InputCtrl ctrl;
};
