// CVekNoteType: the note cell's drawing with its corner mark, opening the note on
// hover and closing it on the hide timer, a move of the current cell or a scroll.
#include "grid/celltype/VekNoteType.h"

#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

bool Outside(const POINT& p, const RECT& r)
{
    return p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom;
}

// The note's cell left the place it had when the note opened (the view scrolled,
// a size changed) or its cell area is gone.
bool CellMoved(const CVekNoteTypeEWnd& note)
{
    auto* area = dynamic_cast<CVekChildWnd*>(CWnd::FromHandle(note.m_cellArea));
    if (!area || !area->m_ctrl)
        return true;
    RECT now{};
    if (area->m_ctrl->GetCellRect(note.m_col, note.m_row, &now) != 0)
        return true;
    CRect screen(now);
    area->ClientToScreen(&screen);
    return screen != note.m_cellRect;
}

}  // namespace

void NoteTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    auto* note = dynamic_cast<CVekNoteTypeEWnd*>(CWnd::FromHandle(hwnd));
    POINT pointer{};
    GetCursorPos(&pointer);
    if (note && !Outside(pointer, note->m_cellRect) && !CellMoved(*note))
        return;
    ::ShowWindow(hwnd, SW_HIDE);
    ::KillTimer(hwnd, id);
}

CVekNoteType::CVekNoteType()
{
    m_canOverlap = FALSE;
}

CVekNoteType::~CVekNoteType()
{
    StopTimer();
    if (m_noteWnd.GetSafeHwnd())
        m_noteWnd.DestroyWindow();
}

const char* CVekNoteType::GetName() { return "Note"; }

const UUID* CVekNoteType::GetUUID()
{
    static const UUID id{0x5a0e1c15, 0x44c2, 0x4b81, {0xa7, 0x1e, 0x3c, 0x90, 0x5b, 0x2d, 0x66, 0x15}};
    return &id;
}

void CVekNoteType::StopTimer()
{
    if (m_timerID != 0 && m_noteWnd.GetSafeHwnd())
        m_noteWnd.KillTimer(m_timerID);
    m_timerID = 0;
}

void CVekNoteType::CreateNoteWindow()
{
    m_wndCreated = TRUE;
    if (m_ctrl && m_ctrl->m_grid && m_ctrl->m_grid->GetSafeHwnd())
        m_noteWnd.CreateNote(m_ctrl->m_grid);
}

void CVekNoteType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    if (!m_wndCreated)
        CreateNoteWindow();
    DrawBorder(dc, rect, rect, cell);
    DrawText(dc, rect, 0, col, row, cell, selected, current);
    const char* note = cell->IsPropertySet(CELLPROP_LABEL) ? cell->GetLabelText() : nullptr;
    if (note && *note)
        DrawCornerMark(dc, *rect);
}

// A red right-angled triangle filling the cell's top-right corner.
void CVekNoteType::DrawCornerMark(CDC* dc, const RECT& rect)
{
    CBrush red(RGB(255, 0, 0));
    const CVekSelectedObject<CBrush> brush(dc, &red);
    dc->BeginPath();
    dc->MoveTo(rect.right, rect.top);
    dc->LineTo(rect.right, rect.top + kTriangle);
    dc->LineTo(rect.right - kTriangle, rect.top);
    dc->LineTo(rect.right, rect.top);
    dc->EndPath();
    dc->FillPath();
}

BOOL CVekNoteType::OnMouseMove(int col, long row, POINT* point, UINT)
{
    if (!m_ctrl || !point)
        return FALSE;
    RECT r{};
    if (m_ctrl->GetCellRect(col, row, &r) != 0)
        return FALSE;
    const bool inside = point->x > r.left && point->x < r.right && point->y > r.top && point->y < r.bottom;
    if (!inside) {
        StopTimer();
        if (m_noteWnd.GetSafeHwnd())
            m_noteWnd.ShowWindow(SW_HIDE);
        return FALSE;
    }
    if (!m_noteWnd.GetSafeHwnd())
        return FALSE;
    if (!m_noteWnd.IsWindowVisible())
        OpenNote(col, row, CRect(r));
    else if (m_timerID == 0)
        m_noteWnd.ShowWindow(SW_HIDE);
    // An open note stays as it is, even over another note cell: the hide timer
    // closes it once the pointer has left its own cell.
    return FALSE;
}

// Right of the cell, raised so that its top is 15 pixels above the cell's unless
// the cell is that close to the top of the cell area.
void CVekNoteType::OpenNote(int col, long row, const CRect& cellRect)
{
    CRect placed;
    placed.left = cellRect.right + kGap;
    placed.right = placed.left + m_noteWidth;
    placed.top = cellRect.top > kRaise ? cellRect.top - kRaise : cellRect.top;
    placed.bottom = placed.top + m_noteHeight;
    CWnd* area = m_ctrl->m_grid;
    area->ClientToScreen(&placed);
    CVekCell cell;
    m_ctrl->GetCell(col, row, &cell);
    const char* note = cell.IsPropertySet(CELLPROP_LABEL) ? cell.GetLabelText() : nullptr;

    m_noteWnd.m_col = col;
    m_noteWnd.m_row = row;
    m_noteWnd.m_cellArea = area->GetSafeHwnd();
    m_noteWnd.m_cellRect = cellRect;
    area->ClientToScreen(&m_noteWnd.m_cellRect);
    m_noteWnd.ShowNote(placed, note);
    StopTimer();
    m_timerID = static_cast<UINT>(
        m_noteWnd.SetTimer(CVekNoteTypeEWnd::kTimerId, CVekNoteTypeEWnd::kTimerInterval, NoteTimerProc));
}

void CVekNoteType::OnKillFocus(int col, long row, CVekCell*)
{
    if (m_timerID == 0)
        return;
    StopTimer();
    if (m_noteWnd.GetSafeHwnd())
        m_noteWnd.ShowWindow(SW_HIDE);
    if (m_ctrl)
        m_ctrl->RedrawCell(col, row);
}

void CVekNoteType::OnScrolled(int, long, CVekCell*)
{
    if (!m_noteWnd.GetSafeHwnd() || !m_noteWnd.IsWindowVisible())
        return;
    StopTimer();
    m_noteWnd.ShowWindow(SW_HIDE);
    if (m_ctrl && m_ctrl->m_grid)
        m_ctrl->m_grid->Invalidate(TRUE);
}
