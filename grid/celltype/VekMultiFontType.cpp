/*
 * Measures and draws cell text whose inline tags change font and colour part-way through. Both
 * jobs step through the text with the same parser and send each tag to ApplyTagBody, so a width
 * measured beforehand matches what is drawn. ReadScale has to run first, because font tags
 * multiply their size by the scale it stores in the object. OnDraw paints border, background and
 * bitmap, works out a starting point from the alignment, then hands over to DrawMarkup; tags act
 * on the device context itself, which is why its state is saved around each pass.
 */
#include "grid/celltype/VekMultiFontType.h"

#include <algorithm>
#include <string>

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekMarkupParser.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/control/VekCtrl.h"
#include "grid/control/VekPrintInfo.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

namespace {

// Text starts this far inside the cell, and ends this far inside on the right.
constexpr int kTextInset = 3;
// A bottom-aligned text stands on a baseline this far above the bottom edge.
constexpr int kBaselineLift = 6;

std::string TextOf(CVekCell* cell)
{
    if (!cell->IsPropertySet(CELLPROP_TEXT) || !cell->GetText())
        return std::string();
    return std::string(cell->GetText(), static_cast<size_t>(cell->GetTextLength()));
}

// The bitmap's share of the best width: the bitmap scaled to the row's height.
int BitmapWidth(CVekCell* cell, int rowHeight)
{
    CBitmap* bitmap = cell->IsPropertySet(CELLPROP_BITMAP) ? cell->GetBitmap() : nullptr;
    BITMAP info{};
    if (!bitmap || !bitmap->GetBitmap(&info) || info.bmHeight <= 0)
        return 0;
    // Dividing as double keeps the fraction: a bitmap 60 wide and 40 high in a row of 20 gives 0.5
    // * 60 = 30, where integer division would give 0.
    return static_cast<int>(static_cast<double>(rowHeight) / info.bmHeight * info.bmWidth);
}

} // namespace

CVekMultiFontType::CVekMultiFontType()
{
    m_canOverlap = FALSE;
}

CVekMultiFontType::~CVekMultiFontType() = default;

const char* CVekMultiFontType::GetName() { return "Multi-Font"; }

const UUID* CVekMultiFontType::GetUUID()
{
    static const UUID id{0x5a0e1c0f, 0x2b4d, 0x4e61, {0x8a, 0x37, 0x10, 0xc2, 0x5e, 0x91, 0x6d, 0x0f}};
    return &id;
}

void CVekMultiFontType::ReadScale(CDC* dc)
{
    // The object outlives a single draw, so the scale is reset each time; otherwise a print's
    // scale would carry over to the screen.
    m_scaleX = m_scaleY = 1.0f;
    if (dc->IsPrinting() && m_ctrl && m_ctrl->m_print) {
        m_scaleY = static_cast<float>(m_ctrl->m_print->m_scaleX);
        m_scaleX = static_cast<float>(m_ctrl->m_print->m_scaleY);
    }
}

int CVekMultiFontType::ApplyTag(CDC* dc, CString* body)
{
    if (!body)
        return 1;
    return ApplyTagBody(dc, body->GetString(), body->GetLength());
}

int CVekMultiFontType::ApplyTagBody(CDC* dc, const char* body, int length)
{
    const VekMarkupTag tag = CVekMarkupParser::ParseTag(body, length);
    // Tested before dc, so an unknown tag returns 1 even without a context, while a known tag
    // without one returns 0 and changes nothing.
    if (tag.kind == VekMarkupTagKind::Other)
        return 1;
    if (!dc)
        return 0;
    if (tag.kind == VekMarkupTagKind::Color) {
        dc->SetTextColor(tag.color);
        return 0;
    }
    // The parser clamped the unscaled size, so the product is clamped again: 12 at scale 2.5 gives
    // 30, and 12 at 0.05 truncates to 0 and is raised to 1.
    const int height = CVekMarkupParser::ClampSize(static_cast<long long>(tag.size * static_cast<double>(m_scaleY)));
    // If no font comes back, the text continues in the font already selected and the tag still
    // counts as known.
    if (CFont* font = m_fonts.Get(tag.face, height, tag.weight)) {
        dc->SelectObject(font);
        m_tagFont = font;
    }
    return 0;
}

int CVekMultiFontType::MarkupWidth(CDC* dc, const char* text, int length)
{
    // Measuring really selects fonts and sets colours; restoring them lets a following draw start
    // from the same font.
    const CVekSavedDC saved(dc);
    CVekMarkupParser parser(text, length);
    VekMarkupStep step;
    int width = 0;
    while (parser.Next(&step)) {
        if (step.kind == VekMarkupStepKind::Tag)
            ApplyTagBody(dc, text + step.start, step.length);
        else
            width += dc->GetTextExtent(text + step.start, step.length).cx;
    }
    return width;
}

void CVekMultiFontType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!dc || !size || !cell)
        return;
    ReadScale(dc);
    const std::string text = TextOf(cell);
    const int bitmap = BitmapWidth(cell, size->cy);
    // On entry size->cy is the row height that scales the bitmap, so it must be read before the
    // next line overwrites it.
    size->cx = bitmap + MarkupWidth(dc, text.data(), static_cast<int>(text.size())) + 6;
    size->cy = 2;
}

void CVekMultiFontType::DrawMarkup(CDC* dc, const RECT& area, int x, int y, const char* text, int length)
{
    CVekMarkupParser parser(text, length);
    VekMarkupStep step;
    RECT clip = area;
    while (parser.Next(&step)) {
        if (step.kind == VekMarkupStepKind::Tag) {
            ApplyTagBody(dc, text + step.start, step.length);
            continue;
        }
        if (x >= area.right)
            break;  // every further character lies right of the cell
        // Each character is clipped to the cell from its own left edge on; text
        // that starts left of the cell (right-aligned and too wide) stays inside it.
        clip.left = std::max(x, static_cast<int>(area.left));
        dc->ExtTextOut(x, y, ETO_CLIPPED, &clip, text + step.start, static_cast<UINT>(step.length));
        // Measured under the font the latest tag left selected, so x advances exactly as
        // MarkupWidth counted.
        x += dc->GetTextExtent(text + step.start, step.length).cx;
    }
}

void CVekMultiFontType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    // The theme flag stays the type's own: the cell's flag is not read here.
    const CVekSavedDC saved(dc);
    const std::string text = TextOf(cell);
    const int length = static_cast<int>(text.size());
    ReadScale(dc);
    // Taken before DrawBorder receives the writable rect, so the bitmap's share is based on the
    // full cell height.
    const int fullHeight = rect->bottom - rect->top;
    DrawBorder(dc, rect, rect, cell);

    const bool highlighted = selected != 0 || (current != 0 && (DrawSettingsOf(m_ctrl).currentCellMode & 2));
    dc->SetTextColor(highlighted ? cell->GetHTextColor() : cell->GetTextColor());
    const COLORREF back = highlighted ? cell->GetHBackColor() : cell->GetBackColor();
    DrawBackground(dc, rect, back, -1, -1, nullptr, 0, 0);

    RECT area = *rect;
    if (cell->IsPropertySet(CELLPROP_BITMAP))
        area.left += DrawBitmap(dc, cell->GetBitmap(), &area, back);

    const short align = cell->IsPropertySet(CELLPROP_ALIGNMENT) ? cell->GetAlignment() : 0;
    int x = area.left + kTextInset;
    if (align & (ALIGN_CENTER | ALIGN_RIGHT)) {
        const int best = BitmapWidth(cell, fullHeight) + MarkupWidth(dc, text.data(), length) + 6;
        // With area 0 to 200, no bitmap and 94 pixels of text, best is 100: centred text starts at
        // 50, right-aligned at 97. Centre wins if both bits are set, and a best wider than the
        // area can put x left of it, which DrawMarkup clips.
        x = (align & ALIGN_CENTER) ? area.left + (area.right - area.left - best) / 2 : area.right - best - kTextInset;
    }
    int y = area.top + 1;
    if (align & ALIGN_VCENTER) {
        const int h = dc->GetTextExtent(text.data(), length).cy;
        y = area.top + (area.bottom - area.top - h) / 2;
    } else if (align & ALIGN_BOTTOM) {
        y = area.bottom - kBaselineLift;
        // From here y means the baseline rather than the top, so runs of different sizes line up;
        // the saved context undoes this on return.
        dc->SetTextAlign(TA_BASELINE);
    }
    DrawMarkup(dc, area, x, y, text.data(), length);
}
