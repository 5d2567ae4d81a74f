// CVekCellType: the text of a cell — colours, background, bitmap, alignment and
// the one-line, multi-line and end-ellipsis outputs, each tried through the visual
// style first.
#include <string>

#include "grid/celltype/VekCellType.h"
#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"

namespace {
constexpr COLORREF kDisabledText = RGB(140, 140, 140);
constexpr UINT kBottomLineFormat = DT_NOPREFIX | DT_SINGLELINE | DT_BOTTOM;
constexpr UINT kEllipsisFormat = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

struct TextColors {
    COLORREF text;
    COLORREF back;
};

// Disabled text wins over the highlight; the current cell is highlighted only when
// the sheet's current-cell mode asks for it.
TextColors ColorsOf(CVekCell* cell, long ex, int selected, int current, int currentCellMode)
{
    // The property test guards the style bit, so a cell without an extended style is not treated
    // as disabled.
    if (cell->IsPropertySet(CELLPROP_CELLTYPEEX) && (ex & EXSTYLE_DISABLED))
        return {kDisabledText, cell->GetBackColor()};
    // With the default mode of 1 this bit test fails, and an unselected current cell keeps its
    // normal colours.
    if (selected != 0 || (current != 0 && (currentCellMode & 2)))
        return {cell->GetHTextColor(), cell->GetHBackColor()};
    return {cell->GetTextColor(), cell->GetBackColor()};
}

// The offset shifts left-aligned text only. In a cell from 0 to 100, with a text 40 wide, margin 4
// and offset 0, the start is 30 centred, 56 at the right and 4 at the left.
int AlignedX(const RECT& r, short align, int width, int margin, int offset)
{
    if (align & ALIGN_CENTER)
        return r.left + (r.right - r.left - width) / 2;
    if (align & ALIGN_RIGHT)
        return r.right - margin - width;
    return r.left + margin + offset;
}

// In a cell from 0 to 20, a text 13 high gets y 3 centred, 6 at the bottom and 1 at the top.
int AlignedY(const RECT& r, short align, int height)
{
    if (align & ALIGN_VCENTER)
        return r.top + (r.bottom - r.top - height) / 2;
    if (align & ALIGN_BOTTOM)
        return r.bottom - height - 1;
    return r.top + 1;
}
}  // namespace

bool CVekCellType::DrawThemedText(HDC dc, int x, int y, RECT* rect, const char* text, int len, UINT format,
                                  long themePart, int state)
{
    if (!m_useThemes || !rect || !CVekThemes::ThemesActive())
        return false;
    // Only this copy moves to the text's origin; the clip below uses the caller's rectangle
    // unchanged.
    RECT at = *rect;
    at.left = x;
    at.top = y;
    // The text starts at its origin but stays inside the cell, as plain text does:
    // right-aligned or overflowing text would otherwise spill over the neighbours.
    CDC* context = CDC::FromHandle(dc);
    const CVekSavedDC saved(context);
    if (context)
        context->IntersectClipRect(rect);
    return CVekThemes::DrawThemePartText(nullptr, dc, static_cast<int>(themePart), state, text, len, format, &at);
}

// Paints in layers, background, then bitmap, then text, so the order matters. rect->left may
// change on the way and is put back before the return.
void CVekCellType::DrawText(CDC* dc, RECT* rect, int offset, int col, long row, CVekCell* cell, int selected,
                            int current)
{
    if (!dc || !rect || !cell)
        return;
    const VekDrawSettings sheet = DrawSettingsOf(m_ctrl);
    const long ex = cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
    const int state = CVekThemes::GetThemeState(selected > 0, current > 0);

    // The text is copied: a cell type notification while drawing may reuse the record.
    std::string text;
    // The check box sets m_drawLabelText before it draws its caption through this method.
    if (m_drawLabelText || (ex & EXSTYLE_LABELTEXT)) {
        if (cell->IsPropertySet(CELLPROP_LABEL) && cell->GetLabelText())
            text = cell->GetLabelText();
    } else if (cell->IsPropertySet(CELLPROP_TEXT) && cell->GetText()) {
        text.assign(cell->GetText(), static_cast<size_t>(cell->GetTextLength()));
    }
    const int len = static_cast<int>(text.size());
    const short align = cell->IsPropertySet(CELLPROP_ALIGNMENT) ? cell->GetAlignment() : 0;
    // Selected before the measuring below, so that the extent and the output use the same font.
    const CVekSelectedObject<CFont> font(dc, cell->IsPropertySet(CELLPROP_FONT) ? cell->GetFont() : nullptr);

    const TextColors colors = ColorsOf(cell, ex, selected, current, sheet.currentCellMode);
    dc->SetTextColor(colors.text);
    const long part = cell->GetThemePart();
    // DrawBackground is virtual: the check box overrides it to leave the background alone under a
    // themed caption.
    if (!(part == ThemePushButton && CVekThemes::ThemesActive()))
        DrawBackground(dc, rect, colors.back, row, col, cell, current != 0, selected != 0);

    const LONG savedLeft = rect->left;
    if (cell->IsPropertySet(CELLPROP_BITMAP)) {
        // Without an offset the bitmap narrows the rectangle itself, so centred text is centred in
        // what remains.
        if (offset == 0) {
            rect->left += DrawBitmap(dc, cell->GetBitmap(), rect, colors.back);
        } else {
            // Here the rectangle moves for the bitmap alone and the offset grows instead. With
            // offset 10 and a bitmap that returns 16, the offset becomes 26, and left-aligned text
            // with margin 4 starts 30 from the left edge.
            rect->left += offset;
            const int used = DrawBitmap(dc, cell->GetBitmap(), rect, colors.back);
            rect->left = savedLeft;
            offset += used;
        }
    }
    // Left and top alignment place the text without its size: then it is not measured.
    const bool measured = (align & (ALIGN_CENTER | ALIGN_RIGHT | ALIGN_VCENTER | ALIGN_BOTTOM)) != 0;
    const CSize size = measured ? dc->GetTextExtent(text.c_str(), len) : CSize(0, 0);
    int x = AlignedX(*rect, align, size.cx, sheet.textMargin, offset);
    int y = AlignedY(*rect, align, size.cy);
    if (offset < 0)
        rect->left -= 1;
    // Whatever drew the background, text never paints its own box.
    dc->SetBkMode(TRANSPARENT);

    const HDC hdc = dc->GetSafeHdc();
    const int margin = sheet.textMargin;
    // Multi-line is tested first, so a cell with both styles wraps and gets no ellipsis.
    if (ex & EXSTYLE_MULTILINE) {
        RECT t = *rect;
        UINT format = DT_WORDBREAK | DT_NOPREFIX;
        if (align & ALIGN_CENTER) {
            format |= DT_CENTER;
        } else if (align & ALIGN_RIGHT) {
            format |= DT_RIGHT;
            t.right -= margin + offset;
        } else {
            t.left += margin + offset;
        }
        if (!DrawThemedText(hdc, t.left, t.top, &t, text.c_str(), len, format, part, state))
            dc->DrawText(text.c_str(), -1, &t, format);
    } else if (ex & EXSTYLE_ELLIPSIS) {
        RECT t = *rect;
        t.left += 3;
        // The ellipsis format has no vertical flag, so y brings in the vertical alignment.
        t.top = y;
        if (!DrawThemedText(hdc, x, y, &t, text.c_str(), len, kEllipsisFormat, part, state))
            dc->DrawText(text.c_str(), len, &t, kEllipsisFormat);
    } else {
        UINT format = DT_NOPREFIX;
        if (align & ALIGN_BOTTOM) {
            format = kBottomLineFormat;
            // DT_BOTTOM aligns within the rectangle it is given, so the themed output needs the
            // full height from rect->top, not the y already computed for the text.
            y = rect->top;
        }
        if (!DrawThemedText(hdc, x, y, rect, text.c_str(), len, format, part, state)) {
            // ExtTextOut has no bottom format and takes the text's own origin, so y is computed
            // again.
            if (align & ALIGN_BOTTOM)
                y = AlignedY(*rect, align, size.cy);
            dc->ExtTextOut(x, y, ETO_CLIPPED, rect, text.c_str(), static_cast<UINT>(len));
        }
    }
    // The bitmap or a negative offset may have moved the caller's left edge.
    rect->left = savedLeft;
}
