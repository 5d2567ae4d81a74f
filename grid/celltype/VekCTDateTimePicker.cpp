// CVekCTDateTimePicker: construction, the date/text conversions, the button's mouse
// and keyboard handling and the best size.
#include "grid/celltype/VekCTDateTimePicker.h"

#include <cstddef>

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/MonthCalTypes.h"
#include "platform/window/MessageApi.h"

// The records travel to applications by pointer; keep their layout fixed.
static_assert(offsetof(VekDateTimeSettings, font) == 20);
static_assert(offsetof(VekDateTimeSettings, backColor) == 80);
static_assert(offsetof(VekDateTimeSettings, date) == 104);
static_assert(sizeof(LOGFONT) == 60);

namespace {
constexpr UINT kEnter = 13;
constexpr UINT kDownArrow = 40;
}  // namespace

CVekCTDateTimePicker::CVekCTDateTimePicker()
    : m_btnWidth(GetSystemMetrics(SM_CXVSCROLL)),
      m_facePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE)),
      m_faceBrush(GetSysColor(COLOR_BTNFACE))
{
    const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    m_canOverlap = FALSE;
}

CVekCTDateTimePicker::~CVekCTDateTimePicker()
{
    if (m_alive)
        *m_alive = false;
}

const char* CVekCTDateTimePicker::GetName() { return "Date-Time Picker"; }

const UUID* CVekCTDateTimePicker::GetUUID()
{
    static const UUID id{0x5a0e1c08, 0x3b6f, 0x4d7a, {0x81, 0x2c, 0x6e, 0x95, 0x10, 0xd4, 0x37, 0xa2}};
    return &id;
}

int CVekCTDateTimePicker::GetEditArea(RECT* rect)
{
    if (rect)
        rect->right -= m_btnWidth + 1;
    return 1;
}

void CVekCTDateTimePicker::DateToText(const COleDateTime* date, CString* text)
{
    if (!text)
        return;
    *text = date ? date->Format(VAR_DATEVALUEONLY, LOCALE_USER_DEFAULT) : CString();
}

bool CVekCTDateTimePicker::TextToDate(const CString* text, COleDateTime* date)
{
    if (!date)
        return false;
    return date->ParseDateTime(text ? static_cast<const char*>(*text) : "", VAR_DATEVALUEONLY, LOCALE_USER_DEFAULT);
}

bool CVekCTDateTimePicker::OnButton(const RECT* rect, const POINT* point) const
{
    return rect && point && point->x > rect->right - m_btnWidth;
}

// The button goes down and the calendar runs, all inside the press; the press is
// left unclaimed, so the release goes to whatever cell is under the pointer.
BOOL CVekCTDateTimePicker::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (!m_ctrl)
        return FALSE;
    if (updn) {
        if (OnButton(rect, point)) {
            m_btnRect = *rect;
            m_btnRect.left = rect->right - m_btnWidth;
            m_downCol = col;
            m_downRow = row;
            m_btnDown = TRUE;
            m_ctrl->RedrawCell(col, row);
            ShowCalendar();
        } else if (m_downCol == -2) {
            m_downCol = -1;
            m_downRow = -1;
        }
        return FALSE;
    }
    if (!m_btnDown)
        return FALSE;
    m_btnDown = FALSE;
    m_ctrl->RedrawCell(col, row);
    return TRUE;
}

// A double click on the button, or one that arrives while the calendar is open,
// belongs to the calendar: it is reported handled, so no editor opens under it.
BOOL CVekCTDateTimePicker::OnDClicked(int col, long row, RECT* rect, POINT* point)
{
    if (m_popupOpen)
        return TRUE;
    OnLClicked(col, row, 1, rect, point);
    return OnButton(rect, point) ? TRUE : FALSE;
}

BOOL CVekCTDateTimePicker::OnMouseMove(int, long, POINT* point, UINT nFlags)
{
    if (!(nFlags & MK_LBUTTON) || m_popupOpen || !point)
        return TRUE;
    const bool inside = point->x >= m_btnRect.left && point->x <= m_btnRect.right && point->y >= m_btnRect.top &&
                        point->y <= m_btnRect.bottom;
    if (inside != (m_btnDown != FALSE)) {
        m_btnDown = inside ? TRUE : FALSE;
        if (m_ctrl)
            m_ctrl->RedrawCell(m_downCol, m_downRow);
    }
    return FALSE;
}

BOOL CVekCTDateTimePicker::OnKeyDown(int, long, UINT* vcKey)
{
    if (!vcKey)
        return FALSE;
    const bool ctrlHeld = GetKeyState(VK_CONTROL) < 0;
    if (*vcKey != kEnter && !(*vcKey == kDownArrow && ctrlHeld))
        return FALSE;
    ShowCalendar();
    *vcKey = 0;
    return TRUE;
}

// The characters of the keys that open the calendar never start an editor.
BOOL CVekCTDateTimePicker::OnCharDown(int, long, UINT* vcKey)
{
    return vcKey && (*vcKey == kEnter || *vcKey == kDownArrow) ? TRUE : FALSE;
}

void CVekCTDateTimePicker::OnKillFocus(int, long, CVekCell*)
{
    m_downCol = -1;
    m_downRow = -1;
}

void CVekCTDateTimePicker::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    CVekCellType::GetBestSize(dc, size, cell);
    if (size && cell && !(cell->GetCellTypeEx() & DATETIME_CURRENTONLY))
        size->cx += m_btnWidth;
}
