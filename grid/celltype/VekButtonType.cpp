/*
 * Turns a cell into a push button by translating mouse and keyboard input into notifications and
 * drawing the held press. A press records its cell and rectangle, mouse moves update the pressed
 * flag through TrackButtonPress, and a release becomes a click only while that flag is set for the
 * same cell. The object remembers one press at a time, so IsPressed compares the cell as well as
 * the flag.
 */
#include "grid/celltype/VekButtonType.h"

#include "grid/celltype/VekButtonParts.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/VirtualKeys.h"
#include "platform/gdi/CDC.h"

CVekButtonType::CVekButtonType()
{
    m_canOverlap = FALSE;
}

bool CVekButtonType::IsPressed(int col, long row) const
{
    return m_btnDown && col == m_downCol && row == m_downRow;
}

BOOL CVekButtonType::OnLClicked(int col, long row, int updn, RECT* rect, POINT* /*point*/)
{
    if (updn) {
        OnCellTypeNotify(m_ID, col, row, CTN_BUTTON_DOWN, 0);
        m_btnDown = TRUE;
        m_downCol = col;
        m_downRow = row;
        if (rect)
            m_btnRect = *rect;
    } else {
        OnCellTypeNotify(m_ID, col, row, CTN_BUTTON_UP, 0);
        // Tested after CTN_BUTTON_UP is reported, so an OnKillFocus during that call cancels the
        // click. Pressing on column 2, row 5, dragging off and releasing gives down and up, but no
        // click.
        const bool click = IsPressed(col, row);
        // Cleared before the click is reported: the application may open a modal box.
        m_btnDown = FALSE;
        if (click)
            OnCellTypeNotify(m_ID, col, row, CTN_BUTTON_CLICK, 0);
    }
    if (m_ctrl)
        m_ctrl->RedrawCell(col, row);
    return TRUE;
}

BOOL CVekButtonType::OnDClicked(int col, long row, RECT* rect, POINT* point)
{
    return OnLClicked(col, row, 1, rect, point);
}

BOOL CVekButtonType::OnKeyDown(int col, long row, UINT* vcKey)
{
    if (!vcKey || *vcKey != VK_RETURN)
        return FALSE;
    OnCellTypeNotify(m_ID, col, row, CTN_BUTTON_CLICK, 0);
    return TRUE;
}

BOOL CVekButtonType::OnMouseMove(int /*col*/, long /*row*/, POINT* point, UINT nFlags)
{
    // Passes the cell of the press, not the one under the pointer; while m_downCol is still -1
    // nothing is tracked.
    return TrackButtonPress(m_ctrl, {&m_btnDown, m_downCol, m_downRow, &m_btnRect}, point, nFlags);
}

void CVekButtonType::OnKillFocus(int /*col*/, long /*row*/, CVekCell* /*cell*/)
{
    m_btnDown = FALSE;
}

void CVekButtonType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    const bool pressed = IsPressed(col, row);
    // A held press outranks the selected and current states.
    const int state = pressed ? ThemeStatePressed : CVekThemes::GetThemeState(selected > 0, current > 0);
    if (m_useThemes &&
        CVekThemes::DrawThemePart(nullptr, dc->GetSafeHdc(), ThemePushButton, state, rect, nullptr)) {
        // The themed face is the caption's background.
        cell->SetThemePart(ThemePushButton);
        DrawText(dc, rect, 0, col, row, cell, selected, current);
    } else {
        // Also reached with themes on when DrawThemePart returns false.
        cell->SetBorder(pressed ? BORDER_RECESSED : BORDER_RAISED);
        RECT inner = *rect;
        DrawBorder(dc, rect, &inner, cell);
        DrawText(dc, &inner, 0, col, row, cell, selected, current);
    }
    const long ex = cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
    if ((ex & BUTTON_NOFOCUSRECT) && current && m_ctrl)
        m_ctrl->SuppressFocusRectOnce();
}
