// CVekSliderType: drawing of the track and thumb, the thumb hit test and the drag.
#include "grid/celltype/VekSliderType.h"

#include <cstdlib>

#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/Messages.h"
#include "platform/gdi/CDC.h"

namespace {

constexpr int kMaxValue = 100;
// The track leaves 3 pixels at each end, so the thumb's centre never touches the edge.
constexpr int kEndMargin = 3;
// A press counts as on the thumb when it is less than this far from its centre.
constexpr int kGrabDistance = 6;
// A cell whose usable width is at most this shows no track and no thumb.
constexpr int kMinUsableWidth = 6;
constexpr int kTrackPart = 3;
constexpr int kThumbPart = 4;
constexpr int kStateNormal = 1;
constexpr int kStateCurrent = 2;
constexpr int kStateSelected = 4;
// A fixed address: the theme handle cache is keyed by it.
constexpr char16_t kTrackBarClass[] = u"TRACKBAR";

int Clamp(long value)
{
    return value < 0 ? 0 : value > kMaxValue ? kMaxValue : static_cast<int>(value);
}

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

} // namespace

CVekSliderType::CVekSliderType()
    : m_lightPen(PS_SOLID, 1, RGB(200, 200, 200)), m_darkPen(PS_SOLID, 1, RGB(100, 100, 100))
{
    SetCanTextEdit(FALSE);
    // The text is never drawn, so it must not spill into the neighbours either.
    m_canOverlap = FALSE;
}

CVekSliderType::~CVekSliderType() = default;

const char* CVekSliderType::GetName() { return "Slider Control"; }

const UUID* CVekSliderType::GetUUID()
{
    static const UUID id{0x3c9d41a7, 0x52e0, 0x4b8e, {0x91, 0x6a, 0x0d, 0x27, 0xf4, 0x8c, 0x11, 0x5b}};
    return &id;
}

// A number keeps its value (its display text may carry grouping that would cut
// the leading digits short); a text counts by its leading digits.
int CVekSliderType::ValueOf(CVekCell* cell)
{
    if (!cell || !cell->IsPropertySet(CELLPROP_TEXT))
        return 0;
    if (cell->GetDataType() == CELLDATA_NUMBER) {
        int number = 0;
        cell->GetNumber(&number);
        return Clamp(number);
    }
    const char* text = cell->GetText();
    return text ? Clamp(std::strtol(text, nullptr, 10)) : 0;
}

int CVekSliderType::ThumbCentre(int left, int width, int value)
{
    return left + (width - 2 * kEndMargin) * value / kMaxValue + kEndMargin;
}

BOOL CVekSliderType::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (updn)
        m_dragging = FALSE;
    if (!m_ctrl || !rect || !point)
        return FALSE;
    // The value as it is drawn, so that the thumb is grabbed where it shows.
    CVekCell cell;
    m_ctrl->GetCellIndirect(col, row, &cell);
    const int x = ThumbCentre(rect->left, rect->right - rect->left, ValueOf(&cell));
    if (point->x <= x - kGrabDistance || point->x >= x + kGrabDistance)
        return FALSE;
    // A release ends the drag; a press on the thumb starts one for this cell.
    m_dragging = updn ? TRUE : FALSE;
    m_dragCol = col;
    m_dragRow = row;
    return TRUE;
}

BOOL CVekSliderType::OnMouseMove(int col, long row, POINT* point, UINT nFlags)
{
    if (!(nFlags & MK_LBUTTON) || !m_dragging || col != m_dragCol || row != m_dragRow || !m_ctrl || !point)
        return FALSE;
    RECT r{};
    if (m_ctrl->GetCellRect(col, row, &r) != 0)
        return FALSE;
    const int usable = r.right - r.left - 2 * kEndMargin;
    if (usable <= 0)
        return TRUE;  // no room to move in: the value stays
    const long p = point->x - r.left - kEndMargin;
    const int value = Clamp(p <= 0 ? 0 : p * kMaxValue / usable);
    CVekCell shown;
    m_ctrl->GetCellIndirect(col, row, &shown);
    if (shown.GetReadOnly() == 1)
        return FALSE;
    int current = 0;
    shown.GetNumber(&current);
    if (value == current)
        return TRUE;
    // Store the value on the stored record, so defaults stay defaults.
    CVekCell stored;
    m_ctrl->GetCell(col, row, &stored);
    stored.SetNumber(value);
    m_ctrl->SetCell(col, row, &stored);
    // Reported before the repaint: the application may change the cell's look.
    OnCellTypeNotify(m_ID, col, row, CTN_SLIDER_MOVED, value);
    m_ctrl->RedrawCell(col, row);
    return TRUE;
}

void CVekSliderType::OnDraw(CDC* dc, RECT* rect, int /*col*/, long /*row*/, CVekCell* cell, int selected,
                            int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    const CVekSavedDC saved(dc);
    DrawBorder(dc, rect, rect, cell);
    const int value = ValueOf(cell);
    DrawBackground(dc, rect, cell->GetBackColor(), -1, -1, nullptr, 0, 0);
    const int usable = rect->right - rect->left - 2 * kEndMargin;
    if (usable <= kMinUsableWidth)
        return;  // too narrow for a track and a thumb
    const int state = current ? kStateCurrent : selected ? kStateSelected : kStateNormal;
    DrawTrack(dc, *rect, state);
    DrawThumb(dc, *rect, ThumbCentre(rect->left, rect->right - rect->left, value), state);
}

// Two black lines with a dark one between, across the middle of the cell.
void CVekSliderType::DrawTrack(CDC* dc, const RECT& rect, int state)
{
    if (m_useThemes &&
        CVekThemes::DrawThemeClassPart(nullptr, dc->GetSafeHdc(), kTrackBarClass, kTrackPart, state, &rect, nullptr,
                                       true))
        return;
    const int y = rect.top + (rect.bottom - rect.top) / 2;
    dc->SelectStockObject(BLACK_PEN);
    Line(dc, rect.left + 1, y - 1, rect.right, y - 1);
    Line(dc, rect.left + 1, y + 1, rect.right, y + 1);
    const CVekSelectedObject<CPen> dark(dc, &m_darkPen);
    Line(dc, rect.left + 1, y, rect.right, y);
}

// A raised block 6 pixels wide: black outline, white top-left and dark
// bottom-right edges, a light grey face.
void CVekSliderType::DrawThumb(CDC* dc, const RECT& rect, int x, int state)
{
    const RECT thumb{x - 4, rect.top, x + 4, rect.bottom};
    if (m_useThemes &&
        CVekThemes::DrawThemeClassPart(nullptr, dc->GetSafeHdc(), kTrackBarClass, kThumbPart, state, &thumb, nullptr,
                                       true))
        return;
    const int top = rect.top;
    const int bottom = rect.bottom;
    const POINT outline[] = {{x + 3, top + 2}, {x - 2, top + 2}, {x - 2, bottom - 2}, {x + 3, bottom - 2},
                             {x + 3, top + 2}};
    const POINT lit[] = {{x + 2, top + 3}, {x - 1, top + 3}, {x - 1, bottom - 3}};
    const POINT shaded[] = {{x - 1, bottom - 3}, {x + 2, bottom - 3}, {x + 2, top + 3}};
    const POINT face[] = {{x + 1, top + 4}, {x, top + 4}, {x, bottom - 4}, {x + 1, bottom - 4}, {x + 1, top + 4}};
    dc->SelectStockObject(BLACK_PEN);
    dc->Polyline(outline, 5);
    dc->SelectStockObject(WHITE_PEN);
    dc->Polyline(lit, 3);
    {
        const CVekSelectedObject<CPen> dark(dc, &m_darkPen);
        dc->Polyline(shaded, 3);
    }
    const CVekSelectedObject<CPen> light(dc, &m_lightPen);
    dc->Polyline(face, 5);
}
