// Test helpers for the cell area's input and the scroll bars: a recording control
// that logs the input notifications, a cell type that claims left presses and logs what it
// receives, and a fixture that shows the control on the headless screen with cells
// of the default sizes (75 × 20) and maps cells to screen points.
#pragma once

#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "support/RecordingCtrl.h"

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

// Logs the input notifications (moves only after LogMoves); hints and help ids name
// the cell they are asked for.
class InputCtrl : public RecordingCtrl {
public:
    InputCtrl();
    void LogMoves();
    int OnGetContextHelpID(int col, long row, int section) override;
    int OnHint(int col, long row, int section, CString* text) override;
    int OnVScrollHint(long row, CString* text) override;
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
