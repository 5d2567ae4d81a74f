// The recording control's input, cell, editing, menu, hint and drawing notifications.
#include "support/RecordingCtrl.h"

// ---- Mouse and keys ------------------------------------------------------------

void RecordingCtrl::OnLClicked(int col, long row, int updn, RECT* rect, POINT*, int processed)
{
    // The arguments run from general to specific, so Count("LClicked 1 2") takes in both values of
    // updn and "LClicked 1 2 0" only one.
    Note(CallLine("LClicked") << col << row << updn << rect << processed);
}

void RecordingCtrl::OnRClicked(int col, long row, int updn, RECT* rect, POINT*, int processed)
{
    Note(CallLine("RClicked") << col << row << updn << rect << processed);
}

void RecordingCtrl::OnDClicked(int col, long row, RECT* rect, POINT*, int processed)
{
    // There is no updn here: the rectangle follows the row directly, as in "DClicked 1 2 - 0" for
    // a null one.
    Note(CallLine("DClicked") << col << row << rect << processed);
}

void RecordingCtrl::OnMouseMove(int col, long row, POINT*, UINT nFlags, int processed)
{
    // Flags are logged in decimal, so 0x10 appears as 16.
    Note(CallLine("MouseMove") << col << row << static_cast<long>(nFlags) << processed);
}

void RecordingCtrl::OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT*, int processed)
{
    // The prefix is part of the name. Matching begins at the start of the line, so
    // Count("LClicked") does not include these, and LogOnly needs "TH_LClicked".
    Note(CallLine("TH_LClicked") << col << row << updn << rect << processed);
}

void RecordingCtrl::OnTH_RClicked(int col, long row, int updn, RECT* rect, POINT*, int processed)
{
    Note(CallLine("TH_RClicked") << col << row << updn << rect << processed);
}

void RecordingCtrl::OnTH_DClicked(int col, long row, RECT* rect, POINT*, int processed)
{
    Note(CallLine("TH_DClicked") << col << row << rect << processed);
}

void RecordingCtrl::OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT*, int processed)
{
    Note(CallLine("SH_LClicked") << col << row << updn << rect << processed);
}

void RecordingCtrl::OnSH_RClicked(int col, long row, int updn, RECT* rect, POINT*, int processed)
{
    Note(CallLine("SH_RClicked") << col << row << updn << rect << processed);
}

void RecordingCtrl::OnSH_DClicked(int col, long row, RECT* rect, POINT*, int processed)
{
    Note(CallLine("SH_DClicked") << col << row << rect << processed);
}

void RecordingCtrl::OnCB_LClicked(int updn, RECT* rect, POINT*, int processed)
{
    // Without a column and row, the first number is updn, so a key such as "CB_LClicked 1" selects
    // by updn and not by column.
    Note(CallLine("CB_LClicked") << updn << rect << processed);
}

void RecordingCtrl::OnCB_RClicked(int updn, RECT* rect, POINT*, int processed)
{
    Note(CallLine("CB_RClicked") << updn << rect << processed);
}

void RecordingCtrl::OnCB_DClicked(RECT* rect, POINT*, int processed)
{
    Note(CallLine("CB_DClicked") << rect << processed);
}

void RecordingCtrl::OnKeyDown(UINT* vcKey, int processed)
{
    // Logs the code in decimal, so Return (0x0D) is "KeyDown 13". The code is not changed through
    // the pointer, which must not be null.
    Note(CallLine("KeyDown") << static_cast<long>(*vcKey) << processed);
}

void RecordingCtrl::OnKeyUp(UINT* vcKey, int processed)
{
    Note(CallLine("KeyUp") << static_cast<long>(*vcKey) << processed);
}

void RecordingCtrl::OnCharDown(UINT* vcKey, int processed)
{
    // This is a character code and not a key code: 'a' is logged as 97.
    Note(CallLine("CharDown") << static_cast<long>(*vcKey) << processed);
}

void RecordingCtrl::OnSetFocus(int section) { Note(CallLine("SetFocus") << section); }
void RecordingCtrl::OnKillFocus(int section) { Note(CallLine("KillFocus") << section); }

// ---- Cells and their types -----------------------------------------------------

void RecordingCtrl::OnGetCell(int col, long row, CVekCell*) { Note(CallLine("GetCell") << col << row); }
// As in OnGetCell, the cell is neither read nor changed here, and the CVekCtrl version is not
// called. Only the position is recorded.
void RecordingCtrl::OnSetCell(int col, long row, CVekCell*) { Note(CallLine("SetCell") << col << row); }

int RecordingCtrl::OnCellTypeNotify(long typeId, int col, long row, long msg, long param)
{
    // A key may stop after any of the five numbers: "CellTypeNotify 3" answers for type 3 in every
    // cell, and further numbers narrow it to one column, row or message.
    const std::string line = Note(CallLine("CellTypeNotify") << typeId << col << row << msg << param);
    return static_cast<int>(Answer(line, CVekCtrl::OnCellTypeNotify(typeId, col, row, msg, param)));
}

int RecordingCtrl::OnSortEvaluate(CVekCell* cell1, CVekCell* cell2, int flags)
{
    // The texts are logged in quotes, so a key must have them too: answers["SortEvaluate 'a' 'b'"]
    // = 1 fixes the result for that pair in that order. Both cells must be non-null.
    const std::string line = Note(CallLine("SortEvaluate") << cell1->GetText() << cell2->GetText() << flags);
    return static_cast<int>(Answer(line, CVekCtrl::OnSortEvaluate(cell1, cell2, flags)));
}

// ---- Editing -------------------------------------------------------------------

int RecordingCtrl::OnEditStart(int col, long row, CWnd** edit)
{
    // The CVekCtrl version gets edit and runs whatever the answer is. An answer changes the return
    // value and leaves *edit as that call left it.
    return static_cast<int>(Answer(Note(CallLine("EditStart") << col << row), CVekCtrl::OnEditStart(col, row, edit)));
}

int RecordingCtrl::OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey)
{
    // The key is copied into the line before CVekCtrl receives the pointer, so the log shows it as
    // it arrived even if that call changes it.
    const std::string line = Note(CallLine("EditVerify") << col << row << static_cast<long>(*vcKey));
    return static_cast<int>(Answer(line, CVekCtrl::OnEditVerify(col, row, edit, vcKey)));
}

int RecordingCtrl::OnEditFinish(int col, long row, CWnd* edit, const char* text, int cancelFlag)
{
    // The text comes before cancelFlag, so a key that picks out a cancel value must include the
    // quoted text, while "EditFinish 1 2" answers for any text in that cell.
    const std::string line = Note(CallLine("EditFinish") << col << row << text << cancelFlag);
    return static_cast<int>(Answer(line, CVekCtrl::OnEditFinish(col, row, edit, text, cancelFlag)));
}

int RecordingCtrl::OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow)
{
    // Both target values are read before the CVekCtrl call, which may move them. An answer
    // replaces the return value but does not set a new target, so a test cannot redirect the edit
    // through answers alone.
    const std::string line = Note(CallLine("EditContinue") << oldCol << oldRow << *newCol << *newRow);
    return static_cast<int>(Answer(line, CVekCtrl::OnEditContinue(oldCol, oldRow, newCol, newRow)));
}

// ---- Menus, help and hints -----------------------------------------------------

void RecordingCtrl::OnMenuCommand(int col, long row, int section, int item)
{
    Note(CallLine("MenuCommand") << col << row << section << item);
}

int RecordingCtrl::OnMenuStart(int col, long row, int section)
{
    // The section comes last, so "MenuStart 1 2" answers for every section reported with that
    // column and row.
    const std::string line = Note(CallLine("MenuStart") << col << row << section);
    return static_cast<int>(Answer(line, CVekCtrl::OnMenuStart(col, row, section)));
}

int RecordingCtrl::OnGetContextHelpID(int col, long row, int section)
{
    const std::string line = Note(CallLine("GetContextHelpID") << col << row << section);
    return static_cast<int>(Answer(line, CVekCtrl::OnGetContextHelpID(col, row, section)));
}

int RecordingCtrl::OnHint(int col, long row, int section, CString* text)
{
    // The hint text is not part of the line. With an answer set, the caller gets that value
    // together with whatever CVekCtrl put into text.
    const std::string line = Note(CallLine("Hint") << col << row << section);
    return static_cast<int>(Answer(line, CVekCtrl::OnHint(col, row, section, text)));
}

int RecordingCtrl::OnVScrollHint(long row, CString* text)
{
    // Only the row is logged, so a key is either the bare name or the name with one row.
    return static_cast<int>(Answer(Note(CallLine("VScrollHint") << row), CVekCtrl::OnVScrollHint(row, text)));
}

int RecordingCtrl::OnHScrollHint(int col, CString* text)
{
    return static_cast<int>(Answer(Note(CallLine("HScrollHint") << col), CVekCtrl::OnHScrollHint(col, text)));
}

// ---- Drawing -------------------------------------------------------------------

void RecordingCtrl::OnScreenDCSetup(CDC*, CDC*, int section) { Note(CallLine("ScreenDCSetup") << section); }
void RecordingCtrl::OnTabSelected(int tabId) { Note(CallLine("TabSelected") << tabId); }

COLORREF RecordingCtrl::OnGetDefBackColor(int section)
{
    // The colour passes through long and back unchanged. Answers use the COLORREF layout with red
    // in the low byte, so 0x0000FF is red.
    const std::string line = Note(CallLine("GetDefBackColor") << section);
    return static_cast<COLORREF>(Answer(line, static_cast<long>(CVekCtrl::OnGetDefBackColor(section))));
}

// Draws nothing of its own when an answer is set.
int RecordingCtrl::OnDrawFocusRect(CDC* dc, RECT* rect)
{
    const std::string line = Note(CallLine("DrawFocusRect") << rect);
    // Keeps a copy, so later changes to the caller's rectangle do not show. This happens
    // regardless of LogOnly, but a null rectangle adds nothing, so the list and the logged lines
    // can differ in length.
    if (rect)
        focusRects.emplace_back(*rect);
    // Uses AnswerFor directly because Answer needs the CVekCtrl result as an argument, and getting
    // it would already have drawn the rectangle.
    const long* answer = AnswerFor(line);
    return answer ? static_cast<int>(*answer) : CVekCtrl::OnDrawFocusRect(dc, rect);
}
