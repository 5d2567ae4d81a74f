// CVekGrid: the keyboard. A key goes to the current cell's type, then to the
// control's notification (which may change or clear it), then moves the current
// cell. Held arrow keys can accelerate: the step grows with the cube of the repeat
// count divided by the sheet's divisor, capped at one page.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekGrid.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"

namespace {
constexpr int kPageBack = 2;
constexpr int kPageForward = 3;
constexpr int kFirst = 4;
constexpr int kLast = 5;
// Keeps the cube inside 32 bits; the page cap of the move is far smaller anyway.
constexpr long long kMaxQuotient = 1000;

bool ControlHeld()
{
    return GetKeyState(static_cast<int>(VK_CONTROL)) < 0;
}
}  // namespace

CVekCellType* CVekGrid::TypeOfCurrent() const
{
    return m_ctrl->GetCellTypeAt(m_GI->m_currentCol, m_GI->m_currentRow);
}

void CVekGrid::OnKeyDown(UINT key, UINT, UINT)
{
    m_GI->m_moveType = 0;
    const int step = BallisticStep();
    const BOOL answer = TypeOfCurrent()->OnKeyDown(m_GI->m_currentCol, m_GI->m_currentRow, &key);
    m_ctrl->OnKeyDown(&key, answer);
    NavigateByKey(key, step);
}

void CVekGrid::OnKeyUp(UINT key, UINT, UINT)
{
    m_keyRepeatCount = 0;
    const BOOL answer = TypeOfCurrent()->OnKeyUp(m_GI->m_currentCol, m_GI->m_currentRow, &key);
    m_ctrl->OnKeyUp(&key, answer);
}

void CVekGrid::OnChar(UINT ch, UINT, UINT)
{
    const BOOL answer = TypeOfCurrent()->OnCharDown(m_GI->m_currentCol, m_GI->m_currentRow, &ch);
    m_ctrl->OnCharDown(&ch, answer);
}

// 1, or with a divisor D: q = repeats / D, q³ + 1 (at most a page of cells). The
// optional delay holds back the second and later repeats until acceleration starts.
int CVekGrid::BallisticStep()
{
    const int divisor = m_GI->m_ballisticMode;
    if (divisor < 1)
        return 1;
    ++m_keyRepeatCount;
    const long long q = std::min<long long>(m_keyRepeatCount / divisor, kMaxQuotient);
    if (m_GI->m_ballisticDelay > 0 && q == 0 && m_keyRepeatCount > 1)
        Sleep(static_cast<DWORD>(m_GI->m_ballisticDelay));
    return static_cast<int>(q * q * q + 1);
}

// The number of rows (or columns) the last paint showed, at least 1.
int CVekGrid::PageLimit(bool rows) const
{
    const CVekGridInfo* gi = m_GI;
    const long shown = rows ? gi->m_bottomRow - gi->m_topRow : gi->m_rightCol - gi->m_leftCol;
    return static_cast<int>(std::clamp<long>(shown, 1, 0x7FFFFFFF));
}

void CVekGrid::NavigateByKey(UINT key, int step)
{
    switch (key) {
    case VK_PRIOR: m_ctrl->MoveCurrentRow(kPageBack); break;
    case VK_NEXT: m_ctrl->MoveCurrentRow(kPageForward); break;
    case VK_END: ControlHeld() ? m_ctrl->MoveCurrentRow(kLast) : m_ctrl->MoveCurrentCol(kLast); break;
    case VK_HOME: ControlHeld() ? m_ctrl->MoveCurrentRow(kFirst) : m_ctrl->MoveCurrentCol(kFirst); break;
    case VK_LEFT: StepByArrow(-std::min(step, PageLimit(false)), 0); break;
    case VK_RIGHT: StepByArrow(std::min(step, PageLimit(false)), 0); break;
    case VK_UP: StepByArrow(0, -std::min(step, PageLimit(true))); break;
    case VK_DOWN: StepByArrow(0, std::min(step, PageLimit(true))); break;
    default: break;
    }
}

// One arrow step of dCol columns or dRow rows. Forward steps leave a joined current
// cell past its far edge; a step that lands in a join goes to the join's origin.
void CVekGrid::StepByArrow(int dCol, long dRow)
{
    const int col = m_GI->m_currentCol;
    const long row = m_GI->m_currentRow;
    int originCol = col;
    long originRow = row;
    int endCol = col;
    long endRow = row;
    if ((dCol > 0 || dRow > 0) && m_ctrl->GetJoinRange(&originCol, &originRow, &endCol, &endRow) == 0) {
        dCol += dCol > 0 ? endCol - originCol : 0;
        dRow += dRow > 0 ? endRow - originRow : 0;
    }
    int targetCol = col + dCol;
    long targetRow = row + dRow;
    const bool joined =
        targetCol >= 0 && targetRow >= 0 && m_ctrl->GetJoinStartCell(&targetCol, &targetRow) == 0;
    const CVekGridInfo* gi = m_GI;
    if (joined)
        m_ctrl->GotoCell(gi->m_dragCol + targetCol - col, gi->m_dragRow + targetRow - row);
    else if (dCol != 0)
        m_ctrl->GotoCol(gi->m_dragCol + dCol);
    else
        m_ctrl->GotoRow(gi->m_dragRow + dRow);
}
