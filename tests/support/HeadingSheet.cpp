/*
 * Shows a grid control whose heading cells are drawn by a recording cell type, so tests can check
 * both the notifications and the drawing. OnGetCell assigns that type to heading cells, and its
 * OnDraw notes each draw before painting. Settle empties both records, so a test calls it to look
 * only at what follows.
 */
#include "support/HeadingSheet.h"

#include <cstdarg>
#include <cstdio>

#include "platform/window/MessageApi.h"
#include "support/SheetWindow.h"

namespace {
std::string Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Text(const char* format, ...)
{
    char buffer[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    // Longer text is cut to 159 characters and still terminated.
    va_end(args);
    return buffer;
}
}  // namespace

std::string Str(const RECT& r)
{
    return Text("%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
}

void HdgRecordingType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    // The entry copies the rectangle before the base draws, so it holds the values passed in.
    draws.push_back({col, row, selected, CRect(rect)});
    CVekCellType::OnDraw(dc, rect, col, row, cell, selected, current);
}

HeadingCtrl::HeadingCtrl()
{
    // OnGetCell hands this index to cells, so the type must be registered before any heading cell
    // is read.
    recorderIndex = AddCellType(&recorder);
    LogOnly({"ColSizing", "ColSized", "RowSizing", "RowSized", "TopHdgSizing", "SideHdgSizing", "TopHdgSized",
             "SideHdgSized", "TH_LClicked", "TH_RClicked", "TH_DClicked", "SH_LClicked", "SH_RClicked",
             "SH_DClicked", "CB_LClicked", "CB_RClicked", "CB_DClicked", "ColDragStart", "ColDragDrop",
             "ColSwapped", "Hint", "GetContextHelpID"});
    answers["Hint"] = 0;
    // Each key is the method's name, a space and the section number, so every section listed gets
    // an answer of its own.
    for (int section : {VEK_SECTION_TOPHDG, VEK_SECTION_SIDEHDG, VEK_SECTION_CNRBTN, VEK_SECTION_HSCROLL,
                        VEK_SECTION_VSCROLL, VEK_SECTION_TAB})
        answers["GetDefBackColor " + std::to_string(section)] = emptyColor;
}

void HeadingCtrl::OnGetCell(int col, long row, CVekCell* cell)
{
    RecordingCtrl::OnGetCell(col, row, cell);
    // A negative column or row marks a heading cell. One that already has a cell type keeps it,
    // and its draws are then not recorded.
    if ((col < 0 || row < 0) && !cell->IsPropertySet(CELLPROP_CELLTYPE))
        cell->SetCellType(recorderIndex);
}

void HeadingCtrl::OnColSizing(int col, int* width)
{
    *width += colSizingAdd;
    // The width is changed first, so the base sees the enlarged value.
    RecordingCtrl::OnColSizing(col, width);
}

int HeadingCtrl::OnHint(int col, long row, int section, CString* text)
{
    const int answer = RecordingCtrl::OnHint(col, row, section, text);
    // The text is set whatever the answer is, so a refused hint still carries one.
    text->Format("tip %d,%ld", col, row);
    return answer;
}

void HeadingTest::Create(int width, int height, int cols, long rows)
{
    ASSERT_TRUE(ShowSheetWindow(*this, ctrl, frame, width, height, cols, rows));
    Settle();
}

void HeadingTest::Settle()
{
    // Pending paints must run before the lists are cleared, or they would be recorded afterwards
    // as new.
    RunUntilIdle();
    ctrl.calls.clear();
    ctrl.recorder.draws.clear();
}

void HeadingTest::HoverAndDrag(CWnd* wnd, CPoint from, CPoint to, int steps)
{
    // Far enough from any earlier press not to make a double click.
    Advance(GetDoubleClickTime() + 1, 100);
    // The move is handled before the press, so the window first sees the pointer there with the
    // button up.
    MoveMouseClient(wnd, from);
    RunUntilIdle();
    DragClient(wnd, from, to, steps);
}

int HeadingTest::DrawsOf(int col, long row) const
{
    int n = 0;
    for (const HdgDraw& d : ctrl.recorder.draws)
        n += d.col == col && d.row == row;
    return n;
}
