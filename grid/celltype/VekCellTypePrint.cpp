// CVekCellType: drawing for printed pages — text spread over the page's empty
// columns — and drawing into a rectangle of another height with a scaled font.
#include <string>

#include "grid/celltype/VekCellType.h"
#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CDC.h"

namespace {
int TypeIndexOf(CVekCell* cell)
{
    return cell->IsPropertySet(CELLPROP_CELLTYPE) ? static_cast<int>(cell->GetCellType()) : -1;
}

bool HasValue(CVekCtrl* ctrl, int col, long row)
{
    CVekCell cell;
    ctrl->GetCellIndirect(col, row, &cell);
    return cell.IsPropertySet(CELLPROP_TEXT) && cell.GetTextLength() > 0;
}

// Widens r over the page's following columns while they are empty, until it is
// wider than width.
void SpreadOverPage(CVekCtrl* ctrl, RECT& r, int col, long row, int width)
{
    const CVekPrintInfo* print = ctrl->m_print;
    if (!print)
        return;
    const int offset = print->m_offsetSideHdgCols ? ctrl->m_GI->m_numberSideHdgCols : 0;
    const int pageCols = static_cast<int>(print->m_pageColRects.size());
    for (int c = col + 1; c + offset < pageCols && c < ctrl->m_GI->m_numberCols; ++c) {
        if (HasValue(ctrl, c, row))
            return;
        r.right = print->m_pageColRects[static_cast<size_t>(c + offset)].right;
        if (r.right - r.left > width)
            return;
    }
}

// base with its height multiplied by factor; false when there is no font to scale.
bool MakeScaledFont(const CFont* base, double factor, CFont& scaled)
{
    LOGFONT logFont{};
    if (!base || !base->GetLogFont(&logFont))
        return false;
    logFont.lfHeight = static_cast<LONG>(logFont.lfHeight * factor);
    return scaled.CreateFontIndirect(&logFont) != FALSE;
}

// The height a cell of row normally has: heading rows count from -1 upwards.
int NormalRowHeight(CVekCtrl* ctrl, long row)
{
    if (row >= 0)
        return ctrl->GetRowHeight(row);
    const auto& heights = ctrl->m_GI->m_topHdgHeights;
    const size_t index = static_cast<size_t>(-row - 1);
    return index < heights.size() ? heights[index] : 0;
}
}  // namespace

void CVekCellType::OnPrintDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell || !m_ctrl)
        return;
    RECT r = *rect;
    const double scale = dc->IsPrinting() && m_ctrl->m_print ? m_ctrl->m_print->m_scaleX : 1.0;
    const VekDrawSettings sheet = DrawSettingsOf(m_ctrl);
    const bool canOverlap = sheet.enableCellOverlap && CanOverlap(cell);
    if (canOverlap && cell->GetTextLength() == 0) {
        CVekCell source;
        int srcCol = col;
        if (FindOverlapSource(dc, col, row, &srcCol, &source) != 0)
            return;  // the source cell's print covers this one
    }
    {
        const CVekSelectedObject<CFont> font(dc, cell->IsPropertySet(CELLPROP_FONT) ? cell->GetFont() : nullptr);
        const char* text = cell->IsPropertySet(CELLPROP_TEXT) ? cell->GetText() : "";
        int width = dc->GetTextExtent(text ? text : "", cell->GetTextLength()).cx;
        if (width > 0)
            width += static_cast<int>(sheet.textMargin * scale);
        CVekCellType* type = m_ctrl->GetCellType(TypeIndexOf(cell));
        if (width > m_ctrl->GetColWidth(col) * scale && type->CanOverlap(cell))
            SpreadOverPage(m_ctrl, r, col, row, width);
    }
    RECT inner;
    DrawBorder(dc, &r, &inner, cell);
    DrawText(dc, &inner, 0, col, row, cell, selected, current);
}

void CVekCellType::DrawScaled(CDC* dc, RECT* rect, int col, long row, CVekCell* cell)
{
    if (!dc || !rect || !cell || !m_ctrl)
        return;
    const int height = NormalRowHeight(m_ctrl, row);
    double factor = height > 0 ? static_cast<double>(rect->bottom - rect->top) / height : 1.0;
    BOOL origin = FALSE;
    int spanCols = 0;
    long spanRows = 0;
    if (cell->IsPropertySet(CELLPROP_JOIN) && cell->GetJoinInfo(&origin, &spanCols, &spanRows) == 0 && origin &&
        spanRows + 1 > 1)
        factor /= static_cast<double>(spanRows + 1);
    else if (col < 0 && row < 0 && m_ctrl->m_GI->m_numberTopHdgRows > 0)
        factor /= m_ctrl->m_GI->m_numberTopHdgRows;
    m_scaleFactor = factor;

    // The scaled font stands in for the cell's own while it draws; the cell gets
    // its font back before the scaled one goes away.
    const bool hadFont = cell->IsPropertySet(CELLPROP_FONT);
    CFont* base = hadFont ? cell->GetFont() : m_ctrl->m_GI->m_defFont;
    CFont scaled;
    const bool scaledOk = MakeScaledFont(base, factor, scaled);
    {
        const CVekSelectedObject<CFont> selected(dc, scaledOk ? &scaled : nullptr);
        if (scaledOk)
            cell->SetFont(&scaled);
        OnDraw(dc, rect, col, row, cell, 0, 0);
        RECT copy = *rect;
        DrawBorder(dc, &copy, &copy, cell);
    }
    if (!scaledOk)
        return;
    if (hadFont)
        cell->SetFont(base);
    else
        cell->ClearPropertySetFlag(CELLPROP_FONT);
}
