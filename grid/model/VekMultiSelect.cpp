/*
 * Keeps a selection as a list of rectangular blocks in the order they were started; blocks may
 * overlap, and each one either selects or deselects its cells. Mouse and key handlers turn input
 * into StartBlock, which appends a block, and EndBlock, which moves the end of the last one; both
 * notify the control, and EndBlock also hints the area to repaint. Queries go through Decide,
 * where the last covering block wins unless MS_FIRSTDECIDES is set. The enumerations keep their
 * position in members, so a First call has to come before the Next calls.
 */
#include "grid/model/VekMultiSelect.h"

#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"

namespace {
constexpr UINT kShiftFlag = 4;    // mouse key flag: Shift held
constexpr UINT kControlFlag = 8;  // mouse key flag: Ctrl held

bool CoversCell(const CVekMultiSelect::Block& b, int col, long row)
{
    return col >= b.left && col <= b.right && row >= b.top && row <= b.bottom;
}
// The row is ignored but stays in the signature, so that Decide can take any of the three tests as
// its covers argument.
bool CoversCol(const CVekMultiSelect::Block& b, int col, long)
{
    return col >= b.left && col <= b.right;
}
bool CoversRow(const CVekMultiSelect::Block& b, int, long row)
{
    return row >= b.top && row <= b.bottom;
}
}  // namespace

CVekMultiSelect::CVekMultiSelect() = default;
CVekMultiSelect::~CVekMultiSelect() = default;

// Either pointer may be null: without a control nothing is notified or repainted, without a sheet
// there are no columns and no current cell.
void CVekMultiSelect::SetOwner(CVekCtrl* ctrl, CVekGridInfo* sheet)
{
    m_ctrl = ctrl;
    m_sheet = sheet;
}

int CVekMultiSelect::ColumnCount() const
{
    return m_sheet ? m_sheet->m_numberCols : 0;
}

// Start and end keep the cells as given, and the edges are derived anew, so a block can be dragged
// past its start: start (5, 10) and end (2, 3) give columns 2 to 5, rows 3 to 10.
void CVekMultiSelect::Normalise(Block& b) const
{
    b.left = std::min(b.startCol, b.endCol);
    b.right = std::max(b.startCol, b.endCol);
    b.top = std::min(b.startRow, b.endRow);
    b.bottom = std::max(b.startRow, b.endRow);
    if (m_mode & MS_WHOLEROWS) {
        b.left = 0;
        b.right = ColumnCount();
    }
}

void CVekMultiSelect::Notify(const Block& b)
{
    if (m_ctrl)
        m_ctrl->OnSelectionChanged(b.right, b.top, b.left, b.bottom, m_numBlocks);
}

void CVekMultiSelect::Hint(int left, long top, int right, long bottom)
{
    if (m_ctrl && m_ctrl->m_grid)
        m_ctrl->m_grid->m_drawHint.AddHint(left, top, right, bottom);
}

void CVekMultiSelect::InvalidateTotalRange()
{
    int left, right;
    long top, bottom;
    if (GetTotalRange(&left, &top, &right, &bottom) == 0)
        Hint(left, top, right, bottom);
}

// Neither notifies nor repaints, and keeps the mode. An EnumNextSelected walk in progress ends
// here.
int CVekMultiSelect::ClearAll()
{
    m_blocks.clear();
    m_hasBlocks = FALSE;
    m_enumActive = FALSE;
    m_numBlocks = 0;
    m_lastCol = -1;
    m_lastRow = -1;
    return 0;
}

int CVekMultiSelect::StartBlock(int col, long row)
{
    m_origCol = m_startCol = col;
    m_origRow = m_startRow = row;
    m_hasBlocks = TRUE;
    Block b{col, col, row, row, col, col, row, row, TRUE};
    Normalise(b);
    m_blocks.push_back(b);
    ++m_numBlocks;
    m_newBlock = TRUE;
    Notify(b);
    return 0;
}

int CVekMultiSelect::EndBlock(int col, long row)
{
    if (!m_hasBlocks || m_blocks.empty())
        return 1;
    Block& b = m_blocks.back();
    const Block old = b;
    b.endCol = col;
    b.endRow = row;
    Normalise(b);
    // A block that ToggleCell had switched off selects again once its end is moved.
    b.selected = TRUE;
    m_newBlock = FALSE;
    const Block now = b;  // the notification may change the set
    Notify(now);
    HintEndMove(old, now);
    return 0;
}

// Repaints only what the moved end changed: the rows between the old and the new
// end row, and the columns between the old and the new end column.
void CVekMultiSelect::HintEndMove(const Block& old, const Block& now)
{
    // With the end row going from 5 to 8, rows 5 to 8 are hinted across the columns of both the
    // old and new block.
    if (old.endRow != now.endRow)
        Hint(std::min(old.left, now.left), std::min(old.endRow, now.endRow), std::max(old.right, now.right),
             std::max(old.endRow, now.endRow));
    if (old.endCol != now.endCol)
        Hint(std::min(old.endCol, now.endCol), std::min(old.top, now.top), std::max(old.endCol, now.endCol),
             std::max(old.bottom, now.bottom));
}

// EndBlock resets m_newBlock, so after a drag the clicked cell no longer counts as a repeat and
// the block can shrink back to it.
bool CVekMultiSelect::RepeatsClick(int col, long row) const
{
    return m_newBlock && col == m_lastCol && row == m_lastRow;
}

int CVekMultiSelect::OnLClick(int col, long row, UINT flags)
{
    m_lastCol = col;
    m_lastRow = row;
    if (flags & kControlFlag)
        return StartBlock(col, row);
    if (flags & kShiftFlag)
        return EndBlock(col, row);
    // The hint has to come first: once ClearAll has emptied the blocks, GetTotalRange has no range
    // to give.
    InvalidateTotalRange();
    ClearAll();
    return StartBlock(col, row);
}

// A click on a selected cell keeps all blocks and returns nonzero; elsewhere it acts like a plain
// left click and returns 0.
int CVekMultiSelect::OnRClick(int col, long row, UINT)
{
    if (BOOL selected = IsSelected(col, row, nullptr))
        return selected;
    InvalidateTotalRange();
    ClearAll();
    return StartBlock(col, row);
}

void CVekMultiSelect::OnKeyMove(int col, long row)
{
    if (RepeatsClick(col, row))
        return;
    // GetKeyState is negative while the key is down. Shift is tested first here, so Ctrl+Shift
    // extends the block, whereas in OnLClick Ctrl wins and starts one.
    if (GetKeyState(VK_SHIFT) < 0) {
        EndBlock(col, row);
        return;
    }
    if (GetKeyState(VK_CONTROL) >= 0) {
        InvalidateTotalRange();
        ClearAll();
    }
    StartBlock(col, row);
}

void CVekMultiSelect::OnMouseMove(int col, long row, UINT)
{
    if (!RepeatsClick(col, row))
        EndBlock(col, row);
}

int CVekMultiSelect::ToggleCell(int col, long row)
{
    for (Block& b : m_blocks) {
        if (b.left == col && b.right == col && b.top == row && b.bottom == row) {
            b.selected = !b.selected;
            return 0;
        }
    }
    // Read before StartBlock, whose new block covers this cell and would take part in the answer.
    const BOOL wasSelected = IsSelected(col, row, nullptr);
    StartBlock(col, row);
    m_blocks.back().selected = !wasSelected;
    return 0;
}

int CVekMultiSelect::GetOrigCell(int* col, long* row)
{
    if (!m_hasBlocks)
        return 1;
    if (col)
        *col = m_origCol;
    if (row)
        *row = m_origRow;
    return 0;
}

int CVekMultiSelect::GetCurrentBlock(int* left, long* top, int* right, long* bottom)
{
    if (!m_hasBlocks || m_blocks.empty())
        return 1;
    const Block& b = m_blocks.back();
    if (left) *left = b.left;
    if (top) *top = b.top;
    if (right) *right = b.right;
    if (bottom) *bottom = b.bottom;
    return 0;
}

// The bounding box of all blocks, deselecting ones included. Without blocks it returns 1 and
// leaves the outputs untouched.
int CVekMultiSelect::GetTotalRange(int* left, long* top, int* right, long* bottom)
{
    if (!m_hasBlocks || m_blocks.empty())
        return 1;
    Block u = m_blocks.front();
    for (const Block& b : m_blocks) {
        u.left = std::min(u.left, b.left);
        u.right = std::max(u.right, b.right);
        u.top = std::min(u.top, b.top);
        u.bottom = std::max(u.bottom, b.bottom);
    }
    if (left) *left = u.left;
    if (top) *top = u.top;
    if (right) *right = u.right;
    if (bottom) *bottom = u.bottom;
    return 0;
}

int CVekMultiSelect::GetNumberBlocks()
{
    return m_numBlocks;
}

// Example: block 0 selects rows 1 to 10 and block 1 switches off a cell in row 5. That cell gives
// FALSE and index 1, or TRUE and index 0 under MS_FIRSTDECIDES. Index 0 is also stored when no
// block covers the cell, so it means something only together with the answer.
BOOL CVekMultiSelect::Decide(bool (*covers)(const Block&, int, long), int col, long row, int* block) const
{
    BOOL answer = FALSE;
    int decider = 0;
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        if (!covers(m_blocks[i], col, row))
            continue;
        answer = m_blocks[i].selected;
        decider = static_cast<int>(i);
        if (m_mode & MS_FIRSTDECIDES)
            break;
    }
    if (block)
        *block = decider;
    return answer;
}

BOOL CVekMultiSelect::IsSelected(int col, long row, int* block)
{
    return Decide(CoversCell, col, row, block);
}

BOOL CVekMultiSelect::IsColSelected(int col)
{
    return Decide(CoversCol, (m_mode & MS_WHOLEROWS) ? 1 : col, 0, nullptr);
}

BOOL CVekMultiSelect::IsRowSelected(long row)
{
    return Decide(CoversRow, 0, row, nullptr);
}

int CVekMultiSelect::SelectMode(int mode)
{
    // Existing blocks have edges computed under the old mode, so they cannot be kept.
    ClearAll();
    m_mode = mode;
    return 0;
}

int CVekMultiSelect::GetSelectMode()
{
    return m_mode;
}

int CVekMultiSelect::EnumFirstSelected(int* col, long* row)
{
    const int curCol = m_sheet ? m_sheet->m_currentCol : -1;
    const long curRow = m_sheet ? m_sheet->m_currentRow : -1;
    if (!m_hasBlocks) {
        if (col) *col = curCol;
        if (row) *row = curRow;
        return 0;
    }
    GetTotalRange(&m_enumLeft, &m_enumTop, &m_enumRight, &m_enumBottom);
    // This only widens the area walked; EnumNextSelected still asks IsSelected, so a current cell
    // outside the blocks is not handed out.
    if (curCol >= 0 && curRow >= 0) {
        m_enumLeft = std::min(m_enumLeft, curCol);
        m_enumRight = std::max(m_enumRight, curCol);
        m_enumTop = std::min(m_enumTop, curRow);
        m_enumBottom = std::max(m_enumBottom, curRow);
    }
    m_enumCol = m_enumLeft;
    m_enumRow = m_enumTop;
    m_enumActive = TRUE;
    return EnumNextSelected(col, row);
}

// Walks row by row and leaves the position just past the cell returned. For a block of columns 2
// to 3, rows 5 to 6, it gives (2, 5), (3, 5), (2, 6), (3, 6), then 1. When the mode is exactly
// MS_WHOLEROWS, only the leftmost column is tested and each selected row comes once.
int CVekMultiSelect::EnumNextSelected(int* col, long* row)
{
    if (!m_enumActive)
        return 1;
    const bool rowsOnly = m_mode == MS_WHOLEROWS;
    for (; m_enumRow <= m_enumBottom; ++m_enumRow, m_enumCol = m_enumLeft) {
        const int lastCol = rowsOnly ? m_enumLeft : m_enumRight;
        for (; m_enumCol <= lastCol; ++m_enumCol) {
            if (!IsSelected(m_enumCol, m_enumRow, nullptr))
                continue;
            if (col) *col = m_enumCol;
            if (row) *row = m_enumRow;
            if (rowsOnly) {
                ++m_enumRow;
                m_enumCol = m_enumLeft;
            } else {
                ++m_enumCol;
            }
            return 0;
        }
    }
    m_enumActive = FALSE;
    return 1;
}

int CVekMultiSelect::EnumFirstBlock(int* left, long* top, int* right, long* bottom)
{
    m_enumBlock = 0;
    m_enumActive = TRUE;
    return EnumNextBlock(left, top, right, bottom);
}

// Hands out blocks as stored, neither merged nor filtered by their selected flag.
int CVekMultiSelect::EnumNextBlock(int* left, long* top, int* right, long* bottom)
{
    if (m_enumBlock < 0 || static_cast<size_t>(m_enumBlock) >= m_blocks.size())
        return 1;
    const Block& b = m_blocks[static_cast<size_t>(m_enumBlock++)];
    if (left) *left = b.left;
    if (top) *top = b.top;
    if (right) *right = b.right;
    if (bottom) *bottom = b.bottom;
    return 0;
}
