// CVekAdvProgressType: drawing. The levels are laid along the bar one after the
// other up to the value, the rest of the bar takes the cell's back colour, the
// margins are filled plain, and a horizontal bar gets tick marks along its bottom.
#include <algorithm>

#include "grid/celltype/VekAdvProgressType.h"
#include "grid/celltype/VekBarText.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

namespace {
// A place along the bar: start + (end - start) × percent / 100, truncating.
LONG Position(LONG start, LONG end, int percent)
{
    return start + static_cast<LONG>(static_cast<long long>(end - start) * percent / 100);
}

void TextIn(CDC* dc, POINT at, const RECT& clip, const std::string& text, COLORREF ink)
{
    if (clip.right <= clip.left || clip.bottom <= clip.top)
        return;
    dc->SetTextColor(ink);
    dc->ExtTextOut(at.x, at.y, ETO_CLIPPED, &clip, text.c_str(), static_cast<UINT>(text.size()));
}

void MarkLine(CDC* dc, int x, LONG bottom, int height)
{
    dc->MoveTo(x, bottom);
    dc->LineTo(x, bottom - height);
}
}  // namespace

RECT CVekAdvProgressType::BarRect(const RECT& inner) const
{
    RECT bar = inner;
    const int margin = std::max(m_margin, 0);
    if (Vertical()) {
        bar.left += margin;
        bar.right -= margin;
        if (bar.right < bar.left)
            bar.left = bar.right = inner.left + (inner.right - inner.left) / 2;
    } else {
        bar.top += margin;
        bar.bottom -= margin;
        if (bar.bottom < bar.top)
            bar.top = bar.bottom = inner.top + (inner.bottom - inner.top) / 2;
    }
    return bar;
}

RECT CVekAdvProgressType::Segment(const RECT& r, int fromPercent, int toPercent, const RECT& inner) const
{
    const LONG start = StartOf(inner);
    const LONG end = EndOf(inner);
    const LONG a = Position(start, end, fromPercent);
    const LONG b = Position(start, end, toPercent);
    RECT s = r;
    switch (m_direction) {
    case ADVPROGRESS_TOPTOBOTTOM: s.top = a; s.bottom = b; break;
    case ADVPROGRESS_RIGHTTOLEFT: s.right = a; s.left = b; break;
    case ADVPROGRESS_BOTTOMTOTOP: s.bottom = a; s.top = b; break;
    default: s.left = a; s.right = b; break;
    }
    return s;
}

// Each level runs from where the one below ended to its own bound or the value,
// whichever is lower; levels above the value stay empty. A level set below the
// one before it (the checks only look one level down) stays empty as well.
void CVekAdvProgressType::DrawLevels(CDC* dc, const RECT& bar, const RECT& inner, int value, const std::string& text,
                                     POINT at, COLORREF ink, int* reached)
{
    int from = 0;
    for (int i = 0; i < m_numLevels; ++i) {
        const int to = std::max(from, std::min(m_levelPercents[static_cast<size_t>(i)], value));
        RECT segment = Segment(bar, from, to, inner);
        if (to > from) {
            DrawBackground(dc, &segment, m_levelColors[static_cast<size_t>(i)], -1, -1, nullptr, 0, 0);
            TextIn(dc, at, segment, text, ink);
        }
        from = to;
    }
    *reached = from;
}

void CVekAdvProgressType::DrawMargins(CDC* dc, const RECT& inner, COLORREF back)
{
    const int margin = std::min<long>(std::max(m_margin, 0), Vertical() ? inner.right - inner.left : inner.bottom - inner.top);
    if (margin <= 0)
        return;
    RECT first = inner;
    RECT second = inner;
    if (Vertical()) {
        first.right = inner.left + margin;
        second.left = inner.right - margin;
    } else {
        first.bottom = inner.top + margin;
        second.top = inner.bottom - margin;
    }
    DrawBackground(dc, &first, back, -1, -1, nullptr, 0, 0);
    DrawBackground(dc, &second, back, -1, -1, nullptr, 0, 0);
}

// Every step a mark up from the bar's bottom; with the default step of 5 the
// halves are marked half the bar high and the quarters a third.
void CVekAdvProgressType::DrawTicks(CDC* dc, const RECT& bar, const RECT& inner, COLORREF ink)
{
    if (Vertical() || m_tickStep <= 0)
        return;
    CPen pen(PS_SOLID, 1, ink);
    const CVekSelectedObject<CPen> selected(dc, &pen);
    const int height = bar.bottom - bar.top;
    const LONG start = StartOf(inner);
    const LONG end = EndOf(inner);
    for (long long m = 0; m < 100; m += m_tickStep) {
        const int percent = static_cast<int>(m);
        const int x = Position(start, end, percent);
        if (m_tickStep == 5 && percent % 50 == 0) {
            for (int dx = -1; dx <= 1; ++dx)
                MarkLine(dc, x + dx, bar.bottom, height / 2);
        } else if (m_tickStep == 5 && percent % 25 == 0) {
            MarkLine(dc, x, bar.bottom, height / 3);
            MarkLine(dc, x + 1, bar.bottom, height / 3);
        } else {
            MarkLine(dc, x, bar.bottom, height / 4);
        }
    }
}

void CVekAdvProgressType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int, int)
{
    // A rectangle turned inside out (a hidden part of a join) has nothing to show.
    if (!dc || !rect || !cell || rect->right < rect->left || rect->bottom < rect->top)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    const CVekSavedDC saved(dc);
    const int value = BarPercentOf(cell);
    const short align = cell->IsPropertySet(CELLPROP_ALIGNMENT) ? cell->GetAlignment() : 0;
    const long ex = cell->GetCellTypeEx();
    // Borders wider than a tiny cell stay inside it.
    dc->IntersectClipRect(rect);
    DrawBorder(dc, rect, rect, cell);
    const RECT inner = *rect;
    if (inner.right <= inner.left || inner.bottom <= inner.top)
        return;
    dc->IntersectClipRect(&inner);
    std::string text = BarPercentText(value);
    if (ex & ADVPROGRESS_LABELTEXT)
        text = cell->GetLabelText() ? cell->GetLabelText() : "";
    const CVekSelectedObject<CFont> font(dc, cell->IsPropertySet(CELLPROP_FONT) ? cell->GetFont() : nullptr);
    const POINT at =
        BarTextOrigin(inner, align, dc->GetTextExtent(text.c_str(), static_cast<int>(text.size())));

    const RECT bar = BarRect(inner);
    int reached = 0;
    DrawLevels(dc, bar, inner, value, text, at, cell->GetHTextColor(), &reached);
    // The rest is painted whenever the levels stopped short of the end: also at
    // 100 % when the top level ends below 100.
    if (reached < 100) {
        RECT rest = Segment(bar, reached, 100, inner);
        dc->SetTextColor(cell->GetTextColor());
        DrawBackground(dc, &rest, cell->GetBackColor(), row, col, cell, 0, 0);
        TextIn(dc, at, rest, text, cell->GetTextColor());
    }
    DrawMargins(dc, inner, cell->GetBackColor());
    DrawTicks(dc, bar, inner, cell->GetTextColor());
}
