// CVekCtrl: automatic column widths — scaling columns to the cell area and sizing
// them to their widest cell.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "platform/gdi/CDC.h"

namespace {
constexpr int kMinWantedWidth = 3;
constexpr int kBestFitMargin = 2;
constexpr int kFallbackMaxWidth = 300;

// The control's window context for measuring, released on the way out; none
// while the control has no window.
class MeasuringDC {
public:
    explicit MeasuringDC(CWnd* wnd) : m_wnd(wnd), m_dc(wnd->GetSafeHwnd() ? wnd->GetDC() : nullptr) {}
    ~MeasuringDC()
    {
        if (m_dc)
            m_wnd->ReleaseDC(m_dc);
    }
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;
    CDC* Get() const { return m_dc; }

private:
    CWnd* m_wnd;
    CDC* m_dc;
};

// Width of the cell area's client rectangle; the layout's value while the cell
// area has no window.
int CellAreaWidth(CVekGrid* grid, const CVekGridInfo* gi)
{
    if (!grid->GetSafeHwnd())
        return std::max(gi->m_gridWidth, 0);
    CRect client;
    grid->GetClientRect(&client);
    return client.Width();
}
}  // namespace

int CVekCtrl::FitToWindow(int startCol, int endCol)
{
    if (startCol < 0 || endCol < startCol || endCol >= m_GI->m_numberCols)
        return 1;
    const BOOL paintEnabled = m_GI->m_paintEnabled;
    if (!paintEnabled) {
        m_GI->m_paintEnabled = TRUE;
        AdjustComponentSizes();
    }
    CVekGridInfo* gi = m_GI;
    int remaining = CellAreaWidth(m_grid, gi);
    long sum = 0;
    for (int col = startCol; col <= endCol; ++col)
        sum += ColWidthOf(col);
    const int count = endCol - startCol + 1;
    const double factor = sum > 0 ? static_cast<double>(remaining) / static_cast<double>(sum) : 0.0;
    const int share = remaining / count;  // columns of no width share the area equally
    for (int col = startCol; col < endCol && col < m_GI->m_numberCols; ++col) {
        const int width = sum > 0 ? static_cast<int>(ColWidthOf(col) * factor) : share;
        SetColWidth(col, width);
        remaining -= ColWidthOf(col);
    }
    SetColWidth(endCol, remaining);
    gi->m_paintEnabled = paintEnabled;
    RedrawAll();
    return 0;
}

int CVekCtrl::BestFit(int startCol, int endCol, int rowsToCheck, int flags)
{
    if (startCol < -m_GI->m_numberSideHdgCols)
        return 1;
    if (endCol >= m_GI->m_numberCols)
        return 2;
    if (endCol < startCol)
        return 3;
    std::vector<int> wanted(static_cast<size_t>(endCol - startCol + 1), kMinWantedWidth);
    {
        const MeasuringDC dc(this);
        long row = (flags & 1) ? -m_GI->m_numberTopHdgRows : 0;
        for (int checked = 0; checked < rowsToCheck; ++checked, ++row) {
            // Rows scrolled out above the view are not measured.
            if (row == m_GI->m_numLockRows && m_GI->m_topRow > row)
                row = m_GI->m_topRow;
            if (row >= m_GI->m_numberRows)
                break;
            for (int col = startCol; col <= endCol; ++col) {
                int& want = wanted[static_cast<size_t>(col - startCol)];
                want = std::max(want, MeasureCell(dc.Get(), col, row));
            }
        }
    }
    const int client = CellAreaWidth(m_grid, m_GI);
    const int maxWidth = client > 0 ? client - m_GI->m_vScrollWidth : kFallbackMaxWidth;
    int headingSum = 0;
    for (int col = startCol; col <= endCol; ++col) {
        const int want = wanted[static_cast<size_t>(col - startCol)];
        int width = want <= maxWidth ? want + kBestFitMargin : maxWidth;
        if (col < 0)
            headingSum += width;
        NotifyColSized(col, &width);
        SetColWidth(col, width);
    }
    if (headingSum > 0)
        SetSH_Width(headingSum);
    AdjustComponentSizes();
    return 0;
}

// The width the cell's type wants for (col, row); 0 for joined cells.
int CVekCtrl::MeasureCell(CDC* dc, int col, long row)
{
    CVekCell cell;
    GetCellIndirect(col, row, &cell);
    if (cell.IsPropertySet(CELLPROP_JOIN))
        return 0;
    int width = 0;
    if (col < 0)
        GetColWidth(col, &width);
    else
        width = ColWidthOf(col);
    const int height = row < 0 ? m_GI->m_topHdgHeights[static_cast<size_t>(-row - 1)] : RowHeightOf(row);
    SIZE size{width, height};
    const long type = cell.IsPropertySet(CELLPROP_CELLTYPE) ? cell.GetCellType() : 0;
    GetCellType(static_cast<int>(type))->GetBestSize(dc, &size, &cell);
    return size.cx;
}
