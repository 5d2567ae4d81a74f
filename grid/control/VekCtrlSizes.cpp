// CVekCtrl: the shape of the current sheet — column and row counts, widths and
// heights, heading sizes, locked columns and rows, and moving a column. These
// operations change the sheet record; repainting is left to the caller or to the
// next layout, except where the visible shape lost cells.
#include <algorithm>

#include "grid/control/VekCtrl.h"

namespace {
constexpr int kMaxCols = 32000;
constexpr long kMaxIndividualRows = 64000;
constexpr int kMaxHeadingSize = 1024;

// Total size of indexes 0 … count − 1.
template <class Index, class SizeOf>
int SizeOfFirst(Index count, SizeOf sizeOf)
{
    int sum = 0;
    for (Index i = 0; i < count; ++i)
        sum += sizeOf(i);
    return sum;
}
}  // namespace

// ---------------------------------------------------------------------------
// Size lookups used by the walks: the stored size, or 0 outside the sheet.

int CVekCtrl::RowHeightOf(long row) const
{
    const CVekGridInfo* gi = m_GI;
    if (row < 0 || row >= gi->m_numberRows)
        return 0;
    if (gi->m_uniformRowHeight || gi->m_rowHeights.empty())
        return gi->m_defRowHeight;
    return gi->m_rowHeights[static_cast<size_t>(row)];
}

int CVekCtrl::ColWidthOf(int col) const
{
    const CVekGridInfo* gi = m_GI;
    if (col < 0 || col >= gi->m_numberCols)
        return 0;
    return gi->m_colInfo[static_cast<size_t>(col)].width;
}

// ---------------------------------------------------------------------------
// Column and row counts

// Before the column array shrinks: nothing may point past the new last column.
void CVekCtrl::ClampPositionsToCols(int cols)
{
    CVekGridInfo* gi = m_GI;
    if (gi->m_numLockCols >= cols && gi->m_numLockCols > 0)
        LockColumns(std::max(cols - 1, 0));
    const int last = cols - 1;
    if (gi->m_currentCol > last) {
        gi->m_currentCol = last;
        gi->m_dragCol = last;
    }
    gi->m_dragCol = std::min(gi->m_dragCol, last);
    gi->m_lastCol = std::min(gi->m_lastCol, last);
    gi->m_leftCol = std::min(gi->m_leftCol, std::max(last, gi->m_numLockCols));
}

void CVekCtrl::ClampPositionsToRows(long rows)
{
    CVekGridInfo* gi = m_GI;
    if (gi->m_numLockRows >= rows && gi->m_numLockRows > 0)
        LockRows(std::max(rows - 1, 0L));
    const long last = rows - 1;
    if (gi->m_currentRow > last) {
        gi->m_currentRow = last;
        gi->m_lastRow = last;
        gi->m_dragRow = last;
    }
    gi->m_dragRow = std::min(gi->m_dragRow, last);
    gi->m_lastRow = std::min(gi->m_lastRow, last);
    gi->m_topRow = std::min(gi->m_topRow, std::max(last, gi->m_numLockRows));
}

// New columns get the default width and source and a copy of the sheet default
// record; removed columns take their default records with them.
void CVekCtrl::ResizeColumns(int cols)
{
    CVekGridInfo* gi = m_GI;
    for (size_t i = static_cast<size_t>(cols); i < gi->m_colInfo.size(); ++i)
        delete gi->m_colInfo[i].colDefault;
    const size_t old = std::min(gi->m_colInfo.size(), static_cast<size_t>(cols));
    gi->m_colInfo.resize(static_cast<size_t>(cols));
    for (size_t i = old; i < gi->m_colInfo.size(); ++i) {
        CVekGridInfo::ColInfo& info = gi->m_colInfo[i];
        info.width = gi->m_defColWidth;
        info.dataSource = gi->m_defDataSource;
        info.colDefault = new CVekCell;
        info.colDefault->CopyInfoFrom(gi->m_gridDefaults);
        info.dataCol = static_cast<int>(i);
    }
    gi->m_numberCols = cols;
}

int CVekCtrl::SetNumberCols(int cols, BOOL redraw)
{
    if (cols < 0 || cols > kMaxCols)
        return 1;
    const int paintMode = m_paintMode;
    const bool removed = cols < m_GI->m_numberCols;
    ClampPositionsToCols(cols);
    ResizeColumns(cols);
    CalcMaxLeftCol();
    CalcLockColWidth();
    if (m_GI->m_currentCol < 0 && cols > 0)
        GotoCol(0);
    if (paintMode && (redraw || removed))
        RedrawAll();
    return 0;
}

int CVekCtrl::SetNumberRows(long rows, BOOL redraw)
{
    if (rows < 0)
        return 1;
    const int paintMode = m_paintMode;
    CVekGridInfo* gi = m_GI;
    const bool removed = rows < gi->m_numberRows;
    const long topRow = gi->m_topRow;
    ClampPositionsToRows(rows);
    if (rows > kMaxIndividualRows && !gi->m_uniformRowHeight)
        SetUniformRowHeight(TRUE);
    gi->m_numberRows = rows;
    if (!gi->m_uniformRowHeight)
        gi->m_rowHeights.resize(static_cast<size_t>(rows), gi->m_defRowHeight);
    CalcMaxTopRow();
    if (m_GI->m_topRow != topRow)
        Moved();
    CalcLockRowHeight();
    if (m_GI->m_currentRow < 0 && rows > 0)
        GotoRow(0);
    if (paintMode && (redraw || removed))
        RedrawAll();
    return 0;
}

// ---------------------------------------------------------------------------
// Widths and heights

// Each visible cell of the column may change the width, then the application.
void CVekCtrl::NotifyColSized(int col, int* width)
{
    for (long row = m_GI->m_topRow; row < std::min(m_GI->m_bottomRow, m_GI->m_numberRows); ++row)
        GetCellTypeAt(col, row)->OnColSized(col, row, width);
    OnColSized(col, width);
}

void CVekCtrl::NotifyRowSized(long row, int* height)
{
    for (int col = m_GI->m_leftCol; col < std::min(m_GI->m_rightCol, m_GI->m_numberCols); ++col)
        GetCellTypeAt(col, row)->OnRowSized(col, row, height);
    OnRowSized(row, height);
}

int CVekCtrl::SetColWidth(int col, int width)
{
    if (col < 0 || col >= m_GI->m_numberCols) {
        if (col < 0 && col >= -m_GI->m_numberSideHdgCols)
            return SetSH_ColWidth(col, width);
        return 1;
    }
    width = std::max(width, 0);
    if (GetSafeHwnd() && IsWindowVisible() && m_GI->m_paintEnabled)
        NotifyColSized(col, &width);
    // The notifications may have changed the sheet.
    if (col >= m_GI->m_numberCols)
        return 1;
    m_GI->m_colInfo[static_cast<size_t>(col)].width = std::max(width, 0);
    if (col < m_GI->m_numLockCols)
        CalcLockColWidth();
    CalcMaxLeftCol();
    return 0;
}

int CVekCtrl::GetColWidth(int col)
{
    return ColWidthOf(col);
}

int CVekCtrl::GetColWidth(int col, int* width)
{
    if (!width || col >= m_GI->m_numberCols || col < -m_GI->m_numberSideHdgCols)
        return 1;
    *width = col < 0 ? m_GI->m_sideHdgWidths[static_cast<size_t>(-col - 1)] : ColWidthOf(col);
    return 0;
}

int CVekCtrl::SetRowHeight(long row, int height)
{
    if (row < 0 || row >= m_GI->m_numberRows) {
        if (row < 0 && row >= -m_GI->m_numberTopHdgRows)
            return SetTH_RowHeight(static_cast<int>(row), height);
        return 1;
    }
    height = std::max(height, 0);
    if (GetSafeHwnd() && IsWindowVisible() && m_GI->m_paintEnabled)
        NotifyRowSized(row, &height);
    CVekGridInfo* gi = m_GI;
    if (row >= gi->m_numberRows)
        return 1;
    height = std::max(height, 0);
    if (gi->m_uniformRowHeight || gi->m_rowHeights.empty())
        gi->m_defRowHeight = height;
    else
        gi->m_rowHeights[static_cast<size_t>(row)] = height;
    if (row < gi->m_numLockRows || gi->m_uniformRowHeight)
        CalcLockRowHeight();
    CalcMaxTopRow();
    return 0;
}

int CVekCtrl::GetRowHeight(long row)
{
    return RowHeightOf(row);
}

// Going uniform gives every row the default height: the locked height and the
// largest top row follow.
int CVekCtrl::SetUniformRowHeight(int flag)
{
    CVekGridInfo* gi = m_GI;
    if (flag) {
        std::vector<int>().swap(gi->m_rowHeights);
        gi->m_uniformRowHeight = TRUE;
        CalcLockRowHeight();
        CalcMaxTopRow();
        return 0;
    }
    if (gi->m_rowHeights.empty() && gi->m_uniformRowHeight && gi->m_numberRows > 0)
        gi->m_rowHeights.assign(static_cast<size_t>(gi->m_numberRows), gi->m_defRowHeight);
    gi->m_uniformRowHeight = FALSE;
    return 0;
}

// ---------------------------------------------------------------------------
// Heading sizes

// Stores the size of heading row / column index (-1 … -count); a heading of one
// row or column is that row or column, so its total follows.
int CVekCtrl::SetHeadingSize(std::vector<int>& sizes, int count, int index, int size, int* total)
{
    if (index >= 0 || index < -count)
        return 1;
    if (size < 0 || size > kMaxHeadingSize)
        return 2;
    int& stored = sizes[static_cast<size_t>(-index - 1)];
    if (stored != size) {
        if (count <= 1)
            *total = size;
        stored = size;
    }
    return 0;
}

int CVekCtrl::SetTH_RowHeight(int row, int height)
{
    CVekGridInfo* gi = m_GI;
    return SetHeadingSize(gi->m_topHdgHeights, gi->m_numberTopHdgRows, row, height, &gi->m_topHdgHeight);
}

int CVekCtrl::SetSH_ColWidth(int col, int width)
{
    CVekGridInfo* gi = m_GI;
    return SetHeadingSize(gi->m_sideHdgWidths, gi->m_numberSideHdgCols, col, width, &gi->m_sideHdgWidth);
}

// Scales every heading size by total / (their sum), rounding each; when they sum
// to 0 they share total equally (the first ones take the remainder).
int CVekCtrl::ScaleHeadingSizes(std::vector<int>& sizes, int total)
{
    if (sizes.empty())
        return 0;
    long sum = 0;
    for (int size : sizes)
        sum += size;
    if (sum <= 0) {
        const int n = static_cast<int>(sizes.size());
        for (int i = 0; i < n; ++i)
            sizes[static_cast<size_t>(i)] = total / n + (i < total % n ? 1 : 0);
        return 0;
    }
    for (int& size : sizes)
        size = static_cast<int>(static_cast<double>(total) / static_cast<double>(sum) * size + 0.5);
    return 0;
}

int CVekCtrl::SetTH_Height(int height)
{
    if (height < 0 || height > kMaxHeadingSize)
        return 1;
    m_GI->m_topHdgHeight = height;
    ScaleHeadingSizes(m_GI->m_topHdgHeights, height);
    AdjustComponentSizes();
    return 0;
}

int CVekCtrl::SetSH_Width(int width)
{
    if (width < 0 || width > kMaxHeadingSize)
        return 1;
    m_GI->m_sideHdgWidth = width;
    ScaleHeadingSizes(m_GI->m_sideHdgWidths, width);
    AdjustComponentSizes();
    return 0;
}

// ---------------------------------------------------------------------------
// Locked columns and rows

int CVekCtrl::LockColumns(int count)
{
    CVekGridInfo* gi = m_GI;
    if (count < 0 || count > gi->m_numberCols)
        return 1;
    if (count == gi->m_numLockCols)
        return 0;
    gi->m_numLockCols = count;
    gi->m_lockColWidth = SizeOfFirst(count, [this](int c) { return ColWidthOf(c); });
    gi->m_leftCol = gi->m_lastLeftCol = count;
    CalcMaxLeftCol();
    return 0;
}

int CVekCtrl::LockRows(long count)
{
    CVekGridInfo* gi = m_GI;
    if (count < 0 || count > gi->m_numberRows)
        return 1;
    if (count == gi->m_numLockRows)
        return 0;
    gi->m_numLockRows = count;
    gi->m_lockRowHeight = SizeOfFirst(count, [this](long r) { return RowHeightOf(r); });
    gi->m_topRow = gi->m_lastTopRow = count;
    CalcMaxTopRow();
    return 0;
}

// With no locked columns (rows) the cached size is left alone.
void CVekCtrl::CalcLockColWidth()
{
    if (m_GI->m_numLockCols > 0)
        m_GI->m_lockColWidth = SizeOfFirst(m_GI->m_numLockCols, [this](int c) { return ColWidthOf(c); });
}

void CVekCtrl::CalcLockRowHeight()
{
    if (m_GI->m_numLockRows > 0)
        m_GI->m_lockRowHeight = SizeOfFirst(m_GI->m_numLockRows, [this](long r) { return RowHeightOf(r); });
}

// ---------------------------------------------------------------------------
// Moving a column

int CVekCtrl::MoveColPosition(int fromCol, int toCol, BOOL insertBefore)
{
    CVekGridInfo* gi = m_GI;
    if (fromCol < 0 || fromCol >= gi->m_numberCols)
        return 1;
    const long before = static_cast<long>(toCol) + (insertBefore ? 0 : 1);
    if (before < 0 || before > gi->m_numberCols)
        return 1;
    if (before == fromCol || before == fromCol + 1)
        return 0;
    const int target = fromCol < before ? static_cast<int>(before) - 1 : static_cast<int>(before);
    auto first = gi->m_colInfo.begin();
    if (fromCol < target)
        std::rotate(first + fromCol, first + fromCol + 1, first + target + 1);
    else
        std::rotate(first + target, first + fromCol, first + fromCol + 1);
    CalcLockColWidth();
    CalcMaxLeftCol();
    return 0;
}
