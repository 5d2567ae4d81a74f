/*
 * Draws a cell's text beside a button with three dots and turns a press and release on that button
 * into one CTN_ELLIPSIS_CLICK. OnLClicked records the pressed cell and the button's rectangle,
 * OnMouseMove hands that state to TrackButtonPress, and OnDraw reads it through IsPressed to pick
 * the button's look. The release reports a click only if m_btnDown is still set when it arrives.
 * Hit testing, the edit area, the best size and the drawing all work from m_btnWidth, so they
 * agree on where the text ends.
 */
#include "grid/celltype/VekEllipsisType.h"

#include "grid/celltype/VekButtonParts.h"
#include "grid/celltype/VekPrintScale.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/SysMetrics.h"
#include "platform/gdi/CDC.h"

namespace {
const char kDots[] = "...";

long StyleOf(CVekCell* cell)
{
    return cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
}

// Three dots, each a short vertical line, in the lower part of the button.
void DrawDots(CDC* dc, const RECT& button, int buttonWidth, double scale)
{
    const int y0 = button.top + ((button.bottom - button.top) / 4) * 3;
    // The three dots span 7 units and are centred across the button: at width 17 and scale 1 they
    // stand 5, 8 and 11 pixels from its left edge. In a button 20 high they start 15 pixels down
    // and are 2 pixels long.
    const int x0 = button.left + (static_cast<int>(buttonWidth * scale) - static_cast<int>(7 * scale)) / 2;
    const int length = static_cast<int>(2 * scale);
    const int step = static_cast<int>(3 * scale);
    const CVekSavedDC saved(dc);
    dc->SelectStockObject(BLACK_PEN);
    for (int i = 0; i < 3; ++i) {
        dc->MoveTo(x0 + i * step, y0);
        dc->LineTo(x0 + i * step, y0 + length);
    }
}
}  // namespace

CVekEllipsisType::CVekEllipsisType() : m_btnWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    m_canOverlap = FALSE;
    CreateButtonFace(m_facePen, m_faceBrush);
}

CVekEllipsisType::~CVekEllipsisType() = default;

const char* CVekEllipsisType::GetName() { return "Ellipsis Text"; }

const UUID* CVekEllipsisType::GetUUID()
{
    static const UUID id{0x3c9b2e47, 0x15d0, 0x4a86, {0xb1, 0x7e, 0x64, 0x0f, 0x2a, 0xd3, 0x58, 0x9c}};
    return &id;
}

int CVekEllipsisType::GetEditArea(RECT* rect)
{
    // The extra pixel keeps the editor off the dividing line that is drawn just left of the
    // button.
    if (rect)
        rect->right -= m_btnWidth + 1;
    return 0;
}

bool CVekEllipsisType::IsPressed(int col, long row) const
{
    // One flag serves all cells drawn by this object, so the cell must match too; otherwise each
    // of them would look pressed.
    return m_btnDown && col == m_downCol && row == m_downRow;
}

BOOL CVekEllipsisType::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (updn) {
        // With a right edge of 100 and a width of 17, x 83 still belongs to the text and 84 is the
        // first that presses. A press on the text forgets the last pressed cell and returns FALSE,
        // leaving the click unhandled.
        if (!rect || !point || point->x <= rect->right - m_btnWidth) {
            m_downCol = -1;
            m_downRow = -1;
            return FALSE;
        }
        // Mouse moves bring no cell rectangle, so the button's is kept here for TrackButtonPress.
        m_btnRect = *rect;
        m_btnRect.left = rect->right - m_btnWidth;
        m_btnDown = TRUE;
        m_downCol = col;
        m_downRow = row;
        if (m_ctrl)
            m_ctrl->RedrawCell(col, row);
        return TRUE;
    }
    if (!m_btnDown)
        return FALSE;
    // Released before the click is reported: the application may open a dialog.
    m_btnDown = FALSE;
    m_downCol = -1;
    m_downRow = -1;
    if (m_ctrl)
        m_ctrl->RedrawCell(col, row);
    OnCellTypeNotify(m_ID, col, row, CTN_ELLIPSIS_CLICK, 0);
    return TRUE;
}

// On the button the double click is consumed: its first click already reported.
// On the text part nothing was done, so the application may act (open its editor).
BOOL CVekEllipsisType::OnDClicked(int, long, RECT* rect, POINT* point)
{
    return rect && point && point->x > rect->right - m_btnWidth;
}

BOOL CVekEllipsisType::OnMouseMove(int /*col*/, long /*row*/, POINT* point, UINT nFlags)
{
    // The flag goes in by address, so the tracking can change it while the button is held;
    // OnLClicked then looks at the flag alone on release, not at the point.
    return TrackButtonPress(m_ctrl, {&m_btnDown, m_downCol, m_downRow, &m_btnRect}, point, nFlags);
}

void CVekEllipsisType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    CVekCellType::GetBestSize(dc, size, cell);
    // Under the current-only style the button's width is not added, so the best size stays that of
    // a standard cell.
    if (size && cell && !(StyleOf(cell) & ELLIPSIS_CURRENTONLY))
        size->cx += m_btnWidth;
}

void CVekEllipsisType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    if ((StyleOf(cell) & ELLIPSIS_CURRENTONLY) && !current) {
        CVekCellType::OnDraw(dc, rect, col, row, cell, selected, current);
        return;
    }
    const double s = PrintScaleOf(m_ctrl, dc);
    const int width = static_cast<int>(m_btnWidth * s);
    DrawBorder(dc, rect, rect, cell);
    // Taken after DrawBorder has moved rect inside the cell's border, so the text starts inside it
    // as well.
    const LONG left0 = rect->left;
    RECT button = *rect;
    button.left = rect->right - width;
    if (dc->IsPrinting()) {
        const int d = static_cast<int>(s);
        button = RECT{button.left + d, button.top + d, button.right - d, button.bottom - d};
    }
    const bool pressed = IsPressed(col, row);
    int state = CVekThemes::GetThemeState(selected > 0, current > 0);
    // The pressed state takes precedence over the selected and current ones.
    if (pressed)
        state = ThemeStatePressed;
    cell->SetBorder(pressed ? BORDER_RECESSED : BORDER_RAISED);
    RECT inner = button;
    DrawBorder(dc, &button, &inner, cell);
    DrawButtonFace(dc, button, inner, state, s);

    // The text area is the button's rectangle with the cell's left edge put back. On screen, a
    // button from 83 to 100 gives text up to 82, and column 82 is left for the dividing line.
    RECT text = button;
    text.left = left0;
    text.right -= width + static_cast<int>(s);
    DrawText(dc, &text, 0, col, row, cell, selected, current);
}

void CVekEllipsisType::DrawButtonFace(CDC* dc, const RECT& button, const RECT& inner, int state, double scale)
{
    // The themed button brings its own face and dots, so the dividing line and DrawDots belong to
    // the classic look only.
    if (m_useThemes && CVekThemes::ThemesActive()) {
        const HDC hdc = dc->GetSafeHdc();
        CVekThemes::DrawThemePart(nullptr, hdc, ThemePushButton, state, &inner, nullptr);
        // Centred both ways: on a tall button the dots stay in the middle.
        CVekThemes::DrawThemePartText(nullptr, hdc, ThemePushButton, state, kDots, 3,
                                      DT_CENTER | DT_VCENTER | DT_SINGLELINE, &inner);
        return;
    }
    FillButtonFace(dc, inner, m_faceBrush);
    DrawButtonFaceLine(dc, m_facePen, button.left - 1, button.top, button.bottom);
    DrawDots(dc, button, m_btnWidth, scale);
}
