// CVekHeading: resize edges. The mouse resting within 3 pixels of an edge arms
// sizing: a cell's far edge along the axis, or a band's edge across it. A hidden
// cell just past a cell edge is the one that edge resizes, so it can be pulled
// open again.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHeading.h"
#include "grid/windows/VekLayoutWalk.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr int kEdgeZone = 3;  // pixels either side of an edge

bool NearEdge(long pos, long edge)
{
    return edge - kEdgeZone < pos && pos < edge + kEdgeZone;
}
}  // namespace

void CVekHeading::CheckSizeZone(POINT* pt)
{
    if (!m_GI || m_GI->m_userSizingMode == 0)
        return;
    if (ArmEdgeAt(*pt))
        return;
    if (m_canSize) {
        m_canSize = 0;
        ::SetCursor(m_GI->m_arrowCursor);
    }
}

// The cell the edge at pos resizes, or -1; cellsBefore counts the cells in the
// layout down to it.
long CVekHeading::CellEdgeAt(int pos, long* cellsBefore) const
{
    const long locked = LockedCells();
    const long scrolled = FirstCell();
    long edge = 0;
    long count = 0;
    for (long c = VekFirstInLayout(locked, scrolled); c < CellCount(); c = VekNextInLayout(c, locked, scrolled)) {
        edge += CellSize(c);
        ++count;
        if (NearEdge(pos, edge)) {
            const long next = VekNextInLayout(c, locked, scrolled);
            if (next < CellCount() && CellSize(next) == 0) {
                *cellsBefore = count + 1;
                return next;
            }
            *cellsBefore = count;
            return c;
        }
        if (edge > CellsExtent())
            break;
    }
    return -1;
}

// The band index (0 is band -1) whose outer edge is at pos, counted from the
// heading's outer side, or -1.
int CVekHeading::BandEdgeAt(int pos) const
{
    int edge = BandsTotal();
    for (int i = 0; i < BandCount(); ++i) {
        if (NearEdge(pos, edge))
            return i;
        edge -= BandSize(-(i + 1));
    }
    return -1;
}

bool CVekHeading::ArmCellEdge(const POINT& pt)
{
    long cellsBefore = 0;
    const long hit = CellEdgeAt(Along(pt), &cellsBefore);
    if (hit < 0 || !MayResizeCell(hit))
        return false;
    m_canSize = 1;
    m_sizingBand = false;
    m_sizeIndex = hit;
    m_sizeOrigSize = CellSize(hit);
    m_sizeStartPos = Along(pt);
    CellEdgeArmed(cellsBefore);
    ::SetCursor(CellEdgeCursor());
    return true;
}

bool CVekHeading::ArmBandEdge(const POINT& pt)
{
    const int hit = BandEdgeAt(Across(pt));
    if (hit < 0 || !MayResizeBands())
        return false;
    m_canSize = 1;
    m_sizingBand = true;
    m_sizeIndex = hit;
    m_sizeOrigSize = BandSize(-(hit + 1));
    m_sizeStartPos = Across(pt);
    m_sizeOrigTotal = BandsTotal();
    ::SetCursor(BandEdgeCursor());
    return true;
}

HCURSOR CVekHeading::CellEdgeCursor() const
{
    return m_axis == Axis::Columns ? m_GI->m_WEResizeCursor : m_GI->m_NSResizeCursor;
}

HCURSOR CVekHeading::BandEdgeCursor() const
{
    return m_axis == Axis::Columns ? m_GI->m_NSResizeCursor : m_GI->m_WEResizeCursor;
}

BOOL CVekHeading::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!m_GI)
        return FALSE;
    if (m_canSize)
        ::SetCursor(m_sizingBand ? BandEdgeCursor() : CellEdgeCursor());
    else
        ::SetCursor(m_GI->m_arrowCursor);
    return TRUE;
}
