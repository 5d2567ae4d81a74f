/*
 * Draws a cell as a border, a background and an arrow chosen from the cell's extended style.
 * OnDraw goes in that order and centres the arrow in the rectangle as it stands after the first
 * two. On screen the arrow is made of pen lines of fixed pixel size; in print it becomes filled
 * black triangles that grow with the print scale. Both paths choose the shape through ArrowOf, so
 * they agree on direction.
 */
#include "grid/celltype/VekArrowType.h"

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"

namespace {
enum class Arrow { None, Right, Left, DoubleRight, DoubleLeft };

// The first matching bit wins, so a style with both the right and left bits, 0x30, gives a right
// arrow. A nonzero style with none of the four bits, such as 0x1, gives None.
Arrow ArrowOf(long style)
{
    if (style == 0 || (style & ARROW_RIGHT))
        return Arrow::Right;
    if (style & ARROW_LEFT)
        return Arrow::Left;
    if (style & ARROW_DOUBLERIGHT)
        return Arrow::DoubleRight;
    if (style & ARROW_DOUBLELEFT)
        return Arrow::DoubleLeft;
    return Arrow::None;
}

// Four columns 7, 5, 3 and 1 pixels tall, narrowing toward the tip; step is +1
// for an arrow pointing right (columns left of the tip), -1 pointing left.
void ArrowHead(CDC* dc, int tip, int cy, int step)
{
    for (int k = 0; k <= 3; ++k) {
        const int x = tip - step * k;
        dc->MoveTo(x, cy - k);
        // LineTo leaves out its end pixel, hence the + 1: at k = 3 the line covers cy - 3 to cy +
        // 3, seven pixels.
        dc->LineTo(x, cy + k + 1);
    }
}

void FillTriangle(CDC* dc, CBrush* brush, POINT a, POINT b, POINT c)
{
    const POINT points[3] = {a, b, c};
    CRgn region;
    if (region.CreatePolygonRgn(points, 3, ALTERNATE))
        dc->FillRgn(&region, brush);
}
}  // namespace

CVekArrowType::CVekArrowType()
{
    SetCanTextEdit(FALSE);
    m_canOverlap = FALSE;
}

CVekArrowType::~CVekArrowType() = default;

const char* CVekArrowType::GetName() { return "Side Arrows"; }

const UUID* CVekArrowType::GetUUID()
{
    static const UUID id{0x5a0e1c04, 0x6b1e, 0x47a2, {0x93, 0x3c, 0x51, 0x0d, 0xe6, 0x72, 0x18, 0xa7}};
    return &id;
}

void CVekArrowType::GetBestSize(CDC*, SIZE* size, CVekCell* cell)
{
    if (!size)
        return;
    const long style = cell ? cell->GetCellTypeEx() : 0;
    size->cx = (style == ARROW_DOUBLERIGHT || style == ARROW_DOUBLELEFT) ? 14 : 10;
}

void CVekArrowType::DrawScreenArrows(CDC* dc, const RECT& r, long style, COLORREF ink)
{
    CPen pen(PS_SOLID, 1, ink);
    // Declared after the pen so that it is destroyed first, and the pen is no longer selected when
    // it is deleted.
    const CVekSelectedObject<CPen> selected(dc, &pen);
    const int cx = r.left + (r.right - r.left) / 2;
    const int cy = r.top + (r.bottom - r.top) / 2;
    switch (ArrowOf(style)) {
    case Arrow::Right: ArrowHead(dc, cx + 2, cy, 1); break;
    case Arrow::Left: ArrowHead(dc, cx - 2, cy, -1); break;
    // The tips lie six pixels apart and each head takes four columns, which leaves cx and cx + 1
    // blank between the heads.
    case Arrow::DoubleRight:
        ArrowHead(dc, cx + 5, cy, 1);
        ArrowHead(dc, cx - 1, cy, 1);
        break;
    case Arrow::DoubleLeft:
        ArrowHead(dc, cx + 1, cy, -1);
        ArrowHead(dc, cx - 5, cy, -1);
        break;
    case Arrow::None: break;
    }
}

// Filled black triangles sized by the print scale.
void CVekArrowType::DrawPrintedArrows(CDC* dc, const RECT& r, long style, double s)
{
    CBrush black(RGB(0, 0, 0));
    // Each size is truncated on its own: a scale of 1.5 gives a = 7, b = 10, c = 1 and d = 6.
    const int a = static_cast<int>(5 * s);
    const int b = static_cast<int>(7 * s);
    const int c = static_cast<int>(s);
    const int d = static_cast<int>(4 * s);
    // The top-left of a centred box 4 by 7 times the scale. Double arrows share v but are placed
    // around cx instead of u.
    const int u = r.left + static_cast<int>((r.right - r.left - 4 * s) / 2);
    const int v = r.top + static_cast<int>((r.bottom - r.top - 7 * s) / 2);
    const int cx = r.left + (r.right - r.left) / 2;
    const int cy = r.top + (r.bottom - r.top) / 2;
    switch (ArrowOf(style)) {
    case Arrow::Right: FillTriangle(dc, &black, {u, v}, {u, v + b}, {u + d, cy}); break;
    case Arrow::Left: FillTriangle(dc, &black, {u, cy}, {u + d, v}, {u + d, v + b}); break;
    case Arrow::DoubleRight:
        FillTriangle(dc, &black, {cx - a, v}, {cx - a, v + b}, {cx - c, cy});
        FillTriangle(dc, &black, {cx + c, v}, {cx + c, v + b}, {cx + a, cy});
        break;
    case Arrow::DoubleLeft:
        FillTriangle(dc, &black, {cx - a, cy}, {cx - a + d, v}, {cx - a + d, v + b});
        FillTriangle(dc, &black, {cx + c, cy}, {cx + c + d, v}, {cx + c + d, v + b});
        break;
    case Arrow::None: break;
    }
}

void CVekArrowType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell || rect->right < rect->left || rect->bottom < rect->top)
        return;
    const CVekSavedDC saved(dc);
    // Borders wider than a tiny cell stay inside it.
    dc->IntersectClipRect(rect);
    DrawBorder(dc, rect, rect, cell);
    // The current cell counts as highlighted only if bit 2 of currentCellMode is set; a selected
    // one always does.
    const bool highlighted = selected != 0 || (current != 0 && (DrawSettingsOf(m_ctrl).currentCellMode & 2));
    dc->SetTextColor(highlighted ? cell->GetHTextColor() : cell->GetTextColor());
    DrawBackground(dc, rect, highlighted ? cell->GetHBackColor() : cell->GetBackColor(), row, col, cell, current > 0,
                   selected != 0);
    const RECT inner = *rect;
    // A head is four columns wide, so a width of 3 or less keeps just its border and background.
    if (inner.right - inner.left <= 3 || inner.bottom <= inner.top)
        return;
    // A short cell shows what fits of the arrow, never more than the cell.
    dc->IntersectClipRect(&inner);
    const long style = cell->GetCellTypeEx();
    if (dc->IsPrinting())
        DrawPrintedArrows(dc, inner, style, m_ctrl && m_ctrl->m_print ? m_ctrl->m_print->m_scaleX : 1.0);
    else
        DrawScreenArrows(dc, inner, style, cell->GetTextColor());
}
