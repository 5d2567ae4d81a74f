/*
 * Draws a cell as a caption strip with the cell's text below it, and keeps the in-place editor out
 * of the strip. SetLabelFont sets the font, its colour and the height that StripHeight works from;
 * OnDraw and GetEditArea both take the strip from there, so text and editor start at the same
 * offset. The caption is the cell's label, and a cell without one still keeps the strip free.
 */
#include "grid/celltype/VekLabeledType.h"

#include <algorithm>
#include <cstring>

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"

CVekLabeledType::CVekLabeledType()
{
    m_canOverlap = FALSE;
    SetLabelFont(12, FW_LIGHT, "Arial", RGB(0, 0, 0));
}

CVekLabeledType::~CVekLabeledType() = default;

const char* CVekLabeledType::GetName() { return "Labeled"; }

const UUID* CVekLabeledType::GetUUID()
{
    static const UUID id{0x5a0e1c12, 0x0f7b, 0x4a90, {0x93, 0x6e, 0x51, 0xab, 0x02, 0xc8, 0x7d, 0x12}};
    return &id;
}

int CVekLabeledType::SetLabelFont(int height, int weight, const char* face, COLORREF color)
{
    // Made in a local object first, so a failure returns with the present font untouched. On
    // success the old font is deleted before the handle moves over, and Detach leaves the local
    // object nothing to destroy.
    CFont font;
    if (!font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face ? face : ""))
        return 1;
    m_labelFont.DeleteObject();
    m_labelFont.Attach(font.Detach());
    m_labelHeight = height;
    m_labelColor = color;
    return 0;
}

int CVekLabeledType::GetEditArea(RECT* rect)
{
    // The limit matters in low cells: a strip of 12 in a cell 8 high moves the top down by 8 only,
    // giving an empty rectangle.
    if (rect)
        rect->top = std::min(rect->top + StripHeight(), rect->bottom);
    if (m_ctrl && m_ctrl->m_editInProgress)
        m_ctrl->RedrawCell(m_ctrl->m_editCol, m_ctrl->m_editRow);
    return 0;
}

void CVekLabeledType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    const CVekSavedDC saved(dc);
    DrawBorder(dc, rect, rect, cell);
    // The current cell takes the highlight colours only if bit 2 of the current cell mode is set;
    // a selected cell takes them in any mode.
    const bool highlighted = selected != 0 || (current != 0 && (DrawSettingsOf(m_ctrl).currentCellMode & 2));
    DrawBackground(dc, rect, highlighted ? cell->GetHBackColor() : cell->GetBackColor(), row, col, cell,
                   current > 0, highlighted ? selected > 0 : 0);
    // Opaque text would paint boxes of background colour over the themed background.
    if (m_useThemes && CVekThemes::ThemesActive())
        dc->SetBkMode(TRANSPARENT);

    const int strip = std::min(StripHeight(), static_cast<int>(rect->bottom - rect->top));
    const char* label = cell->IsPropertySet(CELLPROP_LABEL) ? cell->GetLabelText() : nullptr;
    if (label && *label) {
        const RECT caption{rect->left, rect->top, rect->right, rect->top + strip};
        // Selected for this block only, so the text below is not drawn in the caption's font.
        const CVekSelectedObject<CFont> font(dc, &m_labelFont);
        dc->SetTextColor(m_labelColor);
        dc->ExtTextOut(rect->left, rect->top, ETO_CLIPPED, &caption, label, static_cast<UINT>(std::strlen(label)));
    }
    dc->SetTextColor(highlighted ? cell->GetHTextColor() : cell->GetTextColor());
    RECT below = *rect;
    below.top += strip;
    // The standard drawing gets only the part below the strip; in a cell no higher than the strip
    // that part is empty.
    DrawText(dc, &below, 0, col, row, cell, selected, current);
}

void CVekLabeledType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!size || !cell)
        return;
    CVekCellType::GetBestSize(dc, size, cell);
    const char* label = cell->IsPropertySet(CELLPROP_LABEL) ? cell->GetLabelText() : nullptr;
    // Without a DC the caption cannot be measured, and without a caption nothing needs widening,
    // so the standard size stands.
    if (!dc || !label || !*label)
        return;
    const CVekSelectedObject<CFont> font(dc, &m_labelFont);
    CRect r(0, 0, 0, 0);
    // DT_NOPREFIX measures an ampersand as a character of its own, as ExtTextOut draws it in
    // OnDraw.
    dc->DrawText(label, -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    size->cx = std::max(static_cast<int>(size->cx), r.Width());
}
