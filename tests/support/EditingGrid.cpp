#include "support/EditingGrid.h"

#include "platform/base/VirtualKeys.h"

namespace {
std::string Cell(int col, long row)
{
    return std::to_string(col) + "," + std::to_string(row);
}

void Log(std::vector<std::string>* log, const std::string& entry)
{
    if (log)
        log->push_back(entry);
}
}  // namespace

int EditSource::OnEditStart(int col, long row, CWnd**)
{
    Log(log, "ds start " + Cell(col, row));
    return startAnswer;
}

int EditSource::OnEditVerify(int col, long row, CWnd*, UINT* vcKey)
{
    Log(log, "ds verify " + Cell(col, row));
    return rejected.count(*vcKey) ? 0 : 1;
}

int EditSource::OnEditFinish(int col, long row, CWnd*, const char*, int cancelFlag)
{
    Log(log, "ds finish " + Cell(col, row) + " " + std::to_string(cancelFlag));
    return finishAnswer;
}

int EditSource::OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow)
{
    Log(log, "ds continue " + Cell(oldCol, oldRow) + ">" + Cell(*newCol, *newRow));
    return continueAnswer;
}

int EditCtrl::OnEditStart(int col, long row, CWnd** edit)
{
    log.push_back("start " + Cell(col, row));
    if (startReplacesWithNone)
        *edit = nullptr;
    if (startMakesReadOnly) {
        CVekCell cell;
        GetCell(col, row, &cell);
        cell.SetReadOnly(1);
        SetCell(col, row, &cell);
    }
    return startAnswer;
}

int EditCtrl::OnEditVerify(int col, long row, CWnd*, UINT* vcKey)
{
    log.push_back("verify " + Cell(col, row));
    if (*vcKey == replaceFrom)
        *vcKey = replaceTo;
    return rejected.count(*vcKey) ? 0 : 1;
}

int EditCtrl::OnEditFinish(int col, long row, CWnd*, const char* text, int cancelFlag)
{
    log.push_back("finish " + Cell(col, row) + " '" + (text ? text : "(null)") + "' " + std::to_string(cancelFlag));
    return finishAnswer;
}

int EditCtrl::OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow)
{
    log.push_back("continue " + Cell(oldCol, oldRow) + ">" + Cell(*newCol, *newRow));
    return continueAnswer;
}

int EditCtrl::OnCanMove(int, long, int, long)
{
    return canMove;
}

void EditCtrl::OnSetCell(int col, long row, CVekCell*)
{
    log.push_back("set " + Cell(col, row));
}

void EditCtrl::OnGetCell(int col, long row, CVekCell*)
{
    if (col == watchCol && row == watchRow)
        ++watchedGets;
}

void EditCtrl::OnKillFocus(int section, CWnd*)
{
    log.push_back("killfocus " + std::to_string(section));
}

void EditingTest::SetUp()
{
    frame = CreateFrame(CRect(0, 0, 640, 480));
    CRect rect(10, 10, 410, 310);
    ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 77));
    ctrl.SetNumberCols(4, TRUE);
    ctrl.SetNumberRows(5, TRUE);
    ctrl.m_grid->SetFocus();
    RunUntilIdle();
    source.log = &ctrl.log;
}

void EditingTest::UseSource()
{
    for (CVekGridInfo::ColInfo& info : ctrl.m_GI->m_colInfo)
        info.dataSource = &source;
    ctrl.m_GI->m_defDataSource = &source;
}

std::string EditingTest::EditorText()
{
    CString text;
    Editor().GetWindowText(text);
    return text.str();
}

CRect EditingTest::EditorRect()
{
    CRect rect;
    Editor().GetWindowRect(&rect);
    Editor().GetParent()->ScreenToClient(&rect);
    return rect;
}

bool EditingTest::EditorOpen()
{
    return ctrl.m_editInProgress && Editor().IsWindowVisible() && CWnd::GetFocus() == &Editor();
}

std::string EditingTest::Stored(int col, long row)
{
    CVekCell cell;
    if (ctrl.GetCell(col, row, &cell) != 0)
        return "";
    const char* text = cell.GetText();
    return text ? text : "";
}

void EditingTest::Keys(std::initializer_list<UINT> keys)
{
    for (UINT key : keys)
        PressKey(key);
    RunUntilIdle();
}

void EditingTest::Chord(UINT modifier, UINT key)
{
    KeyDown(modifier);
    PressKey(key);
    KeyUp(modifier);
    RunUntilIdle();
}
