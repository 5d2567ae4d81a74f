// CVekGrid: the repaint after a move. The pixels that still hold valid cells are
// scrolled (in the window, or in the off-screen buffer), and only the strip that
// scrolled into view and the previous and new current cell are painted. A covered
// window, a scroll of more than a page, scroll hints, or a scroll in both
// directions past locked cells repaint everything instead.
#include <cstdlib>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekBufferDC.h"
#include "grid/windows/VekGrid.h"
#include "grid/windows/VekSheetSizes.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CClientDC.h"

namespace {
// Sum of sizes from `from` up to (not including) `to`, negative when to < from.
template <class Index, class SizeOf>
long Distance(Index from, Index to, SizeOf sizeOf)
{
    long sum = 0;
    for (Index i = from < to ? from : to; i < (from < to ? to : from); ++i)
        sum += sizeOf(i);
    return from <= to ? sum : -sum;
}

// True when another visible window overlaps part of rect.
bool PartlyCovers(CWnd* other, const CWnd* self, const CRect& rect)
{
    if (!other || other == self || !other->IsWindowVisible())
        return false;
    CRect theirs;
    other->GetWindowRect(&theirs);
    CRect overlap;
    return overlap.IntersectRect(&rect, &theirs) && overlap != rect;
}
}  // namespace

void CVekGrid::HintCurrentCells()
{
    const CVekGridInfo* gi = m_GI;
    if (gi->m_highlightRowFlag) {
        m_drawHint.AddHint(0, gi->m_lastRow, gi->m_numberCols, gi->m_lastRow);
        m_drawHint.AddHint(0, gi->m_currentRow, gi->m_numberCols, gi->m_currentRow);
    } else {
        m_drawHint.AddHint(gi->m_lastCol, gi->m_lastRow);
        m_drawHint.AddHint(gi->m_currentCol, gi->m_currentRow);
    }
}

void CVekGrid::FullRepaint()
{
    Invalidate(TRUE);
    UpdateWindow();
}

// Something above this window in z-order, or the active window, hides part of it,
// or part of it lies off the screen: scrolled pixels would not be valid there.
bool CVekGrid::IsCovered()
{
    CRect rect;
    GetWindowRect(&rect);
    for (CWnd* above = GetWindow(GW_HWNDPREV); above; above = above->GetWindow(GW_HWNDPREV)) {
        CRect theirs;
        CRect overlap;
        if (!above->IsWindowVisible())
            continue;
        above->GetWindowRect(&theirs);
        if (overlap.IntersectRect(&rect, &theirs))
            return true;
    }
    return PartlyCovers(CWnd::GetActiveWindow(), this, rect) || PartlyCovers(CWnd::GetDesktopWindow(), this, rect);
}

// The pixel distance the view moved since the pixels were painted.
int CVekGrid::ScrollDeltaX()
{
    const CVekGridInfo* gi = m_GI;
    return static_cast<int>(Distance<int>(m_shownLeftCol, gi->m_leftCol, [gi](int c) { return VekColWidthIn(gi, c); }));
}

int CVekGrid::ScrollDeltaY()
{
    const CVekGridInfo* gi = m_GI;
    return static_cast<int>(
        Distance<long>(m_shownTopRow, gi->m_topRow, [gi](long r) { return VekRowHeightIn(gi, r); }));
}

void CVekGrid::Moved()
{
    if (!GetSafeHwnd() || !m_GI || !m_ctrl || !m_GI->m_paintEnabled)
        return;
    CVekGridInfo* gi = m_GI;
    if (GetUpdateRect(nullptr)) {
        // The paint message paints the pending area (everything when the view
        // moved); the cells the current-cell move changed go with it.
        HintCurrentCells();
        UpdateWindow();
        return;
    }
    if (gi->m_enableVScrollHints || gi->m_enableHScrollHints || m_shownLeftCol < 0 || m_shownTopRow < 0 ||
        IsCovered()) {
        FullRepaint();
        return;
    }
    int dx = ScrollDeltaX();
    int dy = ScrollDeltaY();
    bool all = false;
    const bool locked = gi->m_numLockCols > 0 || gi->m_numLockRows > 0;
    if (std::abs(dx) > gi->m_gridWidth || (dx != 0 && dy != 0 && locked)) {
        HintAll();
        dx = 0;
        all = true;
    }
    if (std::abs(dy) > gi->m_gridHeight || (all && gi->m_topRow != m_shownTopRow)) {
        HintAll();
        dy = 0;
    }
    CClientDC dc(this);
    CVekBufferDC buffer(m_bitmap, m_doubleBufferMode);
    CDC* bufferDC = buffer.get();
    if (dx != 0 || dy != 0)
        ScrollPixels(bufferDC, dx, dy);
    m_shownLeftCol = gi->m_leftCol;
    m_shownTopRow = gi->m_topRow;
    HintCurrentCells();
    PaintCells(&dc, bufferDC);
    // What the scroll uncovered was painted just now.
    ValidateRect(nullptr);
}

// Moves the pixels of the scrolled part by (-dx, -dy) and hints the strip that
// came into view.
void CVekGrid::ScrollPixels(CDC* bufferDC, int dx, int dy)
{
    const CVekGridInfo* gi = m_GI;
    CRect area;
    GetClientRect(&area);
    if (dx == 0)
        area.top += gi->m_lockRowHeight;
    if (dy == 0)
        area.left += gi->m_lockColWidth;
    if (bufferDC) {
        CRect target = area;
        target.OffsetRect(-dx, -dy);
        target.IntersectRect(&target, &area);
        bufferDC->BitBlt(target.left, target.top, target.Width(), target.Height(), bufferDC, target.left + dx,
                         target.top + dy, SRCCOPY);
    } else {
        ScrollWindow(-dx, -dy, &area, &area);
    }
    if (dx > 0)
        m_drawHint.AddHint(gi->m_rightCol, 0, gi->m_numberCols, gi->m_numberRows);
    else if (dx < 0)
        m_drawHint.AddHint(0, 0, m_shownLeftCol, gi->m_numberRows);
    if (dy > 0)
        m_drawHint.AddHint(0, gi->m_bottomRow, gi->m_numberCols, gi->m_numberRows);
    else if (dy < 0)
        m_drawHint.AddHint(0, 0, gi->m_numberCols, m_shownTopRow);
}
