// CVekCTDateTimePicker: drawing. The date is drawn as standard text left of a
// drop-down button at the cell's right edge; the button is a themed part when the
// visual style can draw it, else a raised (pressed: recessed) face with a small
// black arrow. Unconfirmed dates (non-zero parameter) are drawn grey.
#include "grid/celltype/VekCTDateTimePicker.h"

#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CDC.h"

namespace {

// Gives a cell the grey text of an unconfirmed date for the guard's lifetime.
class GreyTextWhile {
public:
    GreyTextWhile(CVekCell* cell, bool grey) : m_cell(grey ? cell : nullptr)
    {
        if (!m_cell)
            return;
        m_saved = m_cell->GetTextColor();
        m_cell->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    }
    ~GreyTextWhile()
    {
        if (m_cell)
            m_cell->SetTextColor(m_saved);
    }
    GreyTextWhile(const GreyTextWhile&) = delete;
    GreyTextWhile& operator=(const GreyTextWhile&) = delete;

private:
    CVekCell* m_cell;
    COLORREF m_saved = 0;
};

// The drop arrow: rows of 5, 3 and 1 black pixels.
void DrawArrow(CDC* dc, int x, int y)
{
    for (int i = 0; i < 3; ++i)
        dc->FillSolidRect(x + i, y + i, 5 - 2 * i, 1, RGB(0, 0, 0));
}

}  // namespace

void CVekCTDateTimePicker::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    const bool unconfirmed = cell->GetParam() != 0;
    if ((cell->GetCellTypeEx() & DATETIME_CURRENTONLY) && !current) {
        const GreyTextWhile grey(cell, unconfirmed);
        CVekCellType::OnDraw(dc, rect, col, row, cell, selected, 0);
        return;
    }
    const int left0 = rect->left;
    DrawBorder(dc, rect, rect, cell);
    CRect button(rect);
    button.left = button.right - m_btnWidth;

    // The button's frame, drawn from a record of its own so the cell keeps its border.
    CVekCell face;
    face.SetThemePart(cell->GetThemePart());
    face.SetBorder(m_btnDown && current ? BORDER_RECESSED : BORDER_RAISED);
    CRect inner;
    DrawBorder(dc, &button, &inner, &face);

    // Themed, the cell's background also covers the pixel column between the text
    // and the button, which the classic look fills with its separator line.
    const int state = CVekThemes::GetThemeState(selected > 0, current > 0);
    CRect under(button);
    under.left -= 1;
    const HDC hdc = dc->GetSafeHdc();
    const bool themed = m_useThemes && CVekThemes::DrawThemePart(nullptr, hdc, ThemeCell, state, &under, nullptr) &&
                        CVekThemes::DrawThemePart(nullptr, hdc, ThemeDropButton, state, &button, nullptr);
    if (!themed)
        DrawButtonClassic(dc, button, inner);

    rect->left = left0;
    rect->right -= m_btnWidth + 1;
    const GreyTextWhile grey(cell, unconfirmed && cell->GetReadOnly() != 0);
    DrawText(dc, rect, 0, col, row, cell, selected, current);
}

void CVekCTDateTimePicker::DrawButtonClassic(CDC* dc, const CRect& button, const CRect& inner)
{
    const CVekSavedDC saved(dc);
    dc->FillRect(&inner, &m_faceBrush);
    {
        const CVekSelectedObject<CPen> pen(dc, &m_facePen);
        dc->MoveTo(button.left - 1, button.top);
        dc->LineTo(button.left - 1, button.bottom);
    }
    DrawArrow(dc, button.left + (m_btnWidth - 5) / 2, button.top + (button.Height() - 3) / 2);
}
