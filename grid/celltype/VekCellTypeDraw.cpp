// CVekCellType: the standard drawing of a cell — the draw entry point with text
// overflow into empty neighbours, backgrounds and borders. Text is in
// VekCellTypeText.cpp, bitmaps in VekCellTypeBitmap.cpp, printing in
// VekCellTypePrint.cpp.
#include "grid/celltype/VekCellType.h"

#include <algorithm>

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"

namespace {
// The index for the control's type lookup; -1 stands for a cell that has no type set.
int TypeIndexOf(CVekCell* cell)
{
    return cell->IsPropertySet(CELLPROP_CELLTYPE) ? static_cast<int>(cell->GetCellType()) : -1;
}

bool IsHeadingPart(long part)
{
    return part == ThemeTopHeading || part == ThemeSideHeading || part == ThemeCorner;
}

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out its end point, so a line drawn to r.bottom ends on the pixel r.bottom - 1,
    // still inside the cell.
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// A negative step works inwards from the right side: x = right - 1, step -1 and count 3 cover
// right - 1, right - 2 and right - 3.
void VerticalLines(CDC* dc, const RECT& r, int x, int step, int count)
{
    for (int i = 0; i < count; ++i)
        Line(dc, x + i * step, r.top, x + i * step, r.bottom);
}

void HorizontalLines(CDC* dc, const RECT& r, int y, int step, int count)
{
    for (int i = 0; i < count; ++i)
        Line(dc, r.left, y + i * step, r.right, y + i * step);
}

// A 3D frame n pixels wide: the first pen on the left and top, the second on the
// right and bottom.
void ThreeDFrame(CDC* dc, const RECT& r, int n, CPen* topLeft, CPen* bottomRight)
{
    // Each pass draws one ring, i pixels further in. For a 10 x 10 cell at the origin, ring 0 runs
    // (0,9), (0,0), (9,0) with the first pen and (9,0), (9,9), (0,9) with the second.
    for (int i = 0; i < n; ++i) {
        const POINT first[3] = {{r.left + i, r.bottom - i - 1}, {r.left + i, r.top + i}, {r.right - i - 1, r.top + i}};
        const POINT second[3] = {
            {r.right - i - 1, r.top + i}, {r.right - i - 1, r.bottom - i - 1}, {r.left + i, r.bottom - i - 1}};
        {
            const CVekSelectedObject<CPen> pen(dc, topLeft);
            dc->Polyline(first, 3);
        }
        const CVekSelectedObject<CPen> pen(dc, bottomRight);
        dc->Polyline(second, 3);
    }
}
}  // namespace

void CVekCellType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    // One type object serves many cells, so the flag is reloaded from the cell at every draw,
    // unless the override keeps the type's own setting.
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    if (dc->IsPrinting()) {
        OnPrintDraw(dc, rect, col, row, cell, selected, current);
        return;
    }
    // Heading cells have negative indexes and get no redraw hints.
    const bool cellArea = m_ctrl && m_ctrl->m_grid && col >= 0 && row >= 0;
    if (DrawSettingsOf(m_ctrl).enableCellOverlap && CanOverlap(cell)) {
        if (cell->GetTextLength() != 0) {
            // The text may reach into the right neighbour: paint it in this pass too.
            if (cellArea)
                m_ctrl->m_grid->m_drawHint.AddHint(col + 1, row);
        } else {
            // An empty cell may show the tail of a text that starts further left. It must pass
            // CanOverlap itself to get here.
            CVekCell source;
            int srcCol = col;
            const int offset = FindOverlapSource(dc, col, row, &srcCol, &source);
            if (offset != 0) {
                // rect is both input and output: it shrinks to the area inside the border, and the
                // text is then drawn into that. The caller's rectangle is changed as well.
                DrawBorder(dc, rect, rect, cell);
                DrawText(dc, rect, offset, col, row, &source, selected, current);
                // The text may reach further still, so the next column is hinted in turn and the
                // overflow passes along the row cell by cell.
                if (cellArea)
                    m_ctrl->m_grid->m_drawHint.AddHint(col + 1, row);
                return;
            }
        }
    }
    DrawBorder(dc, rect, rect, cell);
    DrawText(dc, rect, 0, col, row, cell, selected, current);
}

// srcCol is written only on success, but srcCell may already be filled when the result is 0, so
// callers must test the result first.
int CVekCellType::FindOverlapSource(CDC* dc, int col, long row, int* srcCol, CVekCell* srcCell)
{
    if (!m_ctrl || !m_ctrl->m_GI || !srcCol || !srcCell || !DrawSettingsOf(m_ctrl).enableCellOverlap)
        return 0;
    CVekDataSource* ds = m_ctrl->m_GI->m_defDataSource;
    int c = col;
    // A result of 0 means a column was found; it must also lie in 0 to col - 1, or the width loop
    // below would make no sense.
    if (!ds || ds->GetPrevNonBlankCol(&c, row) != 0 || c < 0 || c >= col)
        return 0;
    m_ctrl->GetCellIndirect(c, row, srcCell);
    const int ownWidth = m_ctrl->GetColWidth(c);
    // GetBestSize needs the row height on entry to scale a bitmap, and replaces both members with
    // the wanted size.
    SIZE size{ownWidth, m_ctrl->GetRowHeight(row)};
    CVekCellType* type = m_ctrl->GetCellType(TypeIndexOf(srcCell));
    type->GetBestSize(dc, &size, srcCell);
    // Content that fits its own column cannot reach a neighbour.
    if (size.cx <= ownWidth || !type->CanOverlap(srcCell))
        return 0;
    int sum = 0;
    int i = c;
    // Adds up the columns from the source to just before col and stops once they are wider than
    // the content. With widths 50 and 60, content of 130 passes both and gives -110, while content
    // of 100 stops at 110 and gives 0.
    for (; i < col; ++i) {
        sum += m_ctrl->GetColWidth(i);
        if (sum > size.cx)
            break;
    }
    if (i < col)
        return 0;  // the text ends before this cell
    *srcCol = c;
    // Only a printing context keeps the scale; at 4.0 a distance of 110 becomes -440.
    if (!dc || !dc->IsPrinting())
        m_scaleFactor = 1.0;
    return -static_cast<int>(sum * m_scaleFactor);
}

void CVekCellType::DrawBackground(CDC* dc, RECT* rect, COLORREF backColor, long row, int col, CVekCell* cell,
                                  int current, int selected)
{
    if (!dc || !rect)
        return;
    // Without an active style the part cannot draw: skip straight to the fill.
    if (cell && m_useThemes && CVekThemes::ThemesActive()) {
        const int state = CVekThemes::GetThemeState(selected != 0, current != 0);
        CRect r(rect);
        // The source is looked up just for real positions; -1 in either index skips it.
        if (row != -1 && col != -1 && m_ctrl) {
            // An overflowed cell continues its source's background: draw the part as
            // if it spanned the columns between, showing only this cell's share.
            CVekCell scratch;
            int srcCol = col;
            if (FindOverlapSource(dc, col, row, &srcCol, &scratch) != 0 && srcCol < col) {
                // Moves the left edge back to the source column: from 200, over columns of 60 and
                // 50, to 90. The original rect is passed beside r as the share to paint.
                for (int i = col - 1; i >= srcCol; --i)
                    r.left -= m_ctrl->GetColWidth(i);
            }
        }
        const long part = cell->GetThemePart();
        bool drawn = CVekThemes::DrawThemePart(nullptr, dc->GetSafeHdc(), static_cast<int>(part), state, &r, rect);
        // Headings also get a bumped edge at the top and right. If the part or the edge fails,
        // drawn is false and the plain fill below takes over.
        if (IsHeadingPart(part))
            drawn = drawn && dc->DrawEdge(&r, EDGE_BUMP, BF_TOP | BF_RIGHT) > 0;
        if (drawn)
            return;
    }
    dc->FillSolidRect(rect, backColor);
    // Text drawn afterwards then leaves the fill visible between its letters.
    dc->SetBkMode(TRANSPARENT);
}

void CVekCellType::DrawBorder(CDC* dc, RECT* rect, RECT* rectOut, CVekCell* cell)
{
    if (!dc || !rect || !rectOut || !cell)
        return;
    // Copied first, because rectOut may be the same rectangle and is written while the sides are
    // still needed.
    const RECT r = *rect;
    const short border = cell->IsPropertySet(CELLPROP_BORDER) ? cell->GetBorder() : 0;
    // When the style draws the edge it also supplies rectOut, and none of the pen drawing below
    // runs.
    if (m_useThemes && CVekThemes::DrawThemePartEdge(nullptr, dc->GetSafeHdc(), static_cast<int>(cell->GetThemePart()),
                                                     ThemeStateNormal, &r, static_cast<UINT>(border), BF_RECT,
                                                     rectOut))
        return;
    const VekDrawSettings sheet = DrawSettingsOf(m_ctrl);
    bool grid = sheet.showGridLines != FALSE;
    if (!cell->IsPropertySet(CELLPROP_BORDER) && !grid) {
        *rectOut = r;
        return;
    }
    // A 3D frame replaces the grid lines.
    if (border & (BORDER_RAISED | BORDER_RECESSED))
        grid = false;
    CPen* pen = cell->IsPropertySet(CELLPROP_BORDERCOLOR) ? cell->GetBorderColor() : nullptr;
    CPen* const chosen = pen ? pen : sheet.defBorderPen;
    const CVekSelectedObject<CPen> selected(dc, chosen);
    // The grid lines' pen, unless it is the one selected already.
    CPen* const gridLinePen = chosen == sheet.defBorderPen ? nullptr : sheet.defBorderPen;
    // Insets for the inner area, positive at the left and top, negative at the right and bottom. A
    // 100 x 20 cell at the origin with a thin left side and grid lines ends with l = 1, rr = -1, b
    // = -1, so the inner area is 1, 0, 99, 19.
    int l = 0, t = 0, rr = 0, b = 0;
    // The mask 15 covers the four thin sides. Grid lines are drawn at the right and bottom only,
    // so adjoining cells do not double them.
    if ((border & 15) || grid) {
        if (border & BORDER_THIN_LEFT) {
            VerticalLines(dc, r, r.left, 1, 1);
            l = 1;
        }
        if (border & BORDER_THIN_TOP) {
            HorizontalLines(dc, r, r.top, 1, 1);
            t = 1;
        }
        if ((border & BORDER_THIN_RIGHT) || grid) {
            // A thin side keeps the cell's border pen; a mere grid line switches to the default
            // pen if another one is selected.
            const CVekSelectedObject<CPen> gridPen(dc, (border & BORDER_THIN_RIGHT) ? nullptr : gridLinePen);
            VerticalLines(dc, r, r.right - 1, 1, 1);
            rr = -1;
        }
        if ((border & BORDER_THIN_BOTTOM) || grid) {
            const CVekSelectedObject<CPen> gridPen(dc, (border & BORDER_THIN_BOTTOM) ? nullptr : gridLinePen);
            HorizontalLines(dc, r, r.bottom - 1, 1, 1);
            b = -1;
        }
    }
    // Medium (2 px) and thick (3 px) sides; a later, wider side wins the width.
    for (const auto& [shift, lines] : {std::pair{4, 2}, std::pair{8, 3}}) {
        // The shift brings each group of four side bits down to 1, 2, 4 and 8: medium top, 32 >>
        // 4, gives 2, and thick right, 1024 >> 8, gives 4.
        const int bits = border >> shift;
        if (bits & 1) {
            VerticalLines(dc, r, r.left, 1, lines);
            l = lines;
        }
        if (bits & 2) {
            HorizontalLines(dc, r, r.top, 1, lines);
            t = lines;
        }
        if (bits & 4) {
            VerticalLines(dc, r, r.right - 1, -1, lines);
            rr = -lines;
        }
        if (bits & 8) {
            HorizontalLines(dc, r, r.bottom - 1, -1, lines);
            b = -lines;
        }
    }
    const int n = sheet.threeDWidth;
    CPen* light = m_ctrl ? &m_ctrl->m_threeDLightPen : nullptr;
    CPen* dark = m_ctrl ? &m_ctrl->m_threeDDarkPen : nullptr;
    // Recessed has the dark pen at the left and top, raised the light one. Either frame overwrites
    // all four insets with its own width, and if both bits are set the raised frame is drawn last.
    if (border & BORDER_RECESSED) {
        ThreeDFrame(dc, r, n, dark, light);
        l = t = n;
        rr = b = -n;
    }
    if (border & BORDER_RAISED) {
        ThreeDFrame(dc, r, n, light, dark);
        l = t = n;
        rr = b = -n;
    }
    *rectOut = RECT{r.left + l, r.top + t, r.right + rr, r.bottom + b};
}
