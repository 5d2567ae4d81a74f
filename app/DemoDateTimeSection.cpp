// The "Date Time" section of the demonstration sheet: date-time pickers showing
// today's date, editable ones, one whose button shows on the current cell only and
// whose calendar has its own colours, and one with a 1 x 2 calendar that writes
// the chosen date in a form of its own.
#include "app/CCellTypeDemoGrid.h"

#include <ctime>

#include "platform/locale/COleDateTime.h"

namespace {

constexpr long kHeadingRow = 31;
constexpr long kFirstRow = 33;
constexpr long kSecondRow = 34;
constexpr int kAdvancedCol = 5;
constexpr const char* kEditableLabel = "CELLTYPE_IS_EDITABLE";

} // namespace

void CCellTypeDemoGrid::SetupDateTimeSection()
{
    StartSection(kHeadingRow, "Date Time");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetSectionTitle(3, kHeadingRow, "Editable");
    SetSectionTitle(kAdvancedCol, kHeadingRow, "Advanced");

    const CString today = COleDateTime::FromTime(std::time(nullptr)).Format(VAR_DATEVALUEONLY, LANG_USER_DEFAULT);
    for (int col : {1, 3, kAdvancedCol}) {
        for (long row : {kFirstRow, kSecondRow}) {
            QuickSetCellType(col, row, m_dateTimeIndex);
            QuickSetText(col, row, today);
        }
    }
    QuickSetAlignment(1, kSecondRow, ALIGN_RIGHT);
    QuickSetLabelText(3, kFirstRow, kEditableLabel);
    QuickSetLabelText(3, kSecondRow, kEditableLabel);
    QuickSetAlignment(3, kSecondRow, ALIGN_RIGHT);
    QuickSetCellTypeEx(kAdvancedCol, kFirstRow, DATETIME_CURRENTONLY);
    QuickSetAlignment(kAdvancedCol, kSecondRow, ALIGN_RIGHT);
}

// (5,34): a calendar two months high that writes "Mon DD, YY"; (5,33): a calendar
// in pale yellows.
int CCellTypeDemoGrid::NotifyDateTime(int col, long row, long msg, long param)
{
    if (col != kAdvancedCol || param == 0)
        return 1;
    if (row == kSecondRow && msg == CTN_DATETIME_SETUP) {
        auto* settings = reinterpret_cast<VekDateTimeSettings*>(param);
        settings->style = 2;
        settings->monthsDown = 2;
    } else if (row == kSecondRow && msg == CTN_DATETIME_SELECTED) {
        auto* result = reinterpret_cast<VekDateTimeResult*>(param);
        result->text = result->date.Format("%b %d, %y");
    } else if (row == kFirstRow && msg == CTN_DATETIME_SETUP) {
        auto* settings = reinterpret_cast<VekDateTimeSettings*>(param);
        settings->monthBackColor = RGB(250, 250, 200);
        settings->titleBackColor = RGB(220, 220, 180);
    }
    return 1;
}
