/*
 * Keeps the settings of a percent bar cell and lets the mouse change its number. The levels pair a
 * percent with a colour, and every setter returns 0 when it takes a value and 1 when it refuses,
 * leaving the old state. A press in OnLClicked stores a percent and remembers the cell and its
 * rectangle; OnMouseMove then keeps writing to that cell until a release ends the drag. Both get
 * the percent from PercentAt, which handles the four directions, and write it through StoreValue.
 */
#include "grid/celltype/VekAdvProgressType.h"

#include "grid/celltype/VekBarText.h"
#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"

namespace {
// At 100 levels the default step of 100 / count is still 1; with more it would be 0 and the
// default percents would no longer rise.
constexpr int kMaxLevels = 100;
// A press near an end lands on it: 98.5 is stored as 100 and 1.5 as 0, while exactly 98 or 2
// stays. Drags do not snap.
constexpr double kSnapHigh = 98.0;
constexpr double kSnapLow = 2.0;
}  // namespace

CVekAdvProgressType::CVekAdvProgressType()
{
    SetCanTextEdit(FALSE);
    // The number is drawn as a bar: its text must not spill into empty neighbours.
    m_canOverlap = FALSE;
    // Must come before the level calls, since it sizes both arrays and resets their contents.
    SetNumberLevels(3);
    SetLevelPercent(0, 50);
    SetLevelColor(0, RGB(0, 128, 0));
    SetLevelPercent(1, 90);
    SetLevelColor(1, RGB(200, 200, 0));
    SetLevelPercent(2, 100);
    SetLevelColor(2, RGB(255, 0, 0));
}

CVekAdvProgressType::~CVekAdvProgressType() = default;

const char* CVekAdvProgressType::GetName() { return "Advanced Progress Bar"; }

const UUID* CVekAdvProgressType::GetUUID()
{
    static const UUID id{0x5a0e1c0c, 0x91d3, 0x4a68, {0xb2, 0x05, 0x7e, 0x1f, 0x44, 0xc8, 0x0a, 0x39}};
    return &id;
}

// No levels at all would leave nothing to divide the bar by: 0 is refused too.
int CVekAdvProgressType::SetNumberLevels(int count)
{
    if (count < 1 || count > kMaxLevels)
        return 1;
    m_numLevels = count;
    m_levelPercents.assign(static_cast<size_t>(count), 0);
    m_levelColors.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        // Whole-number steps: three levels start at 0, 33 and 66, with reds of 255, 189 and 123.
        m_levelPercents[static_cast<size_t>(i)] = i * (100 / count);
        m_levelColors[static_cast<size_t>(i)] = RGB(255 - ((i * (200 / count)) % 256), 0, 0);
    }
    return 0;
}

int CVekAdvProgressType::SetLevelPercent(int index, int percent)
{
    if (percent < 0 || percent > 100 || index < 0 || index >= m_numLevels)
        return 1;
    // A level must lie at least 1 above the one before it, so set levels from index 0 upwards.
    // After 50, the next may be 51 but not 50.
    if (index > 0 && percent < m_levelPercents[static_cast<size_t>(index - 1)] + 1)
        return 1;
    m_levelPercents[static_cast<size_t>(index)] = percent;
    return 0;
}

int CVekAdvProgressType::SetLevelColor(int index, COLORREF color)
{
    if (index < 0 || index >= m_numLevels)
        return 1;
    m_levelColors[static_cast<size_t>(index)] = color;
    return 0;
}

int CVekAdvProgressType::SetDirection(int direction)
{
    // Relies on these two being the lowest and highest direction constants.
    if (direction < ADVPROGRESS_TOPTOBOTTOM || direction > ADVPROGRESS_BOTTOMTOTOP)
        return 1;
    m_direction = direction;
    return 0;
}

bool CVekAdvProgressType::Vertical() const
{
    return m_direction == ADVPROGRESS_TOPTOBOTTOM || m_direction == ADVPROGRESS_BOTTOMTOTOP;
}

// The edge where the bar stands at 0 percent; EndOf gives the opposite edge, which can be the
// smaller coordinate.
LONG CVekAdvProgressType::StartOf(const RECT& r) const
{
    switch (m_direction) {
    case ADVPROGRESS_TOPTOBOTTOM: return r.top;
    case ADVPROGRESS_RIGHTTOLEFT: return r.right;
    case ADVPROGRESS_BOTTOMTOTOP: return r.bottom;
    default: return r.left;
    }
}

LONG CVekAdvProgressType::EndOf(const RECT& r) const
{
    switch (m_direction) {
    case ADVPROGRESS_TOPTOBOTTOM: return r.bottom;
    case ADVPROGRESS_RIGHTTOLEFT: return r.left;
    case ADVPROGRESS_BOTTOMTOTOP: return r.top;
    default: return r.right;
    }
}

// The signed span makes reversed directions work: right to left from 300 to 100, x = 250 gives -50
// / -200, or 25 percent. Points outside the rectangle give values outside 0 to 100, so callers
// limit them.
double CVekAdvProgressType::PercentAt(const RECT& r, POINT point) const
{
    const LONG start = StartOf(r);
    const double span = EndOf(r) - start;
    if (span == 0)
        return 0.0;
    const LONG along = Vertical() ? point.y : point.x;
    return (along - start) / span * 100.0;
}

// Reads the cell first so that only its number is replaced. Callers must have checked m_ctrl.
void CVekAdvProgressType::StoreValue(int col, long row, double percent)
{
    CVekCell cell;
    m_ctrl->GetCell(col, row, &cell);
    cell.SetNumber(percent);
    m_ctrl->SetCell(col, row, &cell);
    m_ctrl->RedrawCell(col, row);
}

BOOL CVekAdvProgressType::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (!m_canAdjust)
        return FALSE;
    if (updn != 1) {
        // Handled before the pointer checks, so a release without a rectangle or point still ends
        // the drag.
        m_dragging = FALSE;
        return FALSE;
    }
    if (!m_ctrl || !rect || !point)
        return FALSE;
    double percent = PercentAt(*rect, *point);
    if (percent > kSnapHigh)
        percent = 100.0;
    else if (percent < kSnapLow)
        percent = 0.0;
    m_dragging = TRUE;
    m_dragRow = row;
    m_dragCol = col;
    // OnMouseMove is given no rectangle and ignores its column and row, so the drag stays with
    // this cell even over its neighbours.
    m_dragRect = *rect;
    StoreValue(col, row, percent);
    return TRUE;
}

BOOL CVekAdvProgressType::OnDClicked(int col, long row, RECT* rect, POINT* point)
{
    return OnLClicked(col, row, 1, rect, point);
}

BOOL CVekAdvProgressType::OnMouseMove(int, long, POINT* point, UINT nFlags)
{
    if (!(nFlags & MK_LBUTTON) || !m_canAdjust || !m_dragging || !m_ctrl || !point)
        return FALSE;
    const RECT& r = m_dragRect;
    // Changes the caller's point. Holding it inside the rectangle keeps the percent between 0 and
    // 100.
    if (point->x > r.right)
        point->x = r.right;
    if (point->x < r.left)
        point->x = r.left;
    if (point->y > r.bottom)
        point->y = r.bottom;
    if (point->y < r.top)
        point->y = r.top;
    StoreValue(m_dragCol, m_dragRow, PercentAt(r, *point));
    return TRUE;
}

void CVekAdvProgressType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!size || !cell)
        return;
    std::string text;
    // Label text takes precedence over the percent; with neither, the empty text is measured.
    if (cell->GetCellTypeEx() & ADVPROGRESS_LABELTEXT)
        text = cell->GetLabelText() ? cell->GetLabelText() : "";
    else if (cell->IsPropertySet(CELLPROP_TEXT))
        text = BarPercentText(BarPercentOf(cell));
    // The base class gets a scratch cell carrying the bar's text, so the caller's cell keeps its
    // own.
    CVekCell shown;
    shown.CopyInfoFrom(cell);
    shown.SetText(text.c_str());
    CVekCellType::GetBestSize(dc, size, &shown);
}
