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
    draws.push_back({col, row, selected, CRect(rect)});
    CVekCellType::OnDraw(dc, rect, col, row, cell, selected, current);
}

HeadingCtrl::HeadingCtrl()
{
    recorderIndex = AddCellType(&recorder);
}

void HeadingCtrl::OnGetCell(int col, long row, CVekCell* cell)
{
    if ((col < 0 || row < 0) && !cell->IsPropertySet(CELLPROP_CELLTYPE))
        cell->SetCellType(recorderIndex);
}

int HeadingCtrl::OnCanSizeCol(int col) { return col == refuseCol ? 0 : 1; }
void HeadingCtrl::OnColSizing(int col, int* width)
{
    *width += colSizingAdd;
    calls.push_back(Text("colSizing %d %d", col, *width));
}
void HeadingCtrl::OnColSized(int col, int* width) { calls.push_back(Text("colSized %d %d", col, *width)); }
int HeadingCtrl::OnCanSizeRow(long row) { return row == refuseRow ? 0 : 1; }
void HeadingCtrl::OnRowSizing(long row, int* height) { calls.push_back(Text("rowSizing %ld %d", row, *height)); }
void HeadingCtrl::OnRowSized(long row, int* height) { calls.push_back(Text("rowSized %ld %d", row, *height)); }
int HeadingCtrl::OnCanSizeTopHdg() { return canSizeHeadings; }
int HeadingCtrl::OnCanSizeSideHdg() { return canSizeHeadings; }
int HeadingCtrl::OnTopHdgSizing(int* height)
{
    calls.push_back(Text("topSizing %d", *height));
    return topHdgSizingAnswer;
}
int HeadingCtrl::OnSideHdgSizing(int* width)
{
    calls.push_back(Text("sideSizing %d", *width));
    return sideHdgSizingAnswer;
}
int HeadingCtrl::OnTopHdgSized(int* height)
{
    calls.push_back(Text("topSized %d", *height));
    return 1;
}
int HeadingCtrl::OnSideHdgSized(int* width)
{
    calls.push_back(Text("sideSized %d", *width));
    return 1;
}
void HeadingCtrl::OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT*, int)
{
    calls.push_back(Text("thL %d %ld %d %d,%d,%d,%d", col, row, updn, rect->left, rect->top, rect->right,
                         rect->bottom));
}
void HeadingCtrl::OnTH_RClicked(int col, long row, int updn, RECT*, POINT*, int)
{
    calls.push_back(Text("thR %d %ld %d", col, row, updn));
}
void HeadingCtrl::OnTH_DClicked(int col, long row, RECT*, POINT*, int)
{
    calls.push_back(Text("thD %d %ld", col, row));
}
void HeadingCtrl::OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT*, int)
{
    calls.push_back(Text("shL %d %ld %d %d,%d,%d,%d", col, row, updn, rect->left, rect->top, rect->right,
                         rect->bottom));
}
void HeadingCtrl::OnSH_RClicked(int col, long row, int updn, RECT*, POINT*, int)
{
    calls.push_back(Text("shR %d %ld %d", col, row, updn));
}
void HeadingCtrl::OnSH_DClicked(int col, long row, RECT*, POINT*, int)
{
    calls.push_back(Text("shD %d %ld", col, row));
}
void HeadingCtrl::OnCB_LClicked(int updn, RECT*, POINT*, int processed)
{
    calls.push_back(Text("cbL %d %d", updn, processed));
}
void HeadingCtrl::OnCB_RClicked(int updn, RECT*, POINT*, int) { calls.push_back(Text("cbR %d", updn)); }
void HeadingCtrl::OnCB_DClicked(RECT*, POINT*, int) { calls.push_back("cbD"); }
int HeadingCtrl::OnColDragStart(int col)
{
    calls.push_back(Text("dragStart %d", col));
    return dragStartAnswer;
}
int HeadingCtrl::OnColDragDrop(int fromCol, int toCol)
{
    calls.push_back(Text("drop %d %d", fromCol, toCol));
    return dropAnswer;
}
void HeadingCtrl::OnColSwapped(int fromCol, int toCol) { calls.push_back(Text("swapped %d %d", fromCol, toCol)); }
int HeadingCtrl::OnHint(int col, long row, int section, CString* text)
{
    calls.push_back(Text("hint %d %ld %d", col, row, section));
    text->Format("tip %d,%ld", col, row);
    return hintAnswer;
}
int HeadingCtrl::OnGetContextHelpID(int col, long row, int section)
{
    calls.push_back(Text("help %d %ld %d", col, row, section));
    return helpId;
}
COLORREF HeadingCtrl::OnGetDefBackColor(int section)
{
    return section == VEK_SECTION_GRID ? CVekCtrl::OnGetDefBackColor(section) : emptyColor;
}

int HeadingCtrl::Count(const std::string& prefix) const
{
    int n = 0;
    for (const std::string& c : calls)
        n += c.rfind(prefix, 0) == 0;
    return n;
}

std::string HeadingCtrl::Last(const std::string& prefix) const
{
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->rfind(prefix, 0) == 0)
            return *it;
    }
    return "";
}

void HeadingTest::Create(int width, int height, int cols, long rows)
{
    ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, width, height, cols, rows));
    ctrl.RedrawAll();
    Settle();
}

void HeadingTest::Settle()
{
    RunUntilIdle();
    ctrl.calls.clear();
    ctrl.recorder.draws.clear();
}

void HeadingTest::HoverAndDrag(CWnd* wnd, CPoint from, CPoint to, int steps)
{
    // Far enough from any earlier press not to make a double click.
    Advance(GetDoubleClickTime() + 1, 100);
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
