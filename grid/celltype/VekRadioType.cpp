/*
 * Shows a cell as a column of radio buttons, one for each line of its label, with the cell's
 * number as the zero-based index of the chosen one. Painting, clicks and the space key all split
 * the label with Options and read the number with ChosenIndex, so they agree on the numbering.
 * Painting and clicks also take the line height from the font FontOf picks, which ties a click's
 * height in the cell to an option. Both input handlers load the cell into the shared m_cell,
 * refuse a read-only one and end in Choose, which stores the index and sends the notification.
 */
#include "grid/celltype/VekRadioType.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/celltype/VekThemedGlyph.h"
#include "grid/control/VekCtrl.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CClientDC.h"

namespace {

constexpr UINT kSpace = 32;

// Cuts the number to a whole index: 1.9 gives 1. Not-a-number becomes -1, which matches no option.
// The clamp is needed because converting a double outside int's range is undefined behaviour.
int ChosenIndex(double value)
{
    if (std::isnan(value))
        return -1;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Null when the cell has no label set; Options turns that into an empty list.
const char* LabelOf(CVekCell* cell)
{
    return cell->IsPropertySet(CELLPROP_LABEL) ? cell->GetLabelText() : nullptr;
}

}  // namespace

CVekRadioType::CVekRadioType()
{
    m_canOverlap = FALSE;
    // The value changes through a click or the space key, not by typing.
    SetCanTextEdit(FALSE);
}

CVekRadioType::~CVekRadioType() = default;

const char* CVekRadioType::GetName() { return "Radio Button"; }

const UUID* CVekRadioType::GetUUID()
{
    static const UUID id{0x5a0e1c03, 0x61d4, 0x47a8, {0xb2, 0x0c, 0x5e, 0x93, 0x14, 0x7f, 0xd8, 0x26}};
    return &id;
}

// An option counts only once its newline is reached: "A\nB\n" gives two options, "A\nB" gives one.
// Empty lines count as options too, so the later ones keep their index.
std::vector<std::string> CVekRadioType::Options(const char* label)
{
    std::vector<std::string> options;
    if (!label)
        return options;
    const char* start = label;
    for (const char* p = label; *p; ++p) {
        if (*p != '\n')
            continue;
        const char* end = p;
        // Drops the carriage return of a CR LF pair. Testing end > start first keeps an empty
        // first line from reading before the label.
        if (end > start && end[-1] == '\r')
            --end;
        options.emplace_back(start, end);
        start = p + 1;
    }
    return options;
}

CFont* CVekRadioType::FontOf(CVekCell* cell) const
{
    if (cell->IsPropertySet(CELLPROP_FONT) && cell->GetFont())
        return cell->GetFont();
    return DrawSettingsOf(m_ctrl).defFont;
}

int CVekRadioType::LineHeight(CDC* dc) { return dc->GetTextExtent("X", 1).cy; }

BOOL CVekRadioType::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (updn == 0 || !m_ctrl || !rect || !point)
        return FALSE;
    m_ctrl->GetCellIndirect(col, row, &m_cell);
    if (m_cell.GetReadOnly() == 1)
        return FALSE;
    int h = 0;
    {
        // The block releases the font selection and then the device context before Choose redraws
        // the cell.
        CClientDC dc(m_ctrl);
        const CVekSelectedObject<CFont> font(&dc, FontOf(&m_cell));
        h = LineHeight(&dc);
    }
    const long dy = point->y - rect->top;
    // A negative dy must be refused here, since integer division would round -5 / 16 to 0 and pick
    // the first option.
    if (h <= 0 || dy < 0)
        return FALSE;
    const long index = dy / h;
    if (index >= static_cast<long>(Options(LabelOf(&m_cell)).size()))
        return FALSE;
    // A click on the option already chosen stores nothing but still sends the notification.
    Choose(col, row, static_cast<int>(index), index != ChosenIndex(m_cell.GetNumber()));
    return TRUE;
}

BOOL CVekRadioType::OnKeyDown(int col, long row, UINT* vcKey)
{
    if (!m_ctrl || !vcKey || *vcKey != kSpace)
        return FALSE;
    m_ctrl->GetCellIndirect(col, row, &m_cell);
    if (m_cell.GetReadOnly() == 1)
        return FALSE;
    const int count = static_cast<int>(Options(LabelOf(&m_cell)).size());
    if (count == 0)
        return FALSE;  // nothing to choose
    // A value that names no option moves to the first one.
    const int value = ChosenIndex(m_cell.GetNumber());
    // Space steps forward and wraps: with three options 0 goes to 1, 1 to 2 and 2 to 0, while -1
    // or 7 goes to 0.
    Choose(col, row, value >= 0 && value < count - 1 ? value + 1 : 0, true);
    return TRUE;
}

// Only the value is written back, so the column's defaults stay defaults.
void CVekRadioType::Choose(int col, long row, int index, bool store)
{
    if (store) {
        // Replaces what the handler loaded through GetCellIndirect, so SetCell writes back the
        // record from GetCell with just the number changed.
        m_ctrl->GetCell(col, row, &m_cell);
        m_cell.SetNumber(index);
        m_ctrl->SetCell(col, row, &m_cell);
        m_ctrl->RedrawCell(col, row);
    }
    // Sent after the store and the redraw, so a receiver that reads the cell finds the new index.
    OnCellTypeNotify(m_ID, col, row, CTN_RADIO_SET, index);
}

void CVekRadioType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    DrawBorder(dc, rect, rect, cell);
    const CVekSavedDC saved(dc);
    dc->IntersectClipRect(rect);
    const short align = cell->IsPropertySet(CELLPROP_ALIGNMENT) ? cell->GetAlignment() : 0;
    // Selected before LineHeight measures, because every line's position below follows from that
    // height.
    const CVekSelectedObject<CFont> font(dc, FontOf(cell));

    const bool highlighted = selected != 0 || (current != 0 && (DrawSettingsOf(m_ctrl).currentCellMode & 2));
    dc->SetTextColor(highlighted ? cell->GetHTextColor() : cell->GetTextColor());
    DrawBackground(dc, rect, highlighted ? cell->GetHBackColor() : cell->GetBackColor(), row, col, cell,
                   current > 0, highlighted ? selected > 0 : 0);
    dc->SetBkMode(TRANSPARENT);

    const int h = LineHeight(dc);
    if (h <= 0)
        return;
    const int value = ChosenIndex(cell->GetNumber());
    const int state = CVekThemes::GetThemeState(selected > 0, current > 0);
    const int left = rect->left + 3;
    int top = rect->top + 1;
    int index = 0;
    // Lines below the cell are clipped away: stop at its bottom.
    for (const std::string& option : Options(LabelOf(cell))) {
        if (top >= rect->bottom)
            break;
        // For a line height of 16 the button is 13 wide and 12 high, and the text's line starts 16
        // pixels from left.
        DrawButton(dc, CRect(left, top + 2, left + h - 3, top + h - 2), index == value, state);
        DrawOption(dc, option, CRect(left + h, top, rect->right, top + h), align, state);
        top += h;
        ++index;
    }
}

// The style's round button; classically a white disc with a black dot when chosen.
void CVekRadioType::DrawButton(CDC* dc, const CRect& circle, bool chosen, int state)
{
    if (m_useThemes && CVekThemes::ThemesActive() &&
        DrawThemedGlyph(dc->GetSafeHdc(), chosen ? ThemeRadioChecked : ThemeRadioUnchecked, state, &circle))
        return;
    // Keeps the stock pen and brushes from staying selected while the following options are drawn.
    const CVekSavedDC saved(dc);
    dc->SelectStockObject(BLACK_PEN);
    dc->SelectStockObject(WHITE_BRUSH);
    dc->Ellipse(&circle);
    if (!chosen)
        return;
    dc->SelectStockObject(BLACK_BRUSH);
    CRect dot = circle;
    // Leaves a white ring around the dot: a 13 by 12 disc gets a 9 by 8 dot.
    dot.DeflateRect(2, 2);
    dc->Ellipse(&dot);
}

// The option's text in its line, placed by the cell's horizontal alignment.
void CVekRadioType::DrawOption(CDC* dc, const std::string& text, const CRect& line, short align, int state)
{
    const int len = static_cast<int>(text.size());
    const int width = dc->GetTextExtent(text.c_str(), len).cx;
    int x = line.left + 3;
    // Centring wins if both bits are set. Text of 40 in a line of 100 starts 30 in; text of 140
    // starts 20 before the line and is cut at both ends.
    if (align & ALIGN_CENTER)
        x = line.left + (line.Width() - width) / 2;
    else if (align & ALIGN_RIGHT)
        x = line.right - width - 3;
    if (m_useThemes) {
        // The text starts at x but, like the plain text, stays inside its line.
        const CVekSavedDC saved(dc);
        dc->IntersectClipRect(&line);
        CRect at = line;
        at.left = x;
        // If the style draws no text, the plain output below writes it at the same x.
        if (CVekThemes::DrawThemePartText(nullptr, dc->GetSafeHdc(), ThemeRadioUnchecked, state, text.c_str(), len,
                                          0, &at))
            return;
    }
    dc->ExtTextOut(x, line.top, ETO_CLIPPED, &line, text.c_str(), static_cast<UINT>(len));
}

void CVekRadioType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!dc || !size || !cell)
        return;
    const CVekSelectedObject<CFont> font(dc, FontOf(cell));
    const int w = dc->GetTextExtent("X", 1).cx;
    CRect text(0, 0, 0, 0);
    // DT_CALCRECT draws nothing and widens the rectangle to the label's longest line.
    if (const char* label = LabelOf(cell))
        dc->DrawText(label, -1, &text, DT_CALCRECT);
    // A 60-pixel text and a 9-pixel "X" give 60 + 9 + 8 = 77. Only the width is set; size->cy
    // keeps the caller's value.
    size->cx = w + text.Width() + 8;
}
