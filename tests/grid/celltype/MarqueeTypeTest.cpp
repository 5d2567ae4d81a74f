// The marquee type on the headless host with the manual clock: one pixel per
// 50-ms tick from its own offset, re-entry at the right edge, repaints that keep
// the focus rectangle where it belongs, and a timer that lives with its window.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "grid/celltype/VekMarqueeType.h"
#include "grid/control/VekCtrl.h"
#include "platform/window/MessageApi.h"
#include "support/GdiProbe.h"
#include "support/HeadlessFixture.h"

namespace {

constexpr int kWidth = 100;  // column width; without grid lines the text runs over all of it
constexpr int kHeight = 20;
constexpr COLORREF kWhite = RGB(255, 255, 255);

class MarqueeCtrl : public CVekCtrl {
public:
    void OnSetup() override { index = AddCellType(&marquee); }
    CVekMarqueeType marquee;
    int index = -1;
};

class MarqueeTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        frame = CreateFrame(CRect(0, 0, 700, 300));
        font.CreateFont(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
        RECT r{0, 0, 700, 300};
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &r, frame, 1));
        grid.SetDefFont(&font);
        grid.m_GI->m_showGridLines = FALSE;
        grid.SetNumberCols(5);
        grid.SetNumberRows(6);
        for (int c = 0; c < 5; ++c)
            grid.SetColWidth(c, kWidth);
        for (long row = 0; row < 6; ++row)
            grid.SetRowHeight(row, kHeight);
    }

    void AddMarquee(int col, long row, const char* text)
    {
        grid.QuickSetText(col, row, text);
        grid.QuickSetCellType(col, row, grid.index);
    }

    // Shows the sheet; the marquee's timer starts at this first paint.
    void Show()
    {
        grid.RedrawAll();
        RunUntilIdle();
    }

    void Ticks(int n) { Advance(static_cast<DWORD>(n) * 50); }

    int TextWidth(const char* text)
    {
        gdiprobe::Canvas canvas(10, 10);
        canvas.dc.SelectObject(&font);
        return canvas.dc.GetTextExtent(text, static_cast<int>(std::char_traits<char>::length(text))).cx;
    }

    // Where the ink of text drawn at x lands in a 100 x 20 cell.
    RECT ExpectedInk(const char* text, int x)
    {
        gdiprobe::Canvas canvas(kWidth, kHeight);
        canvas.dc.SelectObject(&font);
        canvas.dc.SetBkMode(TRANSPARENT);
        const RECT clip{0, 0, kWidth, kHeight};
        canvas.dc.ExtTextOut(x, 1, ETO_CLIPPED, &clip, text, static_cast<UINT>(std::char_traits<char>::length(text)));
        return canvas.InkBox();
    }

    // The box of non-white pixels inside the cell, in the cell's coordinates.
    RECT InkInCell(int col, long row)
    {
        RECT cell{};
        grid.GetCellRect(col, row, &cell);
        RECT box{INT_MAX, INT_MAX, 0, 0};
        for (int y = cell.top; y < cell.bottom; ++y) {
            for (int x = cell.left; x < cell.right; ++x) {
                if (PixelIn(grid.m_grid, x, y) == kWhite)
                    continue;
                box.left = std::min<LONG>(box.left, x - cell.left);
                box.top = std::min<LONG>(box.top, y - cell.top);
                box.right = std::max<LONG>(box.right, x - cell.left + 1);
                box.bottom = std::max<LONG>(box.bottom, y - cell.top + 1);
            }
        }
        return box.right == 0 ? RECT{0, 0, 0, 0} : box;
    }

    std::string Cells(long row, int col)
    {
        CRect r;
        grid.GetCellRect(col, row, &r);
        std::string s;
        for (int x = r.left; x < r.right; ++x)
            s += PixelIn(grid.m_grid, x, r.top) == kWhite ? '.' : '#';
        return s;
    }

    CWnd* frame = nullptr;
    CFont font;
    MarqueeCtrl grid;
};

// After t ticks the text starts at W - t; once it has left the cell on the left
// (t = W + text width) the next draw lets it enter again at the right edge.
TEST_F(MarqueeTest, TextMovesOnePixelPerTickAndEntersAgainAtTheRightEdge)
{
    const char* text = "Ticker text";
    AddMarquee(0, 0, text);
    Show();
    const int tw = TextWidth(text);
    ASSERT_GT(tw, 20);
    struct Step {
        int ticks;  // total so far
        int x;      // where the text starts in the cell
    };
    const Step steps[] = {{1, kWidth - 1}, {kWidth, 0}, {kWidth + tw / 2, -(tw / 2)}, {kWidth + tw - 1, 1 - tw}};
    int done = 0;
    for (const Step& step : steps) {
        Ticks(step.ticks - done);
        done = step.ticks;
        SCOPED_TRACE("after " + std::to_string(step.ticks) + " ticks");
        EXPECT_EQ(grid.marquee.GetScrollOffset(0, 0), step.ticks);
        const RECT want = ExpectedInk(text, step.x);
        const RECT got = InkInCell(0, 0);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.right, want.right);
        EXPECT_EQ(got.top, want.top);
    }
    Ticks(1);  // W + tw: the text has gone; it starts again at the right edge
    EXPECT_EQ(grid.marquee.GetScrollOffset(0, 0), 0);
    EXPECT_EQ(InkInCell(0, 0).right, 0) << "nothing of the text is inside the cell";
    Ticks(1);
    EXPECT_EQ(grid.marquee.GetScrollOffset(0, 0), 1);
    EXPECT_EQ(InkInCell(0, 0).left, ExpectedInk(text, kWidth - 1).left);
}

TEST_F(MarqueeTest, EmptyTextStartsAgainAfterTheCellWidthInTicks)
{
    grid.QuickSetCellType(1, 1, grid.index);
    Show();
    Ticks(kWidth - 1);
    EXPECT_EQ(grid.marquee.GetScrollOffset(1, 1), kWidth - 1);
    Ticks(1);
    EXPECT_EQ(grid.marquee.GetScrollOffset(1, 1), 0);
}

// One timer serves both cells; each moves on from where it was. A cell whose type
// comes only from its column's default record is drawn but not advanced, and the
// parameter of every cell stays as it was.
TEST_F(MarqueeTest, VisibleStoredCellsAdvanceTogetherFromTheirOwnOffsets)
{
    AddMarquee(0, 0, "first");
    AddMarquee(2, 3, "second");
    grid.QuickSetText(0, 0, "first");
    grid.m_GI->m_colInfo[4].colDefault->SetCellType(grid.index);
    grid.QuickSetText(4, 2, "by default");
    Show();
    grid.marquee.SetScrollOffset(0, 0, 10);
    grid.marquee.SetScrollOffset(2, 3, 40);
    Ticks(5);
    EXPECT_EQ(grid.marquee.GetScrollOffset(0, 0), 15);
    EXPECT_EQ(grid.marquee.GetScrollOffset(2, 3), 45);
    EXPECT_EQ(grid.marquee.GetScrollOffset(4, 2), 0);
    CVekCell cell;
    grid.GetCell(0, 0, &cell);
    EXPECT_FALSE(cell.IsPropertySet(CELLPROP_PARAM)) << "the offset is not kept in the parameter";
}

// A cell scrolled out of view keeps its offset and waits; a column of width 0
// shows nothing and does not move.
TEST_F(MarqueeTest, CellsOutOfViewOrWithoutWidthWait)
{
    grid.SetNumberRows(60);
    AddMarquee(0, 40, "far below");
    AddMarquee(1, 0, "narrow");
    Show();
    grid.SetTopRow(35);
    RunUntilIdle();
    Ticks(3);
    EXPECT_EQ(grid.marquee.GetScrollOffset(0, 40), 3);
    grid.SetTopRow(0);
    grid.SetColWidth(1, 0);
    RunUntilIdle();
    Ticks(4);
    EXPECT_EQ(grid.marquee.GetScrollOffset(0, 40), 3);
    EXPECT_EQ(grid.marquee.GetScrollOffset(1, 0), 0);
}

// The tick repaints each marquee through a partial paint: the focus rectangle
// (an inverting pattern) is drawn again only over the current cell itself, so it
// neither vanishes from a current marquee nor from a current neighbour. (Odd
// tick counts: an even number of stray inversions would cancel out.)
TEST_F(MarqueeTest, TicksKeepTheFocusRectangleOnTheCurrentCellOnly)
{
    AddMarquee(0, 0, "a marquee");
    Show();
    grid.GotoCell(1, 0);
    grid.m_grid->SetFocus();
    RunUntilIdle();
    const std::string neighbour = Cells(0, 1);
    ASSERT_NE(neighbour.find('#'), std::string::npos) << "the current cell shows its focus rectangle";
    Ticks(3);
    EXPECT_EQ(Cells(0, 1), neighbour);

    grid.GotoCell(0, 0);
    RunUntilIdle();
    const std::string current = Cells(0, 0);
    ASSERT_NE(current.find('#'), std::string::npos);
    for (int i = 0; i < 3; ++i) {
        Ticks(1);
        EXPECT_EQ(Cells(0, 0), current) << "after tick " << i + 1;
    }
    EXPECT_EQ(Cells(0, 1).find('#'), std::string::npos) << "the old current cell lost its rectangle";
}

// Texts of several megabytes and texts with line breaks scroll on one line.
TEST_F(MarqueeTest, HugeTextsAndLineBreaksScrollOnOneLine)
{
    std::string huge(3 << 20, 'x');
    AddMarquee(0, 0, huge.c_str());
    AddMarquee(0, 2, "one\ntwo");
    Show();
    Ticks(kWidth);
    EXPECT_EQ(grid.marquee.GetScrollOffset(0, 0), kWidth);
    EXPECT_GT(InkInCell(0, 0).right, kWidth / 2) << "the huge text fills the cell";
    const RECT lines = InkInCell(0, 2);
    EXPECT_LT(lines.bottom - lines.top, kHeight - 2) << "one line, not two";
    EXPECT_EQ(lines.left, ExpectedInk("one\ntwo", 0).left);
}

// The timer is the type's index on the control's window; it dies with that window,
// a new window gets a new one, and the end of the type stops it.
TEST(MarqueeTimerTest, TimerLivesOnTheControlWindowUnderTheTypeIndex)
{
    HeadlessScreen screen;
    CWnd* frame = screen.CreateFrame(CRect(0, 0, 400, 300));
    MarqueeCtrl grid;
    const RECT r{0, 0, 400, 300};
    auto create = [&] {
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, const_cast<RECT*>(&r), frame, 1));
        grid.SetNumberCols(2);
        grid.SetNumberRows(2);
        grid.QuickSetText(0, 0, "tick");
        grid.QuickSetCellType(0, 0, grid.index);
    };
    create();
    EXPECT_EQ(grid.marquee.m_timerID, 0u) << "no timer before the first draw";
    grid.RedrawAll();
    screen.RunUntilIdle();
    ASSERT_EQ(grid.marquee.m_timerID, static_cast<UINT>(grid.index));
    EXPECT_TRUE(grid.KillTimer(grid.index)) << "the timer runs on the control window";
    grid.marquee.StartTimer();

    const HWND old = grid.GetSafeHwnd();
    grid.DestroyWindow();
    EXPECT_FALSE(::KillTimer(old, grid.index)) << "the timer died with its window";
    screen.Advance(200);  // nothing fires on the dead window

    create();
    grid.RedrawAll();
    screen.RunUntilIdle();
    const int before = grid.marquee.GetScrollOffset(0, 0);
    screen.Advance(100);
    EXPECT_EQ(grid.marquee.GetScrollOffset(0, 0), before + 2) << "the new window has its own timer";

    // A second marquee type that goes away while the control lives takes its timer along.
    auto extra = std::make_unique<CVekMarqueeType>();
    const int extraIndex = grid.AddCellType(extra.get());
    grid.QuickSetCellType(1, 1, extraIndex);
    grid.RedrawAll();
    screen.RunUntilIdle();
    ASSERT_EQ(extra->m_timerID, static_cast<UINT>(extraIndex));
    grid.QuickSetCellType(1, 1, 0);
    extra.reset();
    EXPECT_FALSE(grid.KillTimer(extraIndex));
    EXPECT_TRUE(grid.KillTimer(grid.index));
}

}  // namespace
