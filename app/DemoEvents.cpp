// The events the example cells answer: progress bars step on clicks, check boxes
// can be disabled from the pop-up menu, editable cells open their editor on a key
// or a double click, and each kind of cell's notifications go to its section's
// handler (beside the section's set-up).
#include "app/CCellTypeDemoGrid.h"

#include <cstring>

#include "platform/locale/COleDateTime.h"
#include "platform/locale/NumberFormat.h"

namespace {

constexpr long kEditableParam = 120;
constexpr int kDisableCheckBox = 1001;
constexpr int kEnableCheckBox = 1002;
constexpr long kCheckBoxTypeIndex = 2;
constexpr long kDropListTypeIndex = 1;

} // namespace

bool CCellTypeDemoGrid::IsEditableCell(CVekCell* cell)
{
    if (cell->GetParam() == kEditableParam)
        return true;
    const char* label = cell->GetLabelText();
    return label && std::strcmp(label, "CELLTYPE_IS_EDITABLE") == 0;
}

bool CCellTypeDemoGrid::IsProgressType(long typeIndex) const
{
    return typeIndex == m_progressIndex || typeIndex == m_advProgressIndex1 || typeIndex == m_advProgressIndex2 ||
           typeIndex == m_advProgressIndex3;
}

// Adds (direction 1) or takes off (-1) the cell's parameter, wrapping past 100 to 0
// and below 0 to 100.
void CCellTypeDemoGrid::StepProgress(int col, long row, int direction)
{
    CVekCell cell;
    if (GetCell(col, row, &cell) != 0 || !IsProgressType(cell.GetCellType()))
        return;
    int n = 0;
    cell.GetNumber(&n);
    n += direction * static_cast<int>(cell.GetParam());
    if (n > 100)
        n = 0;
    if (n < 0)
        n = 100;
    cell.SetNumber(n);
    SetCell(col, row, &cell);
    RedrawCell(col, row);
}

void CCellTypeDemoGrid::OnLClicked(int col, long row, int /*updn*/, RECT* /*rect*/, POINT* /*point*/,
                                   int /*processed*/)
{
    StepProgress(col, row, 1);
}

void CCellTypeDemoGrid::OnRClicked(int col, long row, int /*updn*/, RECT* /*rect*/, POINT* /*point*/,
                                   int /*processed*/)
{
    StepProgress(col, row, -1);
    CVekCell cell;
    if (GetCell(col, row, &cell) != 0 || cell.GetCellType() != kCheckBoxTypeIndex)
        return;
    EmptyMenu();
    if (cell.GetCellTypeEx() & EXSTYLE_DISABLED)
        AddMenuItem(kEnableCheckBox, "Enable checkbox");
    else
        AddMenuItem(kDisableCheckBox, "Disable checkbox");
}

// Only a click the cell's type left alone opens the editor: a spin button's double
// click, or one on a drop button that opened a list or calendar, keeps it closed.
void CCellTypeDemoGrid::OnDClicked(int col, long row, RECT* /*rect*/, POINT* /*point*/, int processed)
{
    CVekCell cell;
    if (processed || GetCell(col, row, &cell) != 0 || !IsEditableCell(&cell))
        return;
    StartEdit();
}

void CCellTypeDemoGrid::OnCharDown(UINT* vcKey, int processed)
{
    if (processed || !vcKey || *vcKey == 0)
        return;
    CVekCell cell;
    if (GetCell(GetCurrentCol(), GetCurrentRow(), &cell) != 0 || !IsEditableCell(&cell))
        return;
    StartEdit(static_cast<int>(*vcKey));
}

int CCellTypeDemoGrid::OnCellTypeNotify(long typeId, int col, long row, long msg, long param)
{
    if (typeId == kDropListTypeIndex)
        return NotifyDropList(col, row, msg, param);
    if (typeId == kCheckBoxTypeIndex)
        return NotifyCheckBox(col, row, msg, param);
    if (typeId == m_dateTimeIndex)
        return NotifyDateTime(col, row, msg, param);
    if (typeId == m_buttonIndex)
        return NotifyButton(col, row, msg, param);
    if (typeId == m_ellipsisIndex)
        return NotifyEllipsis(col, row, msg, param);
    if (typeId == m_spinIndex)
        return NotifySpin(col, row, msg, param);
    if (typeId == m_sliderIndex)
        return NotifySlider(col, row, msg, param);
    return 1;
}

// Dates must parse before the editor closes; charts show an edited value at once.
int CCellTypeDemoGrid::OnEditFinish(int /*col*/, long /*row*/, CWnd* /*edit*/, const char* text, int cancelFlag)
{
    CVekCell cell;
    if (GetCell(GetCurrentCol(), GetCurrentRow(), &cell) != 0)
        return 1;
    const long type = cell.GetCellType();
    if (type == m_dateTimeIndex) {
        if (cancelFlag)
            return 1;
        COleDateTime date;
        return date.ParseDateTime(text ? text : "", VAR_DATEVALUEONLY, LOCALE_USER_DEFAULT) ? 1 : 0;
    }
    if (type == m_pieChartIndex)
        InvalidateRect(nullptr, FALSE);
    return 1;
}

int CCellTypeDemoGrid::OnEditContinue(int /*oldCol*/, long /*oldRow*/, int* /*newCol*/, long* /*newRow*/)
{
    return 0;
}

// Acts on the cell the menu was built for: the control reports where it opened.
void CCellTypeDemoGrid::OnMenuCommand(int col, long row, int /*section*/, int item)
{
    CVekCell cell;
    if (GetCell(col, row, &cell) != 0 || cell.GetCellType() != kCheckBoxTypeIndex)
        return;
    long ex = cell.GetCellTypeEx();
    if (item == kDisableCheckBox)
        ex |= EXSTYLE_DISABLED;
    else
        ex &= ~EXSTYLE_DISABLED;
    cell.SetCellTypeEx(ex);
    SetCell(col, row, &cell);
    RedrawCell(col, row);
}
