// CVekDropListType: drawing. The button sits at the cell's right edge, themed when
// the look has a drop button part, else a raised (pressed: recessed) face with a
// small arrow; the text is drawn beside it by the standard text drawing.
#include "grid/celltype/VekDropListType.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"

namespace {
constexpr int kArrowWidth = 5;
constexpr int kArrowHeight = 3;
// Black marks a button that can open the list; the grey below replaces it on a read-only cell.
constexpr COLORREF kArrowInk = RGB(0, 0, 0);
constexpr COLORREF kReadOnlyInk = RGB(128, 128, 128);
constexpr COLORREF kEngraving = RGB(255, 255, 255);

// LineTo leaves out its end point, so a line from x 6 to x 11 paints the five pixels 6 to 10. The
// end passed in is therefore one past the last pixel wanted.
void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

long ExStyleOf(const CVekCell* cell)
{
    // The extended style counts only when it was set on the cell itself; otherwise no style bit is
    // on.
    return cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
}
}  // namespace

void CVekDropListType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    // Under this style a cell that is not current is drawn as a standard cell over its full width,
    // with no room kept for a button.
    if ((ExStyleOf(cell) & DROPLIST_CURRENTONLY) && current == 0) {
        CVekCellType::OnDraw(dc, rect, col, row, cell, selected, current);
        return;
    }
    // Kept because DrawClassicButton overwrites rect with the button's rectangle, whose left edge
    // is no use to the text.
    const int left0 = rect->left;
    // Printing widens the button with the page: 17 pixels at a scale of 4.0 become 68. On screen,
    // or with no print record, the scale is 1.0.
    const double scale = dc->IsPrinting() && m_ctrl && m_ctrl->m_print ? m_ctrl->m_print->m_scaleX : 1.0;
    const int bw = static_cast<int>(m_btnWidth * scale);
    const CRect button(rect->right - bw, rect->top, rect->right, rect->bottom);
    // Must be set before the button is drawn: DrawThemedButton paints from it, and so does
    // DrawBackground when the text's background is painted.
    m_themedCell = CRect(*rect);
    const bool themed = m_useThemes && DrawThemedButton(dc, button, selected, current);
    if (!themed) {
        // With a classic button the text's background must come from the standard path, which
        // DrawBackground takes while this is empty.
        m_themedCell.SetRectEmpty();
        DrawClassicButton(dc, rect, cell, current, bw, scale);
    }
    // After a themed button rect is still the whole cell, after a classic one it is the button,
    // but the right edge serves in both cases. With that edge at 100 and a 17 pixel button the
    // text ends at 82, one pixel short of the button.
    RECT textArea = *rect;
    textArea.left = left0;
    textArea.right -= static_cast<int>(m_btnWidth * scale + 1);
    DrawText(dc, &textArea, 0, col, row, cell, selected, current);
    m_themedCell.SetRectEmpty();
}

// The cell's background under the button and in the pixel between the text and
// the button (which nothing else paints in this look), then the button.
bool CVekDropListType::DrawThemedButton(CDC* dc, const RECT& button, int selected, int current)
{
    // A false return sends OnDraw to the classic button, which is then drawn over whatever this
    // method had already painted.
    const int state = CVekThemes::GetThemeState(selected > 0, current > 0);
    CRect under(button);
    under.left -= 1;
    if (!CVekThemes::DrawThemePart(nullptr, dc->GetSafeHdc(), ThemeCell, state, &m_themedCell, &under))
        return false;
    return CVekThemes::DrawThemePart(nullptr, dc->GetSafeHdc(), ThemeDropButton, state, &button, nullptr);
}

void CVekDropListType::DrawBackground(CDC* dc, RECT* rect, COLORREF backColor, long row, int col, CVekCell* cell,
                                      int current, int selected)
{
    // The slice of the whole cell's background is used only while OnDraw holds a themed cell. If
    // the part cannot be drawn, the standard background below takes over.
    if (dc && rect && cell && !m_themedCell.IsRectEmpty() && cell->GetThemePart() == ThemeCell &&
        CVekThemes::ThemesActive()) {
        const int state = CVekThemes::GetThemeState(selected != 0, current != 0);
        if (CVekThemes::DrawThemePart(nullptr, dc->GetSafeHdc(), ThemeCell, state, &m_themedCell, rect))
            return;
    }
    CVekCellType::DrawBackground(dc, rect, backColor, row, col, cell, current, selected);
}

// Leaves rect holding the button's rectangle.
void CVekDropListType::DrawClassicButton(CDC* dc, RECT* rect, CVekCell* cell, int current, int bw, double scale)
{
    const CVekSavedDC saved(dc);
    // From here rect is the area inside the cell's border, so the button never covers that border.
    DrawBorder(dc, rect, rect, cell);
    CRect button(*rect);
    button.left = button.right - bw;
    if (dc->IsPrinting()) {
        const int shrink = static_cast<int>(scale);
        button.DeflateRect(shrink, shrink);
    }
    *rect = button;

    // The button's frame is the cell's 3D border, drawn with the cell's own record.
    const long flags = cell->GetPropertyFlags();
    // SetBorder changes the cell's own record, so the border and the flags are both saved first.
    // The flags go back last, which undoes whatever the SetBorder calls did to them.
    const short border = cell->GetBorder();
    cell->SetBorder(m_btnDown && current ? BORDER_RECESSED : BORDER_RAISED);
    RECT face{};
    DrawBorder(dc, &button, &face, cell);
    cell->SetBorder(border);
    cell->SetPropertyFlags(flags);
    dc->FillRect(&face, &m_faceBrush);
    {
        const CVekSelectedObject<CPen> pen(dc, &m_facePen);
        // This line fills the one pixel column that the text area leaves free beside the button.
        Line(dc, button.left - 1, button.top, button.left - 1, button.bottom);
    }
    if (dc->IsPrinting())
        DrawPrintedArrow(dc, button);
    else
        DrawArrow(dc, button, bw, cell->GetReadOnly() == 1);
}

// Runs of 5, 3 and 1 pixels; a read-only cell's grey arrow gets a white edge.
void CVekDropListType::DrawArrow(CDC* dc, const RECT& button, int bw, bool readOnly)
{
    // In a button 17 wide and 20 high the arrow starts 6 pixels from the left and 8 from the top,
    // both halves rounded down.
    const int v = button.left + (bw - kArrowWidth) / 2;
    const int t = button.top + (button.bottom - button.top - kArrowHeight) / 2;
    CPen ink(PS_SOLID, 1, readOnly ? kReadOnlyInk : kArrowInk);
    {
        const CVekSelectedObject<CPen> pen(dc, &ink);
        Line(dc, v, t, v + 5, t);
        Line(dc, v + 1, t + 1, v + 4, t + 1);
        Line(dc, v + 2, t + 2, v + 3, t + 2);
    }
    if (!readOnly)
        return;
    CPen white(PS_SOLID, 1, kEngraving);
    const CVekSelectedObject<CPen> pen(dc, &white);
    // Two diagonals follow the arrow's right slope: the first paints (v+3, t+2) and (v+4, t+1),
    // the second (v+3, t+3), (v+4, t+2) and (v+5, t+1).
    Line(dc, v + 3, t + 2, v + 5, t);
    Line(dc, v + 3, t + 3, v + 6, t);
}

void CVekDropListType::DrawPrintedArrow(CDC* dc, const RECT& button)
{
    const int w = button.right - button.left;
    const int h = button.bottom - button.top;
    // The printed arrow grows with the button instead of having a fixed size: a button 100 by 120
    // gets corners at (30, 50) and (70, 50) and the tip at (50, 70).
    const POINT corners[3] = {{button.left + (3 * w) / 10, button.top + (5 * h) / 12},
                              {button.left + (7 * w) / 10, button.top + (5 * h) / 12},
                              {button.left + w / 2, button.top + (7 * h) / 12}};
    CPen pen(PS_SOLID, 1, kArrowInk);
    CBrush brush(kArrowInk);
    const CVekSelectedObject<CPen> selectedPen(dc, &pen);
    const CVekSelectedObject<CBrush> selectedBrush(dc, &brush);
    dc->Polygon(corners, 3);
    Line(dc, button.left, button.top, button.right, button.top);
}
