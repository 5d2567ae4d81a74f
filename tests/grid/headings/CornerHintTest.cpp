// The corner button's edges and clicks, the heading clicks, tooltips and help of
// the three heading windows, and the hint pop-up's placement and manners.
#include <gtest/gtest.h>

#include "platform/controls/CScrollBar.h"
#include "platform/controls/CToolTipCtrl.h"
#include "platform/controls/ToolTipManager.h"
#include "platform/window/WindowApi.h"
#include "support/HeadingSheet.h"

namespace {

// The points in these tests rest on the layout that SetUp creates: a corner 40 wide and 20 high,
// top heading cells 75 wide, and side heading cells 20 high. Thus x = 160 in the top heading is
// column 2 (150 to 225) and y = 65 in the side heading is row 3 (60 to 80). Changing the Create
// arguments or the default sizes shifts the expected cells and rectangles.
class CornerAndClicks : public HeadingTest {
protected:
    void SetUp() override { Create(440, 200, 8, 30); }
    CWnd* Corner() { return ctrl.m_cnrBtn; }
};

TEST_F(CornerAndClicks, EdgeZonesAreTheLastThreePixels)
{
    // canSize, side and top are the expected values of m_canSize, m_sizingSideHdg and
    // m_sizingTopHdg after the pointer has moved to pt.
    struct Case {
        CPoint pt;
        int canSize, side, top;
    };
    // The corner covers x 0 to 39 and y 0 to 19, so the right edge zone starts at x = 37 and the
    // bottom zone at y = 17. The points at 36 and 16 pin the last pixel outside each zone.
    const Case cases[] = {
        {{37, 5}, 1, 1, 0},
        {{36, 5}, 0, 0, 0},
        {{10, 17}, 1, 0, 1},
        {{10, 16}, 0, 0, 0},
        {{38, 18}, 1, 1, 0},  // both: the right edge wins
    };
    for (const Case& c : cases) {
        MoveMouseClient(Corner(), c.pt);
        RunUntilIdle();
        EXPECT_EQ(ctrl.m_cnrBtn->m_canSize, c.canSize) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(ctrl.m_cnrBtn->m_sizingSideHdg, c.side) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(ctrl.m_cnrBtn->m_sizingTopHdg, c.top) << c.pt.x << "," << c.pt.y;
    }
    // With both sizings refused, a point inside the right edge zone must neither arm sizing nor
    // leave a resize cursor behind.
    ctrl.answers["CanSizeTopHdg"] = ctrl.answers["CanSizeSideHdg"] = 0;
    MoveMouseClient(Corner(), CPoint(38, 5));
    RunUntilIdle();
    EXPECT_EQ(ctrl.m_cnrBtn->m_canSize, 0);
    EXPECT_EQ(::GetCursor(), GI()->m_arrowCursor);
}

TEST_F(CornerAndClicks, CornerEdgesSizeBothHeadings)
{
    // The new size is the pointer's position, not the old size plus the distance moved: 38 to 70
    // gives a width of 70, not 40 + 32 = 72. The height below behaves the same way, 18 to 40
    // giving 40.
    HoverAndDrag(Corner(), CPoint(38, 5), CPoint(70, 5));
    EXPECT_EQ(GI()->m_sideHdgWidth, 70);
    EXPECT_EQ(ctrl.Last("SideHdgSizing"), "SideHdgSizing 70");
    EXPECT_EQ(ctrl.Last("SideHdgSized"), "SideHdgSized 70");
    // The first number tells press (1) from release (0) and the last one is 1 because the edge
    // drag processed the click. The press reports the old corner rectangle, the release the one
    // already resized.
    EXPECT_EQ(ctrl.Count("CB_LClicked 1 0,0,40,20 1"), 1);
    EXPECT_EQ(ctrl.Count("CB_LClicked 0 0,0,70,20 1"), 1);
    CRect corner;
    Corner()->GetClientRect(&corner);
    EXPECT_EQ(corner, CRect(0, 0, 70, 20));
    Settle();
    HoverAndDrag(Corner(), CPoint(10, 18), CPoint(10, 40));
    EXPECT_EQ(GI()->m_topHdgHeight, 40);
    EXPECT_EQ(ctrl.Last("TopHdgSized"), "TopHdgSized 40");
    CRect top;
    ctrl.m_topHdg->GetClientRect(&top);
    EXPECT_EQ(top.Height(), 40);
}

TEST_F(CornerAndClicks, ClicksOnTheCornerAndTheTopHeading)
{
    // Corner: not on an edge, so nothing was processed.
    Advance(1000, 100);
    ClickClient(Corner(), CPoint(10, 5));
    CPoint p = ScreenPoint(Corner(), CPoint(10, 5));
    Click(p.x, p.y, platform::input::Button::Right);
    // Moves the clock on so that the earlier clicks cannot count towards the double click that
    // follows.
    Advance(1000, 100);
    DoubleClickClient(Corner(), CPoint(10, 5));
    RunUntilIdle();
    // A double click arrives as press, release, DClicked, release: the second press is reported as
    // DClicked in place of another CB_LClicked 1.
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{
                             "CB_LClicked 1 0,0,40,20 0", "CB_LClicked 0 0,0,40,20 0", "CB_RClicked 1 0,0,40,20 0",
                             "CB_RClicked 0 0,0,40,20 0", "CB_LClicked 1 0,0,40,20 0", "CB_LClicked 0 0,0,40,20 0",
                             "CB_DClicked 0,0,40,20 0", "CB_LClicked 0 0,0,40,20 0"}));
    // Clears the recorded calls too, so the full list compared below holds only what the top
    // heading caused.
    Settle();

    // Top heading: the type and then the control hear both halves of each click.
    ctrl.m_sideHdg->SetFocus();
    Advance(1000, 100);
    ClickClient(ctrl.m_topHdg, CPoint(100, 10));
    RunUntilIdle();
    // Focus was put on the side heading first, so this shows that the click itself moved it to the
    // grid.
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
    p = ScreenPoint(ctrl.m_topHdg, CPoint(160, 10));
    Click(p.x, p.y, platform::input::Button::Right);
    Advance(1000, 100);
    DoubleClickClient(ctrl.m_topHdg, CPoint(250, 10));
    RunUntilIdle();
    // ColDragStart comes before the left press. The right click does not ask for it, nor does the
    // second press of the double click.
    EXPECT_EQ(ctrl.calls,
              (std::vector<std::string>{"ColDragStart 1", "TH_LClicked 1 -1 1 75,0,150,20 0",
                                        "TH_LClicked 1 -1 0 75,0,150,20 0", "TH_RClicked 2 -1 1 150,0,225,20 0",
                                        "TH_RClicked 2 -1 0 150,0,225,20 0", "ColDragStart 3",
                                        "TH_LClicked 3 -1 1 225,0,300,20 0", "TH_LClicked 3 -1 0 225,0,300,20 0",
                                        "TH_DClicked 3 -1 225,0,300,20 0", "TH_LClicked 3 -1 0 225,0,300,20 0"}));
}

TEST_F(CornerAndClicks, TooltipsShowOnTheSecondAskAboutTheSameCell)
{
    const INT_PTR top = reinterpret_cast<INT_PTR>(ctrl.m_topHdg->GetSafeHwnd());
    const INT_PTR side = reinterpret_cast<INT_PTR>(ctrl.m_sideHdg->GetSafeHwnd());
    const INT_PTR corner = reinterpret_cast<INT_PTR>(ctrl.m_cnrBtn->GetSafeHwnd());
    struct Step {
        CWnd* wnd;
        CPoint pt;
        INT_PTR tool;
    };
    // The first ask about a cell answers -1 and a repeat answers the window's handle. The last
    // step gets -1 although side row 1 had already answered: the corner was asked in between, so
    // the three windows share one remembered cell.
    const Step steps[] = {
        {ctrl.m_topHdg, {100, 10}, -1},  {ctrl.m_topHdg, {120, 5}, top},   // same cell again
        {ctrl.m_topHdg, {160, 10}, -1},  {ctrl.m_topHdg, {100, 30}, -1},   // another cell, a miss
        {ctrl.m_topHdg, {160, 10}, top}, {ctrl.m_sideHdg, {10, 25}, -1},  // a miss forgets nothing
        {ctrl.m_sideHdg, {30, 35}, side}, {ctrl.m_cnrBtn, {5, 5}, -1},
        {ctrl.m_cnrBtn, {5, 5}, corner}, {ctrl.m_sideHdg, {30, 35}, -1},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        INT_PTR got = -2;
        if (s.wnd == ctrl.m_topHdg)
            got = ctrl.m_topHdg->ToolHitTest(s.pt);
        else if (s.wnd == ctrl.m_sideHdg)
            got = ctrl.m_sideHdg->ToolHitTest(s.pt);
        else
            got = ctrl.m_cnrBtn->ToolHitTest(s.pt);
        EXPECT_EQ(got, s.tool) << "step " << i;
    }

    CString text;
    EXPECT_FALSE(ctrl.m_topHdg->GetToolText(CPoint(100, 10), &text)) << "OnHint did not answer 1";
    ctrl.answers["Hint"] = 1;
    EXPECT_TRUE(ctrl.m_topHdg->GetToolText(CPoint(100, 10), &text));
    EXPECT_STREQ(text, "tip 1,-1");
    EXPECT_TRUE(ctrl.m_sideHdg->GetToolText(CPoint(10, 45), &text));
    EXPECT_STREQ(text, "tip -1,2");
    EXPECT_TRUE(ctrl.m_cnrBtn->GetToolText(&text));
    EXPECT_FALSE(ctrl.m_sideHdg->GetToolText(CPoint(100, 45), &text)) << "no cell under the point";
    // The refused ask counts as well: OnHint was called once before the answer was set to 1 and
    // once after. The last number is the section: 2 for the top heading, 3 for the side heading, 4
    // for the corner.
    EXPECT_EQ(ctrl.Count("Hint 1 -1 2"), 2);
    EXPECT_EQ(ctrl.Count("Hint -1 2 3"), 1);
    EXPECT_EQ(ctrl.Count("Hint -1 -1 4"), 1);
}

TEST_F(CornerAndClicks, PlatformTooltipShowsTheApplicationsHintText)
{
    // The tooltip machinery runs once a control window exists.
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 16, 100), frame, 99));
    ctrl.m_topHdg->EnableToolTips(TRUE);
    ctrl.m_cnrBtn->EnableToolTips(TRUE);
    auto tip = [] { return platform::ctl::ToolTipManager::Get().Tip(); };
    // Tip() can be null, which is checked here but not in text(), so each text() call must follow
    // a successful ASSERT_TRUE(showing()).
    auto showing = [&] { return tip() && tip()->IsWindowVisible(); };
    auto text = [&] {
        CString s;
        tip()->GetWindowText(s);
        return s.str();
    };
    ctrl.answers["Hint"] = 1;
    MoveMouseClient(ctrl.m_topHdg, CPoint(100, 10));
    Advance(1500);
    ASSERT_TRUE(showing());
    EXPECT_EQ(text(), "tip 1,-1");
    MoveMouseClient(ctrl.m_topHdg, CPoint(160, 10));
    // Long enough for the move to be noticed, too short for the next tip. The first hit test on
    // column 2 answers -1, which removes the old tip; a later one lets the new tip appear.
    Advance(60);
    EXPECT_FALSE(showing()) << "a new cell first takes the old tip away";
    Advance(1500);
    ASSERT_TRUE(showing());
    EXPECT_EQ(text(), "tip 2,-1");

    ctrl.answers["Hint"] = 0;
    MoveMouseClient(ctrl.m_topHdg, CPoint(250, 10));
    Advance(1500);
    EXPECT_FALSE(showing()) << "OnHint did not answer 1";
    // Proves that the application was asked about column 3, so the missing tip comes from its
    // answer and not from a hit test that never happened.
    EXPECT_GT(ctrl.Count("Hint 3 -1 2"), 0);

    // The corner's tip is wide, stays up and comes quickly.
    ctrl.answers["Hint"] = 1;
    MoveMouseClient(ctrl.m_cnrBtn, CPoint(5, 5));
    Advance(1500);
    ASSERT_TRUE(showing());
    EXPECT_EQ(text(), "tip -1,-1");
    EXPECT_EQ(tip()->GetMaxTipWidth(), 32767);
    EXPECT_EQ(tip()->GetDelayTime(TTDT_AUTOPOP), 32767u);
    EXPECT_EQ(tip()->GetDelayTime(TTDT_INITIAL), 200u);
    EXPECT_EQ(tip()->GetDelayTime(TTDT_RESHOW), 200u);
}

TEST_F(CornerAndClicks, HelpNamesTheCellAndSection)
{
    ctrl.answers["GetContextHelpID"] = 77;
    EXPECT_EQ(ctrl.m_topHdg->HelpHitTest(CPoint(160, 10)), 77);
    EXPECT_EQ(ctrl.m_sideHdg->HelpHitTest(CPoint(10, 65)), 77);
    EXPECT_EQ(ctrl.m_cnrBtn->HelpHitTest(CPoint(3, 3)), 77);
    // The arguments are column, row and section, with -1 for a heading's column or row and the
    // same section numbers as in the hint calls.
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"GetContextHelpID 2 -1 2", "GetContextHelpID -1 3 3",
                                                    "GetContextHelpID -1 -1 4"}));
}

// ---------------------------------------------------------------------------
// Hint window

class Hint : public HeadingTest {
protected:
    void SetUp() override
    {
        Create(440, 200, 8, 30);
        hint = ctrl.m_hint;
        // A colour of its own lets the pixel checks tell the hint from the grid beneath it.
        hint->m_backColor = RGB(250, 200, 100);
        hint->SetText("Row 12", false);
    }
    // Sets the alignment before the move, because the move places the window by it. The result is
    // in screen coordinates, and the expected rectangles take the control's area to start at 0,0.
    CRect Placed(int flags, int x, int y, int minWidth = 0)
    {
        hint->SetWindowAlign(flags);
        hint->MoveHintWindow(x, y, minWidth);
        RunUntilIdle();
        CRect r;
        hint->GetWindowRect(&r);
        return r;
    }
    CVekHint* hint = nullptr;
};

TEST_F(Hint, PlacementFollowsTheFlagsAndStaysInsideTheControl)
{
    const CRect plain = Placed(1, 100, 50);
    // Width and height are measured, not written down, as they depend on the font.
    const int w = plain.Width();
    const int h = hint->m_lineHeight;
    // The case at x = 438 needs this: centred, the hint passes the right edge at 440 only if w - w
    // / 2 exceeds 2, which starts at w = 5.
    ASSERT_GT(w, 4);
    ASSERT_GT(h, 0);
    EXPECT_EQ(plain, CRect(100, 50, 100 + w, 50 + h));
    struct Case {
        int flags, x, y;
        CRect expected;
    };
    // Flag 2 puts the right edge at x, 4 centres on x, 16 puts the bottom at y and 32 centres on
    // y. Writing left + w keeps odd sizes exact: w = 41 at x = 100 gives 80 to 121. In the last
    // case the hint would span 199 to 199 + h, so it moves up to end at 200.
    const Case cases[] = {
        {2, 100, 50, {100 - w, 50, 100, 50 + h}},
        {4, 100, 50, {100 - w / 2, 50, 100 - w / 2 + w, 50 + h}},
        {16, 100, 50, {100, 50 - h, 100 + w, 50}},
        {32 | 4, 100, 50, {100 - w / 2, 50 - h / 2, 100 - w / 2 + w, 50 - h / 2 + h}},
        {4, 438, 50, {440 - w, 50, 440, 50 + h}},     // shifted left to end at the right edge
        {1, -5, -5, {0, 0, w, h}},                    // shifted right and down
        {16, 100, 199 + h, {100, 200 - h, 100 + w, 200}},  // shifted up
    };
    // The message places the hint a second time, but it is evaluated only when the comparison
    // fails.
    for (const Case& c : cases)
        EXPECT_EQ(Placed(c.flags, c.x, c.y), c.expected) << c.flags << " at " << c.x << "," << c.y << ": "
                                                         << Str(Placed(c.flags, c.x, c.y));
    EXPECT_EQ(Placed(1, 100, 50, 200).Width(), 200) << "a narrow text still gets the minimum width";
}

TEST_F(Hint, ShowsAboveEverythingWithoutTakingFocusOrActivation)
{
    ctrl.m_grid->SetFocus();
    RunUntilIdle();
    // Taken before the hint first shows, as the reference for the checks after showing, clicking
    // and showing again.
    CWnd* active = CWnd::GetActiveWindow();
    const CRect r = Placed(1, 100, 50);
    EXPECT_TRUE(hint->IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
    EXPECT_EQ(CWnd::GetActiveWindow(), active);
    EXPECT_TRUE(hint->GetExStyle() & WS_EX_TOPMOST);
    EXPECT_EQ(ScreenPixel(r.left + 1, r.top + 1), hint->m_backColor) << "painted over the grid";
    // Lands inside the hint, where an ordinary window would take the activation.
    Click(r.left + 2, r.top + 2);
    RunUntilIdle();
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
    EXPECT_EQ(CWnd::GetActiveWindow(), active);
    hint->Hide();
    RunUntilIdle();
    EXPECT_FALSE(hint->IsWindowVisible());
    // The same pixel must lose the hint's colour, so hiding also has to repaint what lay beneath.
    EXPECT_NE(ScreenPixel(r.left + 1, r.top + 1), hint->m_backColor);
    hint->Show();
    EXPECT_TRUE(hint->IsWindowVisible());
    EXPECT_EQ(CWnd::GetActiveWindow(), active);
}

TEST_F(Hint, ASecondControlGetsItsOwnHint)
{
    HeadingCtrl second;
    CRect rect(0, 0, 200, 100);
    ASSERT_TRUE(second.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 2));
    // Checked first because a second control without a hint window would pass the inequality below
    // as well.
    EXPECT_NE(second.m_hint->GetSafeHwnd(), nullptr);
    EXPECT_NE(second.m_hint->GetSafeHwnd(), hint->GetSafeHwnd());
}

}  // namespace
