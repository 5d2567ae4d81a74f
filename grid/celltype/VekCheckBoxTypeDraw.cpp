// CVekCheckBoxType: drawing. The box is drawn by the visual style when it can;
// otherwise classically — a flat, sunken, raised or round frame, a checkerboard
// fill for the third state and read-only boxes, and a cross, tick or dot. The
// caption follows to the right of the box.
#include "grid/celltype/VekCheckBoxType.h"

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/celltype/VekThemedGlyph.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"

namespace {

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// Two polylines round a box: the first pen on the left and top edges, the second
// on the right and bottom.
void Edges(CDC* dc, const CRect& b, CPen* topLeft, CPen* bottomRight)
{
    {
        const CVekSelectedObject<CPen> pen(dc, topLeft);
        const POINT leftTop[3] = {{b.left, b.bottom}, {b.left, b.top}, {b.right, b.top}};
        dc->Polyline(leftTop, 3);
    }
    const CVekSelectedObject<CPen> pen(dc, bottomRight);
    const POINT rightBottom[3] = {{b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
    dc->Polyline(rightBottom, 3);
}

CPen* StockPen(int index) { return CPen::FromHandle(reinterpret_cast<HPEN>(GetStockObject(index))); }

// The part for a value: unchecked, checked (the tick style) or mixed (the cross).
int ThemePartFor(long style, double value)
{
    const bool round = (style & CHECKBOX_ROUND) != 0;
    if (value <= 0)
        return round ? ThemeRadioUnchecked : ThemeCheckUnchecked;
    if (style & CHECKBOX_CHECKMARK)
        return round ? ThemeRadioChecked : ThemeCheckChecked;
    return round ? ThemeRadioMixed : ThemeCheckMixed;
}

}  // namespace

void CVekCheckBoxType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    DrawBorder(dc, rect, rect, cell);
    const long style = cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
    const double value = cell->GetNumber();
    int state = CVekThemes::GetThemeState(selected > 0, current > 0);
    if ((style & EXSTYLE_DISABLED) || value > 1)
        state = ThemeStateDisabled;
    const BoxPlace place = PlaceBox(dc, *rect, cell);
    CRect box = place.box;
    const int h = place.side;

    const bool highlighted = selected != 0 || (current != 0 && (DrawSettingsOf(m_ctrl).currentCellMode & 2));
    DrawBackground(dc, rect, highlighted ? cell->GetHBackColor() : cell->GetBackColor(), row, col, cell,
                   current != 0, highlighted ? selected != 0 : 0);

    // A box too small to read is not drawn at all, in any look.
    if (h >= 6) {
        // A column narrower than the box keeps the box to itself.
        const CVekSavedDC saved(dc);
        dc->IntersectClipRect(rect);
        const bool themed =
            m_useThemes && DrawThemedGlyph(dc->GetSafeHdc(), ThemePartFor(style, value), state, &box);
        if (!themed) {
            const bool round = (style & CHECKBOX_ROUND) && !(style & (CHECKBOX_3DRECESSED | CHECKBOX_3DRAISED));
            DrawFrame(dc, box, style, highlighted);
            if (!round) {
                box.left += 1;
                box.top += 1;
                if (value > 1)
                    FillDither(dc, box, false);
            }
            if (cell->GetReadOnly() == 1)
                FillDither(dc, box, round);
            if (value > 0)
                DrawMark(dc, box, style, h, value, highlighted);
        }
    }
    if (!(style & CHECKBOX_USEALIGN))
        DrawCaption(dc, rect, h, col, row, cell, selected, current);
}

// The frame; the 3D styles shrink box to the inside of their outer ring.
void CVekCheckBoxType::DrawFrame(CDC* dc, CRect& box, long style, bool highlighted)
{
    CPen* black = StockPen(BLACK_PEN);
    CPen* ink = highlighted ? StockPen(WHITE_PEN) : black;
    if (style & CHECKBOX_3DRECESSED) {
        Edges(dc, box, &m_shadowPen, &m_lightPen);
        box.DeflateRect(1, 1);
        Edges(dc, box, black, &m_facePen);
    } else if (style & CHECKBOX_3DRAISED) {
        Edges(dc, box, &m_lightPen, black);
        box.DeflateRect(1, 1);
        Edges(dc, box, &m_facePen, &m_shadowPen);
    } else if (style & CHECKBOX_ROUND) {
        const CVekSelectedObject<CPen> pen(dc, ink);
        const POINT start{box.right, box.top + box.Height() / 2};
        dc->Arc(&box, start, start);
    } else {
        Edges(dc, box, ink, ink);
    }
}

// The checkerboard in the button face and highlight colours (the brush's 0 and 1
// bits take the text and background colours); a plain window fill without it.
void CVekCheckBoxType::FillDither(CDC* dc, const CRect& box, bool round)
{
    const CVekSavedDC saved(dc);
    CBrush window;
    CBrush* brush = &m_ditherBrush;
    if (!m_ditherBrush.GetSafeHandle()) {
        window.CreateSysColorBrush(COLOR_WINDOW);
        brush = &window;
    }
    dc->SetTextColor(GetSysColor(COLOR_BTNFACE));
    dc->SetBkColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    if (!round) {
        dc->FillRect(&box, brush);
        return;
    }
    // A round box keeps its outline: the fill stays inside it.
    const CVekSelectedObject<CBrush> fill(dc, brush);
    const CVekSelectedObject<CPen> noPen(dc, StockPen(NULL_PEN));
    dc->Ellipse(box.left + 1, box.top + 1, box.right, box.bottom);
}

void CVekCheckBoxType::DrawMark(CDC* dc, CRect box, long style, int h, double value, bool highlighted)
{
    CPen* pen = value > 1 ? &m_shadowPen : StockPen(highlighted ? WHITE_PEN : BLACK_PEN);
    const CVekSelectedObject<CPen> selected(dc, pen);
    const int l = box.left, t = box.top, r = box.right, b = box.bottom;
    if (style & CHECKBOX_CHECKMARK) {
        // The tick reaches past the box's top right corner.
        const POINT tick[3] = {{l + 2, b - 4}, {l + 4, b - 2}, {r + 3, t - 1}};
        dc->Polyline(tick, 3);
        if (h >= 10) {
            const POINT upper[3] = {{l + 2, b - 5}, {l + 4, b - 3}, {r + 3, t - 2}};
            dc->Polyline(upper, 3);
            Line(dc, l + 5, b - 2, r + 4, t - 1);
            Line(dc, l + 2, b - 6, l + 5, b - 3);
        }
        return;
    }
    if (style & CHECKBOX_ROUND) {
        box.DeflateRect(2, 2);
        LOGPEN logPen{};
        pen->GetLogPen(&logPen);
        CBrush dot(logPen.lopnColor);
        const CVekSelectedObject<CBrush> fill(dc, &dot);
        dc->Ellipse(&box);
        return;
    }
    box.left += 1;
    box.top += 1;
    box.right -= 2;
    box.bottom -= 2;
    const int cl = box.left, ct = box.top, cr = box.right, cb = box.bottom;
    Line(dc, cl, ct, cr + 1, cb + 1);
    Line(dc, cl, cb, cr + 1, ct - 1);
    if (h >= 10) {
        Line(dc, cl + 1, ct, cr + 1, cb);
        Line(dc, cl, cb - 1, cr, ct - 1);
        Line(dc, cl, ct + 1, cr, cb + 1);
        Line(dc, cl + 1, cb, cr + 1, ct);
    }
}

// The label as caption, right of the box.
void CVekCheckBoxType::DrawCaption(CDC* dc, RECT* rect, int h, int col, long row, CVekCell* cell, int selected,
                                   int current)
{
    const LONG left = rect->left;
    rect->left += h + 6;
    m_drawLabelText = TRUE;
    m_drawingCaption = true;
    CVekCellType::DrawText(dc, rect, 0, col, row, cell, selected, current);
    m_drawingCaption = false;
    rect->left = left;
}

void CVekCheckBoxType::DrawBackground(CDC* dc, RECT* rect, COLORREF backColor, long row, int col, CVekCell* cell,
                                      int current, int selected)
{
    if (m_drawingCaption && dc && cell && m_useThemes && CVekThemes::ThemesActive()) {
        dc->SetBkMode(TRANSPARENT);
        return;
    }
    CVekCellType::DrawBackground(dc, rect, backColor, row, col, cell, current, selected);
}
