#include "support/InputSheet.h"

#include <string>

#include "support/SheetWindow.h"

namespace {
std::string Cell(const char* what, int col, long row)
{
    return std::string(what) + " " + std::to_string(col) + "," + std::to_string(row);
}
}  // namespace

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

void InputCtrl::OnLClicked(int col, long row, int updn, RECT*, POINT*, int processed)
{
    log.push_back(Cell(updn ? "L down" : "L up", col, row) + " p" + std::to_string(processed));
}

void InputCtrl::OnRClicked(int col, long row, int updn, RECT*, POINT*, int processed)
{
    log.push_back(Cell(updn ? "R down" : "R up", col, row) + " p" + std::to_string(processed));
}

void InputCtrl::OnDClicked(int col, long row, RECT*, POINT*, int processed)
{
    log.push_back(Cell("D", col, row) + " p" + std::to_string(processed));
}

void InputCtrl::OnMouseMove(int col, long row, POINT*, UINT, int processed)
{
    if (logMoves)
        log.push_back(Cell("move", col, row) + " p" + std::to_string(processed));
}

void InputCtrl::OnKeyDown(UINT* vcKey, int processed)
{
    log.push_back("key " + std::to_string(*vcKey) + " p" + std::to_string(processed));
}

void InputCtrl::OnCharDown(UINT* vcKey, int processed)
{
    log.push_back("char " + std::to_string(*vcKey) + " p" + std::to_string(processed));
}

void InputCtrl::OnSetFocus(int section)
{
    log.push_back("setfocus " + std::to_string(section));
}

void InputCtrl::OnKillFocus(int section, CWnd*)
{
    log.push_back("killfocus " + std::to_string(section));
}

void InputCtrl::OnViewMoved(int section, long oldPos, long newPos)
{
    log.push_back("view " + std::to_string(section) + " " + std::to_string(oldPos) + ">" + std::to_string(newPos));
}

int InputCtrl::OnDrawFocusRect(CDC* dc, RECT* rect)
{
    focusRects.emplace_back(*rect);
    return CVekCtrl::OnDrawFocusRect(dc, rect);
}

int InputCtrl::OnGetContextHelpID(int col, long row, int section)
{
    return section * 1000000 + col * 1000 + static_cast<int>(row);
}

int InputCtrl::OnHint(int col, long row, int, CString* text)
{
    *text = Cell("tip", col, row).c_str();
    return 1;
}

int InputCtrl::OnVScrollHint(long row, CString* text)
{
    *text = std::to_string(row).c_str();
    return 1;
}

void InputTest::Create(int width, int height, int cols, long rows)
{
    ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, width, height, cols, rows));
    ctrl.GotoCell(0, 0);
    ctrl.m_grid->SetFocus();
    ctrl.RedrawAll();
    Settle();
}

void InputTest::Settle()
{
    RunUntilIdle();
    ctrl.log.clear();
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
    return GridPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void InputTest::PressKeyTimes(UINT vk, int times)
{
    for (int i = 0; i < times; ++i) {
        KeyDown(vk);
        RunUntilIdle();
    }
}
