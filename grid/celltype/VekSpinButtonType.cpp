/*
 * Draws two stacked buttons at a cell's right edge and follows the mouse over them. A press in
 * OnLClicked records the cell, the half that was hit and its rectangle, then notifies and
 * repaints; OnMouseMove tests the pointer against that rectangle, and OnDraw shows a half pressed
 * in the recorded cell alone. One object holds one such record, so a new press overwrites the
 * last. Each half is drawn as a theme part if possible, otherwise as a plain face with a pixel
 * arrow on screen or a triangle on paper.
 */
#include "grid/celltype/VekSpinButtonType.h"

#include "grid/celltype/VekButtonParts.h"
#include "grid/celltype/VekPrintScale.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/Messages.h"
#include "platform/base/SysMetrics.h"
#include "platform/gdi/CDC.h"

namespace {
constexpr COLORREF kArrowInk = RGB(0, 0, 0);
// Below this inner height the arrows would not fit in their buttons.
constexpr int kMinArrowHeight = 10;

long StyleOf(CVekCell* cell)
{
    return cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
}

void Run(CDC* dc, int x, int y, int length)
{
    dc->FillSolidRect(x, y, length, 1, kArrowInk);
}

// A small pixel arrow, 5 wide and 3 high, centred in the half.
void DrawScreenArrow(CDC* dc, const RECT& half, int buttonWidth, bool up)
{
    // With a button width of 17 and a half starting at x 100, x0 is 106 and the tip falls on
    // column 108.
    const int x0 = half.left + (buttonWidth - 5) / 2;
    const int y = half.top + (half.bottom - half.top - 3) / 2;
    if (up) {
        Run(dc, x0 + 2, y, 1);
        Run(dc, x0 + 1, y + 1, 3);
        Run(dc, x0, y + 2, 5);
    } else {
        // One row lower than the upward arrow: in a half from y 0 to 10, y is 3, so up fills rows
        // 3 to 5 and down rows 4 to 6.
        Run(dc, x0, y + 1, 5);
        Run(dc, x0 + 1, y + 2, 3);
        Run(dc, x0 + 2, y + 3, 1);
    }
}

// On paper: a filled triangle around the centre of the half's inner rectangle.
void DrawPrintedArrow(CDC* dc, const RECT& inner, double scale, bool up)
{
    const int cx = (inner.left + inner.right) / 2;
    const int cy = (inner.top + inner.bottom) / 2;
    // Both sizes are cut to whole units: a scale of 6.25 gives d 6 and w 12, a triangle 24 wide
    // and 12 high.
    const int d = static_cast<int>(scale);
    const int w = static_cast<int>(2 * scale);
    const POINT upward[3] = {{cx, cy - d}, {cx - w, cy + d}, {cx + w, cy + d}};
    const POINT downward[3] = {{cx - w, cy - d}, {cx + w, cy - d}, {cx, cy + d}};
    const CVekSavedDC saved(dc);
    dc->SelectStockObject(BLACK_PEN);
    dc->SelectStockObject(BLACK_BRUSH);
    dc->Polygon(up ? upward : downward, 3);
}
}  // namespace

CVekSpinButtonType::CVekSpinButtonType() : m_btnWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    // The text is drawn beside the buttons only: it never reaches into a neighbour.
    m_canOverlap = FALSE;
    CreateButtonFace(m_facePen, m_faceBrush);
}

CVekSpinButtonType::~CVekSpinButtonType() = default;

const char* CVekSpinButtonType::GetName() { return "Spin Button"; }

const UUID* CVekSpinButtonType::GetUUID()
{
    static const UUID id{0x81f4a2d6, 0x6b3e, 0x4f19, {0x8c, 0x52, 0xd7, 0x0a, 0x3b, 0x96, 0xe1, 0x24}};
    return &id;
}

int CVekSpinButtonType::GetEditArea(RECT* rect)
{
    // The extra pixel keeps the editor off the separating line that OnDraw puts left of the
    // buttons.
    if (rect)
        rect->right -= m_btnWidth + 1;
    return 1;
}

// Clears the drawn state only. m_whichDown stays, because OnMouseMove needs it to press the same
// half again when the pointer returns.
void CVekSpinButtonType::ReleaseBoth()
{
    m_upDown = FALSE;
    m_downDown = FALSE;
}

BOOL CVekSpinButtonType::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (!updn) {
        if (!m_upDown && !m_downDown)
            return FALSE;
        ReleaseBoth();
        m_whichDown = 0;
        if (m_ctrl)
            m_ctrl->RedrawCell(col, row);
        return TRUE;
    }
    // With a right edge of 200 and a width of 17, x 183 still belongs to the text and x 184 is a
    // press.
    if (!rect || !point || point->x <= rect->right - m_btnWidth)
        return FALSE;
    m_btnRect = *rect;
    m_btnRect.left = rect->right - m_btnWidth;
    m_downCol = col;
    m_downRow = row;
    const int mid = rect->top + (rect->bottom - rect->top) / 2;
    const bool upper = point->y < mid;
    m_upDown = upper ? TRUE : FALSE;
    m_downDown = upper ? FALSE : TRUE;
    m_whichDown = upper ? 1 : 2;
    if (upper)
        m_btnRect.bottom = mid;
    else
        m_btnRect.top = mid;
    // The record is complete before the application is told, so a repaint from its handler already
    // shows the button pressed.
    OnCellTypeNotify(m_ID, col, row, upper ? CTN_SPIN_UP : CTN_SPIN_DOWN, 0);
    if (m_ctrl)
        m_ctrl->RedrawCell(m_downCol, m_downRow);
    return TRUE;
}

BOOL CVekSpinButtonType::OnDClicked(int col, long row, RECT* rect, POINT* point)
{
    return OnLClicked(col, row, 1, rect, point);
}

BOOL CVekSpinButtonType::OnMouseMove(int /*col*/, long /*row*/, POINT* point, UINT nFlags)
{
    if (!point)
        return FALSE;
    bool changed = false;
    if (!(nFlags & MK_LBUTTON) || !PointOnButton(m_btnRect, *point)) {
        changed = m_upDown || m_downDown;
        ReleaseBoth();
    } else if (m_whichDown == 1 && !m_upDown) {
        m_upDown = TRUE;
        changed = true;
    } else if (m_whichDown == 2 && !m_downDown) {
        m_downDown = TRUE;
        changed = true;
    }
    // Repaints only on a change, and the recorded cell, since the pointer may be over another one
    // by now.
    if (changed && m_ctrl)
        m_ctrl->RedrawCell(m_downCol, m_downRow);
    return FALSE;
}

void CVekSpinButtonType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!size || !cell)
        return;
    CVekCell copy;
    copy.CopyInfoFrom(cell);
    CVekCellType::GetBestSize(dc, size, &copy);
    if (!(StyleOf(cell) & SPIN_CURRENTONLY))
        size->cx += m_btnWidth;
}

void CVekSpinButtonType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    if ((StyleOf(cell) & SPIN_CURRENTONLY) && !current) {
        CVekCellType::OnDraw(dc, rect, col, row, cell, selected, current);
        return;
    }
    const double s = PrintScaleOf(m_ctrl, dc);
    const int d = static_cast<int>(s);
    // Must come before the halves: DrawHalf overwrites the border style in this same cell record.
    DrawBorder(dc, rect, rect, cell);
    const LONG left0 = rect->left;
    const int height = rect->bottom - rect->top;
    if (dc->IsPrinting())
        *rect = RECT{rect->left + d, rect->top + d, rect->right - d, rect->bottom - d};
    RECT column = *rect;
    column.left = rect->right - static_cast<int>(s * m_btnWidth);

    // The pressed flags belong to the type object, not to a cell; without this test other cells
    // drawn by it would show a pressed button too.
    const bool mine = col == m_downCol && row == m_downRow;
    const int state = CVekThemes::GetThemeState(selected > 0 || current > 0, false);
    const int split = column.top + (column.bottom - column.top) / 2;
    DrawHalf(dc, RECT{column.left, column.top, column.right, split}, true, mine && m_upDown, state, height, s, cell);
    DrawHalf(dc, RECT{column.left, split, column.right, column.bottom}, false, mine && m_downDown, state, height, s,
             cell);
    DrawButtonFaceLine(dc, m_facePen, column.left - d, column.top, column.bottom);
    // The text gets back the left edge from before the print inset, but keeps the inset at top,
    // right and bottom.
    rect->left = left0;
    rect->right -= static_cast<int>((m_btnWidth + 1) * s);
    DrawText(dc, rect, 0, col, row, cell, selected, current);
}

void CVekSpinButtonType::DrawHalf(CDC* dc, const RECT& half, bool upper, bool pressed, int state, int height,
                                  double scale, CVekCell* cell)
{
    cell->SetBorder(pressed ? BORDER_RECESSED : BORDER_RAISED);
    if (pressed)
        state = ThemeStatePressed;
    RECT frame = half;
    RECT inner = half;
    DrawBorder(dc, &frame, &inner, cell);
    const int part = upper ? ThemeSpinUp : ThemeSpinDown;
    if (m_useThemes && CVekThemes::DrawThemePart(nullptr, dc->GetSafeHdc(), part, state, &inner, nullptr))
        return;
    FillButtonFace(dc, inner, m_faceBrush);
    // The height is that of the whole cell inside its border, not of the half: at 9 both faces
    // stay empty, at 10 they get arrows.
    if (height < kMinArrowHeight)
        return;
    if (dc->IsPrinting())
        DrawPrintedArrow(dc, inner, scale, upper);
    else
        DrawScreenArrow(dc, half, m_btnWidth, upper);
}
