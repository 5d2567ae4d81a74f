/*
 * Gives input tests a control and a cell type whose callbacks turn the input they receive into
 * text lines. The fixture builds the sheet window, lets pending messages run and clears the
 * control's logs, so a test starts from a quiet state. Tests turn cells into screen points, send
 * input there and then read what was logged.
 */
#include "support/InputSheet.h"

#include <string>

#include "support/SheetWindow.h"

namespace {
std::string Cell(const char* what, int col, long row)
{
    return std::string(what) + " " + std::to_string(col) + "," + std::to_string(row);
}
}  // namespace

// The entry is logged whether or not the press is claimed; a press on column 2, row 5 logs "down
// 2,5", its release "up 2,5".
BOOL ClaimingType::OnLClicked(int col, long row, int updn, RECT*, POINT*)
{
    log.push_back(Cell(updn ? "down" : "up", col, row));
    return claim;
}

BOOL ClaimingType::OnMouseMove(int col, long row, POINT*, UINT)
{
    log.push_back(Cell("move", col, row));
    return TRUE;
}

BOOL ClaimingType::OnKeyDown(int, long, UINT* vcKey)
{
    if (replaceKey)
        *vcKey = replaceKey;
    return TRUE;
}

InputCtrl::InputCtrl()
{
    LogOnly({"LClicked", "RClicked", "DClicked", "KeyDown", "CharDown", "SetFocus", "KillFocus", "ViewMoved"});
}

void InputCtrl::LogMoves()
{
    LogOnly({"LClicked", "RClicked", "DClicked", "KeyDown", "CharDown", "SetFocus", "KillFocus", "ViewMoved",
             "MouseMove"});
}

int InputCtrl::OnGetContextHelpID(int col, long row, int section)
{
    RecordingCtrl::OnGetContextHelpID(col, row, section);
    // Packs the three arguments into one number: section 2, column 3, row 4 gives 2003004. The
    // parts stay separable only while column and row are within 0 to 999.
    return section * 1000000 + col * 1000 + static_cast<int>(row);
}

int InputCtrl::OnHint(int col, long row, int section, CString* text)
{
    RecordingCtrl::OnHint(col, row, section, text);
    *text = Cell("tip", col, row).c_str();
    return 1;
}

int InputCtrl::OnVScrollHint(long row, CString* text)
{
    RecordingCtrl::OnVScrollHint(row, text);
    *text = std::to_string(row).c_str();
    return 1;
}

void InputTest::Create(int width, int height, int cols, long rows)
{
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, width, height, cols, rows));
    ctrl.GotoCell(0, 0);
    ctrl.m_grid->SetFocus();
    ctrl.RedrawAll();
    Settle();
}

void InputTest::Settle()
{
    // Pending messages run first, since the notifications they cause would otherwise land in the
    // cleared logs. The cell type's own log is not cleared here.
    RunUntilIdle();
    ctrl.calls.clear();
    ctrl.focusRects.clear();
}

CPoint InputTest::GridPoint(int x, int y) const
{
    return ScreenPoint(ctrl.m_grid, CPoint(x, y));
}

CPoint InputTest::CellCentre(int col, long row)
{
    RECT rect{};
    ctrl.GetCellRect(col, row, &rect);
    // Integer division rounds down: a cell spanning 0 to 75 by 0 to 20 gives (37, 10).
    return GridPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void InputTest::PressKeyTimes(UINT vk, int times)
{
    for (int i = 0; i < times; ++i) {
        // The loop runs after each press, so one key is dealt with before the next arrives.
        KeyDown(vk);
        RunUntilIdle();
    }
}
