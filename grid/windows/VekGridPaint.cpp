// CVekGrid: painting the cell area. The paint message turns the update area into
// draw hints; PaintCells is the one paint loop every path uses: locked rows and
// columns first, then the scrolled ones, each hinted visible cell handed to its
// cell type, then the empty area, the off-screen buffer and the focus rectangle.
#include <vector>

#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/themes/VekThemes.h"
#include "grid/windows/VekBufferDC.h"
#include "grid/windows/VekGrid.h"
#include "grid/windows/VekSheetSizes.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CPaintDC.h"

// What one pass learns on its way: where the rows end, where the empty strips
// start and where the current cell is.
struct CVekGrid::PaintPass {
    int rowRight = 0;      // right edge of the last row's last cell
    int lastBottom = 0;    // bottom of the last painted row
    int rightStrip = -1;   // x where the empty area on the right starts
    int bottomStrip = -1;  // y where the empty area below starts
    CRect focus{-1, -1, -1, -1};
    bool focusFound = false;
    CVekCell cell;         // the record every cell of the pass is read into
};

namespace {
// Locked rows (columns) first, then the scrolled ones: the index after the last
// locked one is the first scrolled one.
template <class Index>
Index InLayoutOrder(Index i, Index locked, Index first)
{
    return i == locked && first > i ? first : i;
}

bool IsCurrentOf(const CVekGridInfo* gi, int col, long row)
{
    return row == gi->m_currentRow && (col == gi->m_currentCol || gi->m_highlightRowFlag);
}

// Makes a used record read like a new one: nothing set, themes on, no memory block.
void ResetRecord(CVekCell& cell)
{
    cell.ClearAll();
    cell.SetUseThemes(true);
    cell.SetExtraMem(nullptr, 0);
    cell.SetPropertyFlags(CELLPROP_DEFAULTMASK);
}

}  // namespace

// ---------------------------------------------------------------------------
// Paint message

void CVekGrid::OnPaint()
{
    if (!m_GI || !m_ctrl || !m_GI->m_paintEnabled)
        return;
    HintUpdateArea();
    CClientDC dc(this);
    ValidateRect(nullptr);
    CVekBufferDC buffer(m_bitmap, m_doubleBufferMode);
    PaintCells(&dc, buffer.get());
    m_drawHint.ClearHints();
}

void CVekGrid::HintAll()
{
    m_drawHint.AddHint(0, 0, m_GI->m_numberCols, m_GI->m_numberRows);
}

// The cells under the update rectangle, and the current cell (row) unless the
// update area is exactly that cell.
void CVekGrid::HintUpdateArea()
{
    CRect update;
    GetUpdateRect(&update);
    const CVekGridInfo* gi = m_GI;
    if (update.left == 0 && update.top == 0 && update.right == 0 && update.bottom == 0) {
        HintAll();
        return;
    }
    int startCol = 0, endCol = gi->m_numberCols;
    long startRow = 0, endRow = gi->m_numberRows;
    int col = 0;
    long row = 0;
    if (m_ctrl->GetCellFromPoint(update.left, update.top, &col, &row) == 0) {
        startCol = col;
        startRow = row;
    }
    if (m_ctrl->GetCellFromPoint(update.right - 1, update.bottom - 1, &col, &row) == 0) {
        endCol = col;
        endRow = row;
    }
    CVekCell cell;
    BOOL origin = FALSE;
    int spanCol = 0;
    long spanRow = 0;
    if (m_ctrl->GetCell(endCol, endRow, &cell) == 0 && cell.IsPropertySet(CELLPROP_JOIN) &&
        cell.GetJoinInfo(&origin, &spanCol, &spanRow) == 0) {
        endCol += spanCol;
        endRow += spanRow;
    }
    m_drawHint.AddHint(startCol, startRow, endCol, endRow);
    const bool onlyCurrent = gi->m_currentCol >= endCol && gi->m_currentCol <= startCol &&
                             gi->m_currentRow >= endRow && gi->m_currentRow <= startRow;
    if (onlyCurrent)
        return;
    if (gi->m_highlightRowFlag)
        m_drawHint.AddHint(0, gi->m_currentRow, gi->m_numberCols, gi->m_currentRow);
    else
        m_drawHint.AddHint(gi->m_currentCol, gi->m_currentRow);
}

void CVekGrid::PaintHintedNow(RECT* clip)
{
    if (!GetSafeHwnd() || !m_GI || !m_GI->m_paintEnabled)
        return;
    // Pending paint elsewhere is painted with it by the paint message.
    if (GetUpdateRect(nullptr)) {
        InvalidateRect(clip, FALSE);
        UpdateWindow();
        return;
    }
    InvalidateRect(clip, FALSE);
    CPaintDC dc(this);
    CVekBufferDC buffer(m_bitmap, m_doubleBufferMode);
    PaintCells(&dc, buffer.get());
}

BOOL CVekGrid::OnEraseBkgnd(CDC*)
{
    // Every pixel is painted by the cells or the empty-area fill.
    return CVekThemes::ThemesActive() ? TRUE : FALSE;
}

LRESULT CVekGrid::OnThemeChanged()
{
    CVekThemes::ReleaseThemes();
    return 0;
}

void CVekGrid::OnSize(UINT type, int cx, int cy)
{
    CVekChildWnd::OnSize(type, cx, cy);
    if (m_doubleBufferMode != 0)
        SetDoubleBufferMode(m_doubleBufferMode);
}

// ---------------------------------------------------------------------------
// The paint loop

// Pixels that still show another view position are stale everywhere.
void CVekGrid::SyncShownView()
{
    if (m_shownLeftCol != m_GI->m_leftCol || m_shownTopRow != m_GI->m_topRow)
        HintAll();
    m_shownLeftCol = m_GI->m_leftCol;
    m_shownTopRow = m_GI->m_topRow;
}

void CVekGrid::PaintCells(CDC* dc, CDC* bufferDC)
{
    if (!dc || !m_GI || !m_ctrl)
        return;
    CVekGridInfo* gi = m_GI;
    CDC* draw = bufferDC ? bufferDC : dc;
    SyncShownView();
    const CVekSelectedObject<CFont> windowFont(dc, gi->m_defFont);
    const CVekSelectedObject<CFont> bufferFont(bufferDC, gi->m_defFont);
    m_ctrl->OnScreenDCSetup(dc, bufferDC, VEK_SECTION_GRID);
    gi = m_GI;

    gi->m_rightCol = gi->m_numberCols;
    gi->m_bottomRow = gi->m_numberRows;
    PaintPass pass;
    int top = 0;
    for (long r = 0; (r = InLayoutOrder(r, gi->m_numLockRows, gi->m_topRow)) < gi->m_numberRows; ++r) {
        const int height = VekRowHeightIn(gi, r);
        if (height <= 0)
            continue;  // hidden row
        const int bottom = top + height;
        PaintRow(draw, r, top, bottom, pass);
        if (pass.rowRight < gi->m_gridWidth && gi->m_rightCol == gi->m_numberCols)
            pass.rightStrip = pass.rowRight;
        top = bottom;
        pass.lastBottom = bottom;
        if (bottom > gi->m_gridHeight) {
            gi->m_bottomRow = r;
            break;
        }
        if (r == gi->m_numberRows - 1) {
            // The data source or the application may append rows here.
            const long before = gi->m_numberRows;
            long next = r + 1;
            m_ctrl->ValidateNewRow(&next);
            gi = m_GI;
            if (gi->m_numberRows > before)
                m_drawHint.AddHint(0, r + 1, gi->m_numberCols - 1, r + 1);
        }
    }
    m_drawHint.ClearHints();
    if (pass.lastBottom < gi->m_gridHeight && gi->m_bottomRow == gi->m_numberRows)
        pass.bottomStrip = pass.lastBottom;
    FillEmptyArea(draw, pass);
    if (bufferDC)
        dc->BitBlt(0, 0, gi->m_gridWidth, gi->m_gridHeight, bufferDC, 0, 0, SRCCOPY);
    DrawFocus(dc, pass);
    m_skipFocusRect = 0;
}

void CVekGrid::PaintRow(CDC* draw, long row, int top, int bottom, PaintPass& pass)
{
    const CVekGridInfo* gi = m_GI;
    int left = 0;
    for (int c = 0; (c = InLayoutOrder(c, gi->m_numLockCols, gi->m_leftCol)) < gi->m_numberCols; ++c) {
        const int width = VekColWidthIn(gi, c);
        if (width <= 0)
            continue;  // hidden column
        CRect cellRect(left, top, left + width, bottom);
        CRect drawn = cellRect;
        if (m_drawHint.IsInvalid(c, row))
            drawn = PaintCell(draw, c, row, cellRect, pass);
        if (IsCurrentOf(gi, c, row)) {
            pass.focus = drawn;
            pass.focusFound = true;
        }
        left += width;
        if (left > gi->m_gridWidth) {
            m_GI->m_rightCol = c;
            break;
        }
    }
    pass.rowRight = left;
}

// Draws one cell through its type; a joined range is drawn once, through its
// origin, with the range's rectangle. Returns the rectangle drawn.
CRect CVekGrid::PaintCell(CDC* draw, int col, long row, const CRect& cellRect, PaintPass& pass)
{
    CRect rect = cellRect;
    // One record serves the whole pass: no record is made and destroyed per cell.
    CVekCell& cell = pass.cell;
    ResetRecord(cell);
    m_ctrl->GetCellIndirect(col, row, &cell);
    if (cell.IsPropertySet(CELLPROP_JOIN)) {
        m_ctrl->GetCellRect(&col, &row, &rect);
        m_ctrl->GetJoinStartCell(&col, &row, &cell);
        if (m_drawHint.IsJoinDrawn(col, row))
            return rect;
        m_drawHint.SetJoinDrawn(col, row);
    }
    const int index = cell.IsPropertySet(CELLPROP_CELLTYPE) ? static_cast<int>(cell.GetCellType()) : -1;
    CVekCellType* type = m_ctrl->GetCellType(index);
    const CVekSavedDC saved(draw);
    CRect drawRect = rect;
    const CVekGridInfo* gi = m_GI;
    int block = 0;
    if (IsCurrentOf(gi, col, row))
        type->OnDraw(draw, &drawRect, col, row, &cell, 0, 1);
    else if (gi->m_multiSelect && gi->m_multiSelect->IsSelected(col, row, &block))
        type->OnDraw(draw, &drawRect, col, row, &cell, block + 1, 0);
    else
        type->OnDraw(draw, &drawRect, col, row, &cell, 0, 0);
    DrawLockLines(draw, col, row, rect);
    return rect;
}

// Black lines between the locked part and the scrolled part.
void CVekGrid::DrawLockLines(CDC* draw, int col, long row, const RECT& rect)
{
    const CVekGridInfo* gi = m_GI;
    if (gi->m_numLockCols <= 0 && gi->m_numLockRows <= 0)
        return;
    draw->SelectStockObject(BLACK_PEN);
    auto vertical = [draw, &rect](int x) {
        draw->MoveTo(x, rect.top);
        draw->LineTo(x, rect.bottom + 1);
    };
    auto horizontal = [draw, &rect](int y) {
        draw->MoveTo(rect.left, y);
        draw->LineTo(rect.right + 1, y);
    };
    if (gi->m_numLockCols > 0) {
        if (col == gi->m_leftCol)
            vertical(rect.left - 1);
        if (col == gi->m_numLockCols - 1)
            vertical(rect.right - 1);
    }
    if (gi->m_numLockRows > 0) {
        if (row == gi->m_topRow)
            horizontal(rect.top - 1);
        if (row == gi->m_numLockRows - 1)
            horizontal(rect.bottom - 1);
    }
}

void CVekGrid::FillEmptyArea(CDC* draw, const PaintPass& pass)
{
    if (pass.rightStrip < 0 && pass.bottomStrip < 0)
        return;
    CRect client;
    GetClientRect(&client);
    CBrush brush;
    if (!brush.CreateSolidBrush(m_ctrl->OnGetDefBackColor(VEK_SECTION_GRID)))
        return;
    if (pass.rightStrip >= 0) {
        const CRect strip(pass.rightStrip, 0, client.right, client.bottom);
        draw->FillRect(&strip, &brush);
    }
    if (pass.bottomStrip >= 0) {
        const CRect strip(0, pass.bottomStrip, client.right, client.bottom);
        draw->FillRect(&strip, &brush);
    }
}

// Only with the focus, no edit in progress and the current cell in the pass.
void CVekGrid::DrawFocus(CDC* dc, const PaintPass& pass)
{
    if (m_skipFocusRect || !m_hasFocus || m_ctrl->m_editInProgress || !pass.focusFound)
        return;
    const CVekGridInfo* gi = m_GI;
    CRect rect = pass.focus;
    if (gi->m_highlightRowFlag) {
        rect.left = 0;
        if (pass.rowRight < gi->m_gridWidth) {
            rect.right = pass.rowRight;
        } else if (gi->m_extendFocusRow) {
            rect.right = gi->m_gridWidth;
        } else {
            int sum = 0;
            for (int c = gi->m_leftCol; c < gi->m_numberCols; ++c)
                sum += VekColWidthIn(gi, c);
            rect.right = sum;
        }
    }
    m_ctrl->OnDrawFocusRect(dc, &rect);
}
