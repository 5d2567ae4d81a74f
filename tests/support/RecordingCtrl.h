// A grid control that logs every notification it receives and answers each from a
// table of values the test sets.
//
// Every call is one line: the notification's name without "On", then its arguments
// in order, separated by spaces: numbers (values behind int/long/UINT pointers as
// they arrive), rectangles as l,t,r,b ("-" for none) and texts in single quotes
// ("(null)" for none). Points, device contexts, windows, cells and the texts a
// notification is asked to fill are left out. E.g. "ColSizing 2 80",
// "TH_LClicked 1 -1 1 75,0,150,20 0", "EditFinish 1 2 'text' 0".
//
// A notification that returns a value looks up its line in `answers`: the longest
// key that is the whole line or a leading part of it ending at a space wins, so
// answers["CanSizeCol"] = 0 refuses every column and answers["CanSizeCol 2"] = 0
// only column 2. Without a matching key it answers what the control itself would.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "grid/control/VekCtrl.h"

// Builds one log line in the format above.
class CallLine {
public:
    explicit CallLine(const char* name) : m_text(name) {}
    CallLine& operator<<(long value);
    CallLine& operator<<(const RECT* rect);
    CallLine& operator<<(const char* text);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

class RecordingCtrl : public CVekCtrl {
public:
    // Only these notifications are logged from now on (by name); none given: all.
    void LogOnly(std::initializer_list<const char*> names);
    // Calls whose line is words or starts with them ("ColSized", "ColSized 2").
    int Count(const std::string& words) const;
    // The last such call, or "".
    std::string Last(const std::string& words) const;

    std::vector<std::string> calls;
    std::map<std::string, long> answers;
    // The rectangles OnDrawFocusRect was given, in order.
    std::vector<CRect> focusRects;

    void OnSetFocus(int section) override;
    void OnSetup() override;
    void OnSetupDone() override;
    void OnSheetSetup(int sheetNumber) override;
    int OnCanMove(int oldCol, long oldRow, int newCol, long newRow) override;
    int OnCanViewMove(int oldLeftCol, long oldTopRow, int newLeftCol, long newTopRow) override;
    void OnHitBottom(long numRows, long rowsPast, long rowsFound) override;
    int OnCanSizeCol(int col) override;
    void OnColSizing(int col, int* width) override;
    void OnColSized(int col, int* width) override;
    int OnCanSizeRow(long row) override;
    void OnRowSizing(long row, int* height) override;
    void OnRowSized(long row, int* height) override;
    int OnCanSizeTopHdg() override;
    int OnCanSizeSideHdg() override;
    int OnTopHdgSizing(int* height) override;
    int OnSideHdgSizing(int* width) override;
    int OnTopHdgSized(int* height) override;
    int OnSideHdgSized(int* width) override;
    void OnColChange(int oldCol, int newCol) override;
    void OnRowChange(long oldRow, long newRow) override;
    void OnCellChange(int oldCol, int newCol, long oldRow, long newRow) override;
    void OnLeftColChange(int oldCol, int newCol) override;
    void OnTopRowChange(long oldRow, long newRow) override;
    void OnViewMoved(int section, long oldPos, long newPos) override;
    void OnSelectionChanged(int rightCol, long topRow, int leftCol, long bottomRow, int blockCount) override;
    void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, int processed) override;
    void OnMouseMove(int col, long row, POINT* point, UINT nFlags, int processed) override;
    void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnTH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnTH_DClicked(int col, long row, RECT* rect, POINT* point, int processed) override;
    void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnSH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnSH_DClicked(int col, long row, RECT* rect, POINT* point, int processed) override;
    void OnCB_LClicked(int updn, RECT* rect, POINT* point, int processed) override;
    void OnCB_RClicked(int updn, RECT* rect, POINT* point, int processed) override;
    void OnCB_DClicked(RECT* rect, POINT* point, int processed) override;
    void OnKeyDown(UINT* vcKey, int processed) override;
    void OnKeyUp(UINT* vcKey, int processed) override;
    void OnCharDown(UINT* vcKey, int processed) override;
    void OnGetCell(int col, long row, CVekCell* cell) override;
    void OnSetCell(int col, long row, CVekCell* cell) override;
    int OnCellTypeNotify(long typeId, int col, long row, long msg, long param) override;
    int OnEditStart(int col, long row, CWnd** edit) override;
    int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) override;
    int OnEditFinish(int col, long row, CWnd* edit, const char* text, int cancelFlag) override;
    int OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnMenuStart(int col, long row, int section) override;
    int OnGetContextHelpID(int col, long row, int section) override;
    int OnHint(int col, long row, int section, CString* text) override;
    int OnVScrollHint(long row, CString* text) override;
    int OnHScrollHint(int col, CString* text) override;
    int OnSortEvaluate(CVekCell* cell1, CVekCell* cell2, int flags) override;
    void OnScreenDCSetup(CDC* dc, CDC* bufferDC, int section) override;
    void OnAdjustComponentSizes(RECT* grid, RECT* topHdg, RECT* sideHdg, RECT* cnrBtn, RECT* vScroll, RECT* hScroll,
                                RECT* tabs) override;
    void OnTabSelected(int tabId) override;
    COLORREF OnGetDefBackColor(int section) override;
    int OnDrawFocusRect(CDC* dc, RECT* rect) override;
    // The control sends the long form, whose default passes the section on here.
    void OnKillFocus(int section) override;
    using CVekCtrl::OnKillFocus;
    int OnColDragStart(int col) override;
    int OnColDragDrop(int fromCol, int toCol) override;
    void OnColSwapped(int fromCol, int toCol) override;
    void OnTrackingWindowMove(RECT* origRect, RECT* newRect) override;

protected:
    // Logs the line (if its name is logged) and returns it.
    std::string Note(const CallLine& line);
    // The answer set for line, if any.
    const long* AnswerFor(const std::string& line) const;
    // The answer set for line, else own.
    long Answer(const std::string& line, long own) const;

private:
    std::set<std::string> m_logOnly;
};
