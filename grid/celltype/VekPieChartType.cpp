// CVekPieChartType: the draw entry point, the chart cell's background, legend
// cells, the edit area and the best size. The slices are in VekPieChartSlices.cpp.
#include "grid/celltype/VekPieChartType.h"

#include <algorithm>

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/control/VekCtrl.h"
#include "grid/control/VekPrintInfo.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/SysMetrics.h"
#include "platform/gdi/CDC.h"

namespace {

// Clear pixels between the cell's edge and the pie, added to the slice offset.
constexpr int kPieInset = 2;
constexpr int kExplodedOffset = 2;
constexpr int kHighlightCurrentCell = 0x2;

// A cell that has no extended style of its own reads as 0, so it is drawn as a plain chart rather
// than a legend.
long ExtendedStyleOf(CVekCell* cell)
{
    return cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
}

// The largest square centred in r.
void MakeSquare(RECT* r)
{
    const int w = r->right - r->left;
    const int h = r->bottom - r->top;
    // Halving drops an odd pixel, so the result can be one pixel off square: 101 by 50 loses 25 on
    // each side and ends 51 by 50.
    const int half = (w > h ? w - h : h - w) / 2;
    if (w > h) {
        r->left += half;
        r->right -= half;
    } else {
        r->top += half;
        r->bottom -= half;
    }
}

} // namespace

// The box starts out as wide as a vertical scroll bar. DrawLegend, GetEditArea and GetBestSize all
// read m_boxWidth, so a new value moves the drawing, the editor and the best size together.
CVekPieChartType::CVekPieChartType() : m_boxWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    // A chart cell's text is its range: it must not spill into the neighbours.
    m_canOverlap = FALSE;
}

CVekPieChartType::~CVekPieChartType() = default;

const char* CVekPieChartType::GetName() { return "Pie Chart"; }

const UUID* CVekPieChartType::GetUUID()
{
    static const UUID id{0x8e61b2d4, 0x0f3a, 0x4d7c, {0xa5, 0x38, 0x6b, 0xc1, 0x09, 0x7e, 0xd2, 0x44}};
    return &id;
}

void CVekPieChartType::OnDraw(CDC* dc, RECT* rect, int /*col*/, long /*row*/, CVekCell* cell, int selected,
                              int current)
{
    if (!dc || !rect || !cell)
        return;
    // Kept in the type object, not passed on: DrawChartBackground reads the switch of whichever
    // cell was drawn last.
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    const CVekSavedDC saved(dc);
    DrawBorder(dc, rect, rect, cell);
    const long ex = ExtendedStyleOf(cell);
    if (ex & PIECHART_LEGEND) {
        DrawLegend(dc, rect, cell, selected, current);
        return;
    }
    // A non-zero m_sliceOffset wins over the style bit and works without it; the bit only supplies
    // 2 when the member is 0.
    int offset = m_sliceOffset;
    if ((ex & PIECHART_EXPLODED) && offset == 0)
        offset = kExplodedOffset;
    DrawChartBackground(dc, rect, cell, selected, current);
    RECT pie = *rect;
    // DrawSlice moves a slice by up to offset + 1 pixels, so the inset must grow with the offset.
    // An offset of 2 moves a slice by at most 3 pixels, within the inset of 4. A negative offset
    // counts as 0 here.
    const int inset = std::max(0, offset) + kPieInset;
    pie.left += inset;
    pie.top += inset;
    pie.right -= inset;
    pie.bottom -= inset;
    if (m_keepCircular == 1)
        MakeSquare(&pie);
    // The background is already painted, so text that names no usable range leaves an empty chart
    // cell.
    VekPieRange range;
    if (!ParseRange(cell->GetText(), &range) || range.startCol > range.endCol || range.startRow > range.endRow)
        return;
    // ClipToSheet also fails when m_ctrl is null, and DrawChart relies on that because it uses
    // m_ctrl without a test.
    if (pie.right - pie.left <= 0 || pie.bottom - pie.top <= 0 || !ClipToSheet(&range))
        return;
    DrawChart(dc, pie, range, offset);
}

void CVekPieChartType::DrawChartBackground(CDC* dc, RECT* rect, CVekCell* cell, int selected, int current)
{
    const int state = CVekThemes::GetThemeState(selected > 0, current > 0);
    // When the style draws nothing, control falls through to the solid fill below.
    if (m_useThemes && CVekThemes::DrawThemePart(nullptr, dc->GetSafeHdc(), static_cast<int>(cell->GetThemePart()),
                                                 state, rect, nullptr))
        return;
    const bool highlight = selected || (current && (DrawSettingsOf(m_ctrl).currentCellMode & kHighlightCurrentCell));
    dc->FillSolidRect(rect, highlight ? cell->GetHBackColor() : cell->GetBackColor());
}

void CVekPieChartType::DrawLegend(CDC* dc, RECT* rect, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    const bool left = (ExtendedStyleOf(cell) & PIECHART_LEGENDLEFT) != 0;
    const double scale = dc->IsPrinting() && m_ctrl && m_ctrl->m_print ? m_ctrl->m_print->m_scaleX : 1.0;
    const int width = std::max(0, static_cast<int>(rect->right - rect->left));
    // The box never gets wider than the cell. With a 17-pixel box in a 10-pixel cell, w is 10,
    // rest is empty and the text is skipped.
    const int w = std::min(static_cast<int>(m_boxWidth * scale), width);
    RECT strip = *rect;
    RECT rest = *rect;
    if (left) {
        strip.right = strip.left + w;
        rest.left = strip.right;
    } else {
        strip.left = strip.right - w;
        rest.right = strip.left;
    }
    dc->FillSolidRect(&strip, cell->GetBackColor());
    // Gap above and below the box. A strip 20 high with w 16 gives 2 + 1 = 3, so the box is 14
    // high and, with side 2, 12 wide. In a strip much lower than w the sum turns negative and the
    // gap becomes 0.
    const int d = std::max(0, static_cast<int>((strip.bottom - strip.top - w) / 2 + static_cast<int>(scale)));
    const int side = static_cast<int>(2 * scale);
    const RECT box{strip.left + side, strip.top + d, strip.right - side, strip.bottom - d};
    if (box.right > box.left && box.bottom > box.top)
        dc->FillSolidRect(&box, cell->GetHBackColor());
    if (rest.right > rest.left)
        DrawText(dc, &rest, 0, 0, 0, cell, selected, current);
}

int CVekPieChartType::GetEditArea(RECT* rect)
{
    if (!rect || !m_ctrl)
        return TRUE;
    CVekCell cell;
    // The side to leave free comes from the current cell, since the caller passes only a
    // rectangle.
    m_ctrl->GetCell(m_ctrl->GetCurrentCol(), m_ctrl->GetCurrentRow(), &cell);
    if (ExtendedStyleOf(&cell) & PIECHART_LEGENDLEFT)
        rect->left += m_boxWidth;
    else
        rect->right -= m_boxWidth;
    if (m_ctrl->m_editInProgress)
        m_ctrl->RedrawCell(m_ctrl->m_editCol, m_ctrl->m_editRow);
    return TRUE;
}

// Measured on a copy: a legend that shows its label is measured by its label,
// and the caller's record stays as it was.
void CVekPieChartType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!size || !cell)
        return;
    CVekCell measured;
    measured.CopyInfoFrom(cell);
    const long ex = ExtendedStyleOf(cell);
    if ((ex & PIECHART_LEGEND) && (m_drawLabelText || (ex & EXSTYLE_LABELTEXT)))
        measured.SetText(cell->GetLabelText());
    CVekCellType::GetBestSize(dc, size, &measured);
    // Added on top of what the base class measured: 40 pixels of text and a 17-pixel box make 57.
    if (ex & PIECHART_LEGEND)
        size->cx += m_boxWidth;
}
