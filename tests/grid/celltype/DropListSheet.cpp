/*
 * Builds a sheet with a drop list in cell (1, 2) and drives it with simulated mouse input, while
 * the control writes the list's notifications to a text log. Cell and item rectangles become
 * screen points, and presses and releases are sent there. Messages are run until idle between the
 * steps, because the list opens and closes while they are handled. The answers and callbacks sit
 * in the control, so a test sets them before it acts and reads the log afterwards.
 */
#include "DropListSheet.h"

#include <cstdint>

#include "grid/celltype/VekDropListType.h"
#include "platform/base/CStringList.h"
#include "platform/window/WindowApi.h"
#include "support/SheetWindow.h"

namespace {
// The leading space is part of the result: "start" + At(1, 2) gives "start 1,2".
std::string At(int col, long row) { return " " + std::to_string(col) + "," + std::to_string(row); }

// Notifications pass a pointer as a long. T must match the message: CStringList for the start,
// CString for the two text messages.
template <class T>
T* Pointed(long param)
{
    return reinterpret_cast<T*>(static_cast<intptr_t>(param));
}
}  // namespace

int DropListCtrl::OnCellTypeNotify(long typeId, int col, long row, long msg, long param)
{
    // Only type 1, the one SetDropList assigns, is logged; other types get the answer 1 and leave
    // no entry.
    if (typeId != 1)
        return 1;
    switch (msg) {
    case CTN_DROPLIST_START: {
        auto* list = Pointed<CStringList>(param);
        // Runs before the count is logged, so n includes its changes: one item added to three
        // gives n=4.
        if (onStart)
            onStart(list);
        log.push_back("start" + At(col, row) + " n=" + std::to_string(list->GetCount()));
        return startAnswer;
    }
    case CTN_DROPLIST_SELECTINDEX:
        log.push_back("index" + At(col, row) + " " + std::to_string(param));
        return 1;
    case CTN_DROPLIST_SELECT: {
        auto* text = Pointed<CString>(param);
        // Logged before the callback, unlike the start message, so this entry shows the text as it
        // was sent.
        log.push_back("select" + At(col, row) + " '" + std::string(*text) + "'");
        if (onSelect)
            onSelect(text);
        return selectAnswer;
    }
    case CTN_DROPLIST_SELECTED:
        log.push_back("selected" + At(col, row) + " '" + std::string(*Pointed<CString>(param)) + "'");
        return 1;
    default:
        // An unexpected message also leaves an entry, which makes an exact log comparison fail.
        log.push_back("other " + std::to_string(msg));
        return 1;
    }
}

void DropListCtrl::OnCharDown(UINT* vcKey, int processed)
{
    log.push_back("char " + std::to_string(*vcKey) + " p" + std::to_string(processed));
}

void DropListTest::SetUp()
{
    ASSERT_TRUE(smallFont.CreateFont(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, 400, 300, 5, 30));
    SetDropList(1, 2, "One", "One\nTwo\nThree\n");
    ctrl.GotoCell(1, 2);
    ctrl.m_grid->SetFocus();
    RunUntilIdle();
    // Whatever the setup itself caused must not appear in a test's expected log.
    ctrl.log.clear();
}

bool DropListTest::ListOpen() { return ::IsWindow(List().GetSafeHwnd()) && List().IsWindowVisible(); }

void DropListTest::SetDropList(int col, long row, const char* text, const char* label, long exStyle)
{
    CVekCell cell;
    // Reading the cell first keeps its other properties when it is written back.
    ctrl.GetCell(col, row, &cell);
    cell.SetCellType(1);
    cell.SetText(text);
    cell.SetLabelText(label);
    // Passing 0 leaves a style from an earlier call in place; it does not clear it.
    if (exStyle)
        cell.SetCellTypeEx(exStyle);
    ctrl.SetCell(col, row, &cell);
    ctrl.RedrawCell(col, row);
}

CPoint DropListTest::GridScreenPoint(CPoint client) { return ScreenPoint(ctrl.m_grid, client); }

CPoint DropListTest::ButtonPoint(int col, long row)
{
    RECT r{};
    EXPECT_EQ(ctrl.GetCellRect(col, row, &r), 0);
    return GridScreenPoint(CPoint(r.right - 5, (r.top + r.bottom) / 2));
}

// The press is handled before the release arrives, as with a real pointer: the
// release then finds the list open and holding the mouse.
void DropListTest::ClickButton(int col, long row)
{
    const CPoint p = ButtonPoint(col, row);
    Press(p.x, p.y);
    RunUntilIdle();
    Release(p.x, p.y);
    RunUntilIdle();
}

CRect DropListTest::ListRect()
{
    CRect r;
    List().GetWindowRect(&r);
    ctrl.m_grid->ScreenToClient(&r);
    return r;
}

CPoint DropListTest::ItemPoint(int index)
{
    RECT item{};
    // The index counts from the first item of the whole list, not from the top visible one.
    EXPECT_NE(List().GetItemRect(index, &item), LB_ERR);
    return ScreenPoint(&List(), CPoint((item.left + item.right) / 2, (item.top + item.bottom) / 2));
}

void DropListTest::ClickItem(int index)
{
    const CPoint p = ItemPoint(index);
    Press(p.x, p.y);
    RunUntilIdle();
    Release(p.x, p.y);
    RunUntilIdle();
}

std::string DropListTest::Text(int col, long row)
{
    const char* text = ctrl.QuickGetText(col, row);
    // A std::string must not be built from a null pointer, so a cell without text reads as empty.
    return text ? text : "";
}
