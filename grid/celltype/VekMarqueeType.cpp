// CVekMarqueeType: the ticker's timer, its tick over the visible cells and its
// drawing at the cell's offset.
#include "grid/celltype/VekMarqueeType.h"

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CDC.h"
#include "platform/window/MessageApi.h"

namespace {

constexpr int kHighlightCurrent = 0x2;  // current-cell mode bit: current cell in highlight colours

// The byte length of text shown by a marquee: at most kMaxShownBytes, cut before
// a UTF-8 continuation byte so no character is split.
int ShownLength(const char* text, int length, int limit)
{
    if (!text || length <= 0)
        return 0;
    if (length <= limit)
        return length;
    int n = limit;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

}  // namespace

void MarqueeTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    auto* ctrl = dynamic_cast<CVekCtrl*>(CWnd::FromHandle(hwnd));
    if (!ctrl)
        return;
    auto* type = dynamic_cast<CVekMarqueeType*>(ctrl->GetCellType(static_cast<int>(id)));
    if (type)
        type->AdvanceVisibleCells();
}

CVekMarqueeType::CVekMarqueeType()
{
    m_canOverlap = FALSE;
}

CVekMarqueeType::~CVekMarqueeType()
{
    if (m_timerID != 0)
        ::KillTimer(m_timerWnd, m_timerID);
}

const char* CVekMarqueeType::GetName() { return "Marquee Text"; }

const UUID* CVekMarqueeType::GetUUID()
{
    static const UUID id{0x5a0e1c14, 0x2b7f, 0x4e09, {0x8c, 0x33, 0x61, 0x0d, 0xf2, 0x47, 0x9a, 0x14}};
    return &id;
}

void CVekMarqueeType::StartTimer()
{
    if (m_timerID != 0)
        ::KillTimer(m_timerWnd, m_timerID);
    m_timerID = 0;
    m_timerWnd = m_ctrl ? m_ctrl->GetSafeHwnd() : nullptr;
    // A type outside a registry has no index to name its timer by.
    if (!m_timerWnd || m_ID <= 0)
        return;
    m_timerID = static_cast<UINT>(::SetTimer(m_timerWnd, static_cast<UINT_PTR>(m_ID), static_cast<UINT>(m_interval),
                                             MarqueeTimerProc));
}

CVekMarqueeType::CellKey CVekMarqueeType::KeyOf(int col, long row) const
{
    return CellKey{m_ctrl ? m_ctrl->GetSheetNumber() : 0, col, row};
}

int CVekMarqueeType::GetScrollOffset(int col, long row) const
{
    const auto it = m_offsets.find(KeyOf(col, row));
    return it == m_offsets.end() ? 0 : it->second;
}

void CVekMarqueeType::SetScrollOffset(int col, long row, int offset)
{
    m_offsets[KeyOf(col, row)] = offset < 0 ? 0 : offset;
}

void CVekMarqueeType::AdvanceVisibleCells()
{
    if (!m_ctrl || !m_ctrl->m_grid || !m_ctrl->m_GI)
        return;
    // The view's edges are read afresh for each row: a repaint may change them.
    for (long row = m_ctrl->GetTopRow(); row <= m_ctrl->GetBottomRow(); ++row) {
        for (int col = m_ctrl->GetLeftCol(); col <= m_ctrl->GetRightCol(); ++col)
            AdvanceCell(col, row);
    }
}

// Moves one stored cell of this type on and repaints it; false for any other cell.
bool CVekMarqueeType::AdvanceCell(int col, long row)
{
    CVekCell cell;
    if (m_ctrl->GetCell(col, row, &cell) != 0 || !cell.IsPropertySet(CELLPROP_CELLTYPE) ||
        cell.GetCellType() != m_ID)
        return false;
    RECT rect{};
    // A hidden row or column shows nothing, so nothing moves there.
    if (m_ctrl->GetCellRect(col, row, &rect) != 0 || rect.right <= rect.left || rect.bottom <= rect.top)
        return false;
    SetScrollOffset(col, row, GetScrollOffset(col, row) + 1);
    m_ctrl->m_grid->m_drawHint.AddHint(col, row);
    if (col != m_ctrl->GetCurrentCol() || row != m_ctrl->GetCurrentRow())
        m_ctrl->SuppressFocusRectOnce();
    m_ctrl->m_grid->PaintHintedNow(&rect);
    return true;
}

void CVekMarqueeType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    // The timer lives on the control's window; a new window needs a new timer.
    if (m_timerID == 0 || (m_ctrl && m_timerWnd != m_ctrl->GetSafeHwnd()))
        StartTimer();
    DrawBorder(dc, rect, rect, cell);
    const int width = rect->right > rect->left ? rect->right - rect->left : 0;
    const CVekSelectedObject<CFont> font(dc, cell->IsPropertySet(CELLPROP_FONT) ? cell->GetFont() : nullptr);

    const char* text = cell->GetText();
    const int length = ShownLength(text, cell->GetTextLength(), kMaxShownBytes);
    SIZE size{0, 0};
    if (length > 0)
        dc->GetTextExtentPoint32(text, length, &size);
    else
        dc->GetTextExtentPoint32("", 0, &size);

    int offset = GetScrollOffset(col, row);
    if (offset >= size.cx + width) {
        offset = 0;  // the text has left the cell: enter again at the right edge
        SetScrollOffset(col, row, 0);
    }

    const int mode = DrawSettingsOf(m_ctrl).currentCellMode;
    if (selected != 0 || (current != 0 && (mode & kHighlightCurrent))) {
        dc->SetTextColor(cell->GetHTextColor());
        DrawBackground(dc, rect, cell->GetHBackColor(), row, col, cell, current > 0, selected > 0);
    } else {
        dc->SetTextColor(cell->GetTextColor());
        DrawBackground(dc, rect, cell->GetBackColor(), row, col, cell, current > 0, 0);
    }

    const short align = cell->IsPropertySet(CELLPROP_ALIGNMENT) ? cell->GetAlignment() : 0;
    int y = rect->top + 1;
    if (align & ALIGN_VCENTER)
        y = rect->top + (rect->bottom - rect->top - size.cy) / 2;
    else if (align & ALIGN_BOTTOM)
        y = rect->bottom - size.cy - 1;
    if (length > 0) {
        dc->SetBkMode(TRANSPARENT);
        dc->ExtTextOut(rect->left + width - offset, y, ETO_CLIPPED, rect, text, static_cast<UINT>(length));
        dc->SetBkMode(OPAQUE);
    }
}
