/*
 * Logs the control's and the data source's side of an edit into one list, so a test can check the
 * order of calls across both. SetUp points the source's log at the control's calls, but the
 * columns use that source only after UseSource. The fixture's helpers then type, and read the
 * editor and the stored cells.
 */
#include "support/EditingGrid.h"

#include "platform/base/VirtualKeys.h"

namespace {
void Log(std::vector<std::string>* log, const CallLine& line)
{
    if (log)
        log->push_back("ds " + line.Text());
}
}  // namespace

int EditSource::OnEditStart(int col, long row, CWnd**)
{
    Log(log, CallLine("EditStart") << col << row);
    return startAnswer;
}

int EditSource::OnEditVerify(int col, long row, CWnd*, UINT* vcKey)
{
    Log(log, CallLine("EditVerify") << col << row << static_cast<long>(*vcKey));
    // The key is logged before it is judged, so refused keys appear in the log too; 0 refuses.
    return rejected.count(*vcKey) ? 0 : 1;
}

int EditSource::OnEditFinish(int col, long row, CWnd*, const char* text, int cancelFlag)
{
    Log(log, CallLine("EditFinish") << col << row << text << cancelFlag);
    return finishAnswer;
}

int EditSource::OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow)
{
    Log(log, CallLine("EditContinue") << oldCol << oldRow << *newCol << *newRow);
    return continueAnswer;
}

EditCtrl::EditCtrl()
{
    LogOnly({"EditStart", "EditVerify", "EditFinish", "EditContinue", "SetCell", "KillFocus"});
}

int EditCtrl::OnEditStart(int col, long row, CWnd** edit)
{
    const int answer = RecordingCtrl::OnEditStart(col, row, edit);
    // The base gets the editor pointer before it is cleared; the caller then finds null in its own
    // variable.
    if (startReplacesWithNone)
        *edit = nullptr;
    if (startMakesReadOnly) {
        CVekCell cell;
        GetCell(col, row, &cell);
        cell.SetReadOnly(1);
        SetCell(col, row, &cell);
    }
    return answer;
}

int EditCtrl::OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey)
{
    const int answer = RecordingCtrl::OnEditVerify(col, row, edit, vcKey);
    // Replacement comes before the refusal test, so rejected is matched against the new key. With
    // replaceFrom 'a', replaceTo 'b' and 'b' in rejected, a typed 'a' is passed to the base as 'a'
    // and then refused.
    if (*vcKey == replaceFrom)
        *vcKey = replaceTo;
    return rejected.count(*vcKey) ? 0 : answer;
}

void EditCtrl::OnGetCell(int col, long row, CVekCell* cell)
{
    RecordingCtrl::OnGetCell(col, row, cell);
    if (col == watchCol && row == watchRow)
        ++watchedGets;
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
    source.log = &ctrl.calls;
}

void EditingTest::UseSource()
{
    // Each column has its own source pointer, so changing the default alone would leave the
    // existing columns on the old source.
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
    // An editor that is hidden or has lost the focus counts as closed, even while the edit is in
    // progress.
    return ctrl.m_editInProgress && Editor().IsWindowVisible() && CWnd::GetFocus() == &Editor();
}

std::string EditingTest::Stored(int col, long row)
{
    CVekCell cell;
    // A failed read, a null text and an empty text all give the same empty string.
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
    // The queue runs once, after the modifier is up again.
    KeyDown(modifier);
    PressKey(key);
    KeyUp(modifier);
    RunUntilIdle();
}
