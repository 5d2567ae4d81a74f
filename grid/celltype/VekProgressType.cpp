/*
 * Paints a cell's number as two adjoining bar parts that share one line of text. OnDraw narrows
 * the clip to the cell, draws border and background, and works out the percentage, the text and a
 * single text origin. It then hands the same text and origin to DrawBarPart for the filled part
 * and again for the rest, and each call shows only what falls inside its part. DrawBarPart reads
 * m_useThemes, which OnDraw sets first from the cell unless m_themeOverride is on. GetBestSize
 * takes its text from DisplayText too, so it measures what is drawn.
 */
#include "grid/celltype/VekProgressType.h"

#include "grid/celltype/VekBarText.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

CVekProgressType::CVekProgressType()
{
    // The number is drawn as a bar: its text must not spill into empty neighbours.
    m_canOverlap = FALSE;
}

CVekProgressType::~CVekProgressType() = default;

const char* CVekProgressType::GetName() { return "Progress Bar"; }

const UUID* CVekProgressType::GetUUID()
{
    static const UUID id{0x5a0e1c0b, 0x3f42, 0x4e17, {0x8a, 0x61, 0x0c, 0x93, 0x27, 0xd4, 0x5b, 0xe2}};
    return &id;
}

std::string CVekProgressType::DisplayText(CVekCell* cell, int percent)
{
    if (cell->GetCellTypeEx() == PROGRESS_LABELTEXT) {
        const char* label = cell->GetLabelText();
        // A null label becomes empty text, because a std::string cannot be built from a null
        // pointer.
        return label ? label : "";
    }
    return BarPercentText(percent);
}

void CVekProgressType::DrawBarPart(CDC* dc, const RECT& part, int themePart, int state, const std::string& text,
                                   POINT at, const RECT& textRect, UINT format, COLORREF back, COLORREF ink,
                                   long row, int col, CVekCell* cell, int current, int selected)
{
    const HDC hdc = dc->GetSafeHdc();
    // With themes off, or when the style cannot draw the part, the plain background in the back
    // colour takes its place.
    if (!m_useThemes || !CVekThemes::DrawThemePart(nullptr, hdc, themePart, state, &part, nullptr))
        DrawBackground(dc, const_cast<RECT*>(&part), back, row, col, cell, current, selected);
    // Each part carries only its share of the text, so the text changes colour
    // exactly at the fill edge, themed or not.
    const CVekSavedDC saved(dc);
    // Intersecting can only narrow a clip region. The saved state must be back before the other
    // part is drawn, or the two side-by-side clips would leave nothing visible.
    dc->IntersectClipRect(&part);
    const int length = static_cast<int>(text.size());
    if (m_useThemes &&
        CVekThemes::DrawThemePartText(nullptr, hdc, themePart, state, text.c_str(), length, format, &textRect))
        return;
    dc->SetTextColor(ink);
    dc->ExtTextOut(at.x, at.y, ETO_CLIPPED, &part, text.c_str(), static_cast<UINT>(length));
}

void CVekProgressType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    // A rectangle turned inside out (a hidden part of a join) has nothing to show.
    if (!dc || !rect || !cell || rect->right < rect->left || rect->bottom < rect->top)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    const CVekSavedDC saved(dc);
    // Borders wider than a tiny cell stay inside it.
    dc->IntersectClipRect(rect);
    DrawBorder(dc, rect, rect, cell);
    const RECT inner = *rect;
    // Tested again because DrawBorder was handed rect to change, and a tiny cell may have no
    // inside left.
    if (inner.right <= inner.left || inner.bottom <= inner.top)
        return;
    dc->IntersectClipRect(&inner);

    const int percent = BarPercentOf(cell);
    const std::string text = DisplayText(cell, percent);
    // The font has to be selected before the text is measured below, or the origin would be worked
    // out for another font.
    const CVekSelectedObject<CFont> font(dc, cell->IsPropertySet(CELLPROP_FONT) ? cell->GetFont() : nullptr);
    const short align = cell->IsPropertySet(CELLPROP_ALIGNMENT) ? cell->GetAlignment() : 0;
    const int length = static_cast<int>(text.size());
    const POINT at = BarTextOrigin(inner, align, dc->GetTextExtent(text.c_str(), length));

    RECT r = inner;
    DrawBackground(dc, &r, cell->GetBackColor(), row, col, cell, current > 0, selected > 0);
    // The bar stays one pixel clear at the top and bottom, where the background shows: an inside
    // from 0 to 20 gives a bar from 1 to 19.
    r.top += 1;
    r.bottom -= 1;
    RECT textRect{at.x, at.y, r.right, r.bottom};
    const int state = CVekThemes::GetThemeState(selected > 0, current > 0);
    if (m_useThemes)
        CVekThemes::GetThemePartTextExtent(nullptr, dc->GetSafeHdc(), ThemeProgressBar, state, text.c_str(), length,
                                           0, &textRect, &textRect);

    // Multiplying before dividing keeps the integer result from collapsing to 0: a width of 50 at
    // 33 percent gives 1650 / 100 = 16 pixels.
    const LONG fill = r.left + (r.right - r.left) * percent / 100;
    RECT filled{r.left, r.top, fill, r.bottom};
    dc->SetBkColor(cell->GetHBackColor());
    DrawBarPart(dc, filled, ThemeProgressChunk, state, text, at, textRect, 0, cell->GetHBackColor(),
                cell->GetHTextColor(), row, col, cell, current > 0, selected > 0);
    // At 100 percent the filled part reaches the right edge and there is no rest to draw.
    if (percent < 100) {
        const RECT rest{fill, r.top, inner.right, r.bottom};
        DrawBarPart(dc, rest, ThemeProgressBar, state, text, at, textRect, DT_RIGHT, cell->GetBackColor(),
                    cell->GetTextColor(), row, col, cell, current > 0, selected > 0);
    }
}

void CVekProgressType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!size || !cell)
        return;
    // The base class measures a cell, so the shown text is put into a copy.
    CVekCell shown;
    shown.CopyInfoFrom(cell);
    shown.SetText(DisplayText(cell, BarPercentOf(cell)).c_str());
    CVekCellType::GetBestSize(dc, size, &shown);
}
