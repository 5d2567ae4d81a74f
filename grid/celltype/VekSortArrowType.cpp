#include "grid/celltype/VekSortArrowType.h"

#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/SysMetrics.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"

namespace {
constexpr WCHAR kSpinClass[] = u"SPIN";
constexpr int kSpinUp = 1;
constexpr int kSpinDown = 2;
constexpr COLORREF kLight = RGB(255, 255, 255);
constexpr COLORREF kDark = RGB(0, 0, 0);

// The spin part's state: pressed when selected, hot when current.
int SpinState(int selected, int current)
{
    return selected ? 3 : current ? 2 : 1;
}

// Lines from the pen's position through the points, in one colour.
void LinesTo(CDC* dc, COLORREF color, std::initializer_list<POINT> points)
{
    CPen pen(PS_SOLID, 1, color);
    const CVekSelectedObject<CPen> selected(dc, &pen);
    for (const POINT& p : points)
        dc->LineTo(p);
}
}  // namespace

CVekSortArrowType::CVekSortArrowType() : m_btnWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    // The arrow sits between the text and the next cell: the text stays inside.
    m_canOverlap = FALSE;
}

CVekSortArrowType::~CVekSortArrowType() = default;

const char* CVekSortArrowType::GetName() { return "Sort Arrow"; }

const UUID* CVekSortArrowType::GetUUID()
{
    static const UUID id{0x5a0e1c0a, 0x2c87, 0x4f05, {0xa4, 0x9b, 0x66, 0x3e, 0x01, 0xd8, 0x7c, 0x12}};
    return &id;
}

void CVekSortArrowType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    CVekCellType::GetBestSize(dc, size, cell);
    if (size && cell)
        size->cx += m_btnWidth;
}

// An engraved triangle: light on the edges facing down and right, dark on the
// others.
void CVekSortArrowType::DrawScreenArrow(CDC* dc, const RECT& a, int t, int y0, bool up, int state)
{
    const HDC hdc = dc->GetSafeHdc();
    const POINT apex{a.left + 2 * t, up ? y0 : y0 + 2 * t};
    if (up) {
        if (m_useThemes && CVekThemes::DrawThemeClassPart(nullptr, hdc, kSpinClass, kSpinUp, state, &a, nullptr, true))
            return;
        dc->MoveTo(a.left + t, y0 + 2 * t);
        LinesTo(dc, kLight, {{a.right - t, y0 + 2 * t}, apex});
        LinesTo(dc, kDark, {{a.left + t, y0 + 2 * t}});
        return;
    }
    if (m_useThemes && CVekThemes::DrawThemeClassPart(nullptr, hdc, kSpinClass, kSpinDown, state, &a, nullptr, true))
        return;
    dc->MoveTo(a.right - t, y0);
    LinesTo(dc, kDark, {{a.left + t, y0}, apex});
    LinesTo(dc, kLight, {{a.right - t, y0}});
}

void CVekSortArrowType::DrawPrintedArrow(CDC* dc, const RECT& a, const RECT& r, bool up, double s)
{
    const int m = r.top + (r.bottom - r.top) / 2;
    const auto at = [&](double dx, double dy) { return POINT{static_cast<LONG>(a.right - dx * s), static_cast<LONG>(m + dy * s)}; };
    if (up) {
        dc->MoveTo(at(8, -4));
        LinesTo(dc, kDark, {at(12, 4)});
        LinesTo(dc, kLight, {at(4, 4), at(8, -4)});
        return;
    }
    dc->MoveTo(at(4, -4));
    LinesTo(dc, kDark, {at(12, -4), at(8, 4)});
    LinesTo(dc, kLight, {at(4, -4)});
}

void CVekSortArrowType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell || rect->right < rect->left || rect->bottom < rect->top)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    const CVekSavedDC saved(dc);
    // Borders wider than a tiny cell stay inside it.
    dc->IntersectClipRect(rect);
    DrawBorder(dc, rect, rect, cell);
    const bool printing = dc->IsPrinting();
    const double s = printing && m_ctrl && m_ctrl->m_print ? m_ctrl->m_print->m_scaleX : 1.0;
    // The normal back colour even when selected: the selection shows in the arrow.
    DrawBackground(dc, rect, cell->GetBackColor(), row, col, cell, current > 0, selected > 0);
    const RECT r = *rect;
    const int height = r.bottom - r.top;
    RECT a = r;
    a.left = r.right - static_cast<LONG>(m_btnWidth * s);
    if (a.left < r.left) {
        a.left = r.left;
        a.right = r.left + m_btnWidth;
    }
    int t = m_btnWidth / 4;
    if (t >= height)
        t = height - static_cast<int>(s);
    const int y0 = r.top + height / 2 - t;
    {
        // A cell narrower than the arrow shows what fits of it, never more.
        const CVekSavedDC clipped(dc);
        dc->IntersectClipRect(&r);
        const bool up = (cell->GetCellTypeEx() & SORTARROW_UP) != 0;
        if (printing)
            DrawPrintedArrow(dc, a, r, up, s);
        else
            DrawScreenArrow(dc, a, t, y0, up, SpinState(selected, current));
    }
    if (a.left <= r.left)
        return;
    // The text keeps the normal colours too; only its theme state follows the
    // selection, as the background's does.
    CVekCell shown;
    shown.CopyInfoFrom(cell);
    shown.SetHBackColor(cell->GetBackColor());
    shown.SetHTextColor(cell->GetTextColor());
    RECT textArea{r.left, r.top, a.left, r.bottom};
    DrawText(dc, &textArea, 0, col, row, &shown, selected, current);
}
