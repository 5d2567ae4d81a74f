// The "Marquee" section of the demonstration: its cells as stored, its pictures,
// texts that move on the clock, the editable marquee edited while everything
// scrolls on, and a document closed with marquees running and a note open.
#include <gtest/gtest.h>

#include <string>

#include "DemoGridFixture.h"
#include "ZorvelFixture.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

using DemoMarqueeSection = DemoGridTest;

constexpr long kHeading = 99;

struct MarqueeCell {
    int col;
    long row;
    const char* text;
};

const MarqueeCell kMarqueeCells[] = {
    {1, 101, "Scroll large amounts of text..."},
    {1, 102, "  Great for real-time data"},
    {3, 101, "This one is editable..."},
    {3, 102, "Uses many standard display settings"},
};

TEST_F(DemoMarqueeSection, CellsAreStoredAsTheSectionGivesThem)
{
    for (const MarqueeCell& want : kMarqueeCells) {
        SCOPED_TRACE(want.text);
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(want.col, want.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_marqueeIndex);
        EXPECT_STREQ(cell.GetText(), want.text);
        EXPECT_FALSE(cell.IsPropertySet(CELLPROP_PARAM));
    }
    CVekCell cell;
    grid.GetCell(1, 102, &cell);
    EXPECT_EQ(cell.GetTextColor(), RGB(220, 0, 0));
    EXPECT_EQ(cell.GetAlignment(), ALIGN_VCENTER);
    EXPECT_EQ(cell.GetFont(), &grid.m_largeFont);
    grid.GetCell(3, 101, &cell);
    EXPECT_STREQ(cell.GetLabelText(), "CELLTYPE_IS_EDITABLE");
    grid.GetCell(3, 102, &cell);
    EXPECT_EQ(cell.GetBorder(), BORDER_RAISED);
    EXPECT_EQ(cell.GetBackColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(cell.GetAlignment(), ALIGN_VCENTER);
    EXPECT_STREQ(grid.m_marqueeType.GetName(), "Marquee Text");
}

// Twenty pixels a second: after one second every text of the section has moved
// twenty pixels on from where it was, and the cell shows it.
TEST_F(DemoMarqueeSection, TextsMoveOnTheClock)
{
    ShowRow(kHeading);
    int before[4];
    for (int i = 0; i < 4; ++i)
        before[i] = grid.m_marqueeType.GetScrollOffset(kMarqueeCells[i].col, kMarqueeCells[i].row);
    const CRect cell = CellRect(1, 101);
    std::string picture;
    for (int x = cell.left; x < cell.right; ++x)
        picture += CellPixel(1, 101, x - cell.left, cell.Height() / 2) == RGB(255, 255, 255) ? '.' : '#';
    Advance(1000);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(grid.m_marqueeType.GetScrollOffset(kMarqueeCells[i].col, kMarqueeCells[i].row), before[i] + 20);
    std::string now;
    for (int x = cell.left; x < cell.right; ++x)
        now += CellPixel(1, 101, x - cell.left, cell.Height() / 2) == RGB(255, 255, 255) ? '.' : '#';
    EXPECT_NE(now, picture);
}

// Typing on the editable marquee opens the editor over it; the section scrolls on
// around the editor without painting over it, and Enter stores the text.
TEST_F(DemoMarqueeSection, EditableMarqueeIsEditedWhileTheOthersScroll)
{
    MakeCurrent(3, 101);
    ShowRow(kHeading);
    Type("N");
    RunUntilIdle();
    ASSERT_TRUE(grid.m_editInProgress);
    CRect editor;
    grid.m_editCtrlActive->GetWindowRect(&editor);
    auto editorPixels = [&] {
        std::string s;
        for (int x = editor.left; x < editor.right; x += 2)
            s += ScreenPixel(x, (editor.top + editor.bottom) / 2) == RGB(255, 255, 255) ? '.' : '#';
        return s;
    };
    const std::string shown = editorPixels();
    const int other = grid.m_marqueeType.GetScrollOffset(1, 101);
    Advance(500);
    EXPECT_EQ(grid.m_marqueeType.GetScrollOffset(1, 101), other + 10) << "editing pauses no other marquee";
    EXPECT_EQ(editorPixels(), shown) << "the ticks paint nothing over the editor";
    Type("ews");
    RunUntilIdle();
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    EXPECT_STREQ(grid.QuickGetText(3, 101), "News");
    Advance(200);
    EXPECT_STREQ(grid.QuickGetText(3, 101), "News");

    DoubleClickCell(3, 101, 10, 5);
    EXPECT_TRUE(grid.m_editInProgress) << "a double click opens the editor too";
    PressKey(VK_ESCAPE);
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    EXPECT_STREQ(grid.QuickGetText(3, 101), "News");
}

// However far a marquee has scrolled, its offset is no parameter: a marquee at
// 120 pixels does not turn editable (120 is the parameter of editable cells).
TEST_F(DemoMarqueeSection, ScrollOffsetNeverMakesACellEditable)
{
    MakeCurrent(1, 101);
    ShowRow(kHeading);
    grid.m_marqueeType.SetScrollOffset(1, 101, 110);
    Advance(500);
    ASSERT_EQ(grid.m_marqueeType.GetScrollOffset(1, 101), 120);
    Type("x");
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    DoubleClickCell(1, 101, 10, 5);
    EXPECT_FALSE(grid.m_editInProgress);
    CVekCell cell;
    grid.GetCell(1, 101, &cell);
    EXPECT_FALSE(cell.IsPropertySet(CELLPROP_PARAM));
    EXPECT_STREQ(cell.GetText(), "Scroll large amounts of text...");
}

// The section after the texts have run for three seconds (60 pixels in).
TEST_F(DemoMarqueeSection, Pictures)
{
    ShowRow(kHeading);
    Advance(3000);
    for (const std::string& path : SaveSectionPictures("marquee", kHeading))
        EXPECT_FALSE(path.empty());
}

using MarqueeDocument = ZorvelTest;

// A document closed while its marquees run and one of its notes is open leaves no
// timer behind: neither the marquee's on the grid window nor the note's.
TEST_F(MarqueeDocument, ClosingTheDocumentLeavesNoLiveTimer)
{
    StartApp();
    ASSERT_EQ(Children().size(), 1u);
    CMDIChildWnd* child = Children()[0];
    CCellTypeDemoGrid& grid = ViewOf(child)->m_grid;
    grid.SetTopRow(88);
    Pump();
    Advance(200);
    const HWND gridWnd = grid.GetSafeHwnd();
    const UINT marqueeId = static_cast<UINT>(grid.m_marqueeIndex);
    ASSERT_NE(grid.m_marqueeType.m_timerID, 0u);
    RECT cell{};
    ASSERT_EQ(grid.GetCellRect(1, 90, &cell), 0);
    MoveMouseClient(grid.m_grid, CPoint(cell.left + 20, cell.top + 8));
    RunUntilIdle();
    CVekNoteTypeEWnd& noteWnd = grid.m_noteType.m_noteWnd;
    ASSERT_TRUE(noteWnd.IsWindowVisible());
    const HWND note = noteWnd.GetSafeHwnd();

    child->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_TRUE(Children().empty());
    EXPECT_FALSE(IsWindow(gridWnd));
    EXPECT_FALSE(IsWindow(note));
    EXPECT_FALSE(::KillTimer(gridWnd, marqueeId));
    EXPECT_FALSE(::KillTimer(note, CVekNoteTypeEWnd::kTimerId));
    Advance(1000);  // nothing is due on a dead window
}

}  // namespace
