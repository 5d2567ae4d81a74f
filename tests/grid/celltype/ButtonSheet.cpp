/*
 * Records what the grid reports while tests click and type, and builds the sheet they do it on.
 * The control's overrides append short strings to its logs in the order the calls arrive. Settle
 * empties those logs, so a test prepares its cells, settles, then sends input and compares what
 * was logged.
 */
#include "ButtonSheet.h"

#include "grid/themes/VekThemes.h"
#include "platform/controls/MessageBox.h"

namespace {
// The type is matched before the code, so a known code from a different type still gives "?".
const char* CodeName(const NotifyingCtrl& c, long typeId, long msg)
{
    if (typeId == c.buttonId)
        return msg == CTN_BUTTON_DOWN ? "DOWN" : msg == CTN_BUTTON_UP ? "UP" : msg == CTN_BUTTON_CLICK ? "CLICK" : "?";
    if (typeId == c.ellipsisId)
        return msg == CTN_ELLIPSIS_CLICK ? "ELLIPSIS" : "?";
    if (typeId == c.spinId)
        return msg == CTN_SPIN_UP ? "SPIN_UP" : msg == CTN_SPIN_DOWN ? "SPIN_DOWN" : "?";
    return "?";
}
}  // namespace

bool Near(COLORREF a, COLORREF b)
{
    // The channels are compared as int, so differences can be negative: 100 against 102 passes,
    // against 103 fails.
    auto close = [](int x, int y) { return x - y <= 2 && y - x <= 2; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) && close(GetBValue(a), GetBValue(b));
}

int NotifyingCtrl::OnCellTypeNotify(long typeId, int col, long row, long msg, long /*param*/)
{
    notes.push_back(std::string(CodeName(*this, typeId, msg)) + " " + std::to_string(col) + "," +
                    std::to_string(row));
    // The note is stored before the box opens, because MessageBox returns only once it is closed.
    if (boxOnDown && typeId == buttonId && msg == CTN_BUTTON_DOWN)
        MessageBox(GetSafeHwnd(), "Pressed", "Test", MB_OK);
    return 1;
}

void NotifyingCtrl::OnLClicked(int, long, int updn, RECT*, POINT*, int processed)
{
    answers.push_back(std::string(updn ? "L down p" : "L up p") + std::to_string(processed));
}

void NotifyingCtrl::OnDClicked(int, long, RECT*, POINT*, int processed)
{
    answers.push_back("D p" + std::to_string(processed));
}

void NotifyingCtrl::OnKeyDown(UINT* vcKey, int processed)
{
    answers.push_back("key " + std::to_string(*vcKey) + " p" + std::to_string(processed));
}

int NotifyingCtrl::OnDrawFocusRect(CDC* dc, RECT* rect)
{
    ++focusRects;
    return CVekCtrl::OnDrawFocusRect(dc, rect);
}

void ButtonSheetTest::SetUp()
{
    CVekThemes::SetUseThemes(false);
    frame = CreateFrame(CRect(0, 0, 600, 300));
    RECT r{0, 0, 600, 300};
    ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &r, frame, 1));
    ctrl.SetNumberCols(6);
    ctrl.SetNumberRows(10);
    ctrl.buttonId = ctrl.AddCellType(&button);
    ctrl.ellipsisId = ctrl.AddCellType(&ellipsis);
    ctrl.spinId = ctrl.AddCellType(&spin);
    ctrl.GotoCell(0, 0);
    ctrl.m_grid->SetFocus();
    Settle();
}

void ButtonSheetTest::TearDown()
{
    CVekThemes::ReleaseThemes();
}

void ButtonSheetTest::SetType(int col, long row, long index, long style)
{
    // Style 0 means that no style is written, not that 0 is stored.
    ctrl.QuickSetCellType(col, row, index);
    if (style)
        ctrl.QuickSetCellTypeEx(col, row, style);
    ctrl.RedrawCell(col, row);
}

void ButtonSheetTest::Place(int col, long row, long index, const char* text, long style)
{
    SetType(col, row, index, style);
    ctrl.QuickSetText(col, row, text);
    Settle();
}

void ButtonSheetTest::Settle()
{
    ctrl.RedrawAll();
    RunUntilIdle();
    // Cleared only after the loop is idle, so that events caused by the repaint are dropped too.
    ctrl.notes.clear();
    ctrl.answers.clear();
    ctrl.focusRects = 0;
}

CRect ButtonSheetTest::Rect(int col, long row)
{
    RECT r{};
    EXPECT_EQ(ctrl.GetCellRect(col, row, &r), 0);
    return CRect(r);
}

CPoint ButtonSheetTest::At(int col, long row, int dx, int dy)
{
    const CRect r = Rect(col, row);
    // In a cell 75 pixels wide, dx -1 gives column 74, the last one inside; dx 0 counts from the
    // left.
    return ScreenPoint(ctrl.m_grid, CPoint(dx >= 0 ? r.left + dx : r.right + dx, dy >= 0 ? r.top + dy : r.bottom + dy));
}

COLORREF ButtonSheetTest::Pixel(int col, long row, int dx, int dy)
{
    const CPoint p = At(col, row, dx, dy);
    return ScreenPixel(p.x, p.y);
}

// The logs are kept, so call Settle afterwards when only later events matter.
void ButtonSheetTest::MakeCurrent(int col, long row)
{
    ctrl.GotoCell(col, row);
    ctrl.m_grid->SetFocus();
    RunUntilIdle();
}
