/*
 * Turns a cell's column and row into a point in the client area of the window that paints it, then
 * injects mouse input there or reads a pixel back. Clicks and pixel reads pass two tests first:
 * Rect must not be empty, and InView must accept the exact point, since Rect reports the full
 * rectangle of a partly visible cell. The click variants meet in ClickAt, which also runs the
 * message loop before it returns. Text and the editor calls ask the control itself and need
 * nothing in view.
 */
#include "testkit/GridCells.h"

#include "grid/control/VekCtrl.h"
#include "testkit/HeadlessScreen.h"

namespace zorvel::testkit {

namespace {

enum ClickKind { kLeft, kRight, kDouble };

} // namespace

CWnd* GridCells::CellArea() const { return m_grid.m_grid; }

CWnd* GridCells::WindowOf(int col, long row) const
{
    // The column is tested first, so the corner cell (-1, -1) belongs to the side heading.
    if (col < 0)
        return m_grid.m_sideHdg;
    if (row < 0)
        return m_grid.m_topHdg;
    return m_grid.m_grid;
}

CRect GridCells::Rect(int col, long row) const
{
    CWnd* wnd = WindowOf(col, row);
    RECT r{};
    if (!wnd || !wnd->IsWindowVisible() || m_grid.GetCellRect(col, row, &r) != 0)
        return CRect();
    CRect client;
    wnd->GetClientRect(&client);
    CRect shown;
    // The overlap decides only whether the cell counts as shown; the unclipped rectangle is
    // returned, so offsets are still measured from the cell's real edges.
    return shown.IntersectRect(&client, &r) ? CRect(r) : CRect();
}

// Needs a non-empty Rect for the cell beforehand, since that proves the window exists.
bool GridCells::InView(int col, long row, CPoint point) const
{
    CWnd* wnd = WindowOf(col, row);
    CRect client;
    wnd->GetClientRect(&client);
    return client.PtInRect(point) != FALSE;
}

CPoint GridCells::Point(int col, long row) const { return Rect(col, row).CenterPoint(); }

CPoint GridCells::Point(int col, long row, int dx, int dy) const
{
    const CRect r = Rect(col, row);
    // For a cell spanning 100 to 180 across, dx 5 gives 105 and dx -1 gives 179, the last pixel,
    // as right lies one past the cell.
    return CPoint(dx >= 0 ? r.left + dx : r.right + dx, dy >= 0 ? r.top + dy : r.bottom + dy);
}

COLORREF GridCells::Pixel(int col, long row, int dx, int dy) const
{
    if (Rect(col, row).IsRectEmpty())
        return CLR_INVALID;
    const CPoint p = Point(col, row, dx, dy);
    return InView(col, row, p) ? m_screen.PixelIn(WindowOf(col, row), p.x, p.y) : CLR_INVALID;
}

bool GridCells::ClickAt(int col, long row, int dx, int dy, bool centre, int kind)
{
    if (Rect(col, row).IsRectEmpty())
        return false;
    const CPoint p = centre ? Point(col, row) : Point(col, row, dx, dy);
    if (!InView(col, row, p))
        return false;
    CWnd* wnd = WindowOf(col, row);
    if (kind == kDouble)
        m_screen.DoubleClickClient(wnd, p);
    else
        m_screen.ClickClient(wnd, p, kind == kRight ? platform::input::Button::Right : platform::input::Button::Left);
    m_screen.RunUntilIdle();
    return true;
}

bool GridCells::Click(int col, long row) { return ClickAt(col, row, 0, 0, true, kLeft); }

bool GridCells::Click(int col, long row, int dx, int dy) { return ClickAt(col, row, dx, dy, false, kLeft); }

bool GridCells::RightClick(int col, long row) { return ClickAt(col, row, 0, 0, true, kRight); }

bool GridCells::DoubleClick(int col, long row) { return ClickAt(col, row, 0, 0, true, kDouble); }

bool GridCells::DoubleClick(int col, long row, int dx, int dy) { return ClickAt(col, row, dx, dy, false, kDouble); }

std::string GridCells::Text(int col, long row) const
{
    CVekCell cell;
    if (m_grid.GetCell(col, row, &cell) != 0)
        return std::string();
    const char* text = cell.GetText();
    return text ? text : "";
}

bool GridCells::Editing() const { return m_grid.m_editInProgress != 0 && m_grid.m_editCtrlActive; }

std::string GridCells::EditorText() const
{
    if (!Editing())
        return std::string();
    CString text;
    m_grid.m_editCtrlActive->GetWindowText(text);
    return text.str();
}

} // namespace zorvel::testkit
