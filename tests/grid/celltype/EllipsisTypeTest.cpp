// The ellipsis type on the headless host: the text part is a standard cell, the
// "..." button reports on release, a double click reports once, and with the
// current-only style the button follows the current cell.
#include <gtest/gtest.h>

#include "ButtonSheet.h"
#include "platform/base/SysColors.h"

namespace {

using Log = std::vector<std::string>;

class EllipsisTypeTest : public ButtonSheetTest {
protected:
    void SetUp() override
    {
        ButtonSheetTest::SetUp();
        Place(2, 1, ctrl.ellipsisId, "Text");
    }
    // The button's left edge (the cell keeps its grid line on the right).
    int ButtonLeft() { return -1 - ellipsis.m_btnWidth; }
    COLORREF ButtonEdge(int col, long row) { return Pixel(col, row, ButtonLeft(), 10); }
    // Inside the button, away from its frame and its dots.
    COLORREF ButtonFace(int col, long row) { return Pixel(col, row, ButtonLeft() + 3, 4); }
};

TEST_F(EllipsisTypeTest, TextPartIsLeftAloneAndTheButtonReportsOnRelease)
{
    const CPoint text = At(2, 1, 10, 10);
    Press(text.x, text.y);
    RunUntilIdle();
    Release(text.x, text.y);
    RunUntilIdle();
    EXPECT_TRUE(ctrl.notes.empty());
    EXPECT_EQ(ctrl.answers, (Log{"L down p0", "L up p0"}));

    ctrl.answers.clear();
    // One pixel inside the button's left edge.
    const CPoint dots = At(2, 1, -ellipsis.m_btnWidth + 1, 10);
    Press(dots.x, dots.y);
    RunUntilIdle();
    EXPECT_TRUE(ctrl.notes.empty()) << "nothing at the press";
    EXPECT_TRUE(Near(ButtonEdge(2, 1), GetSysColor(COLOR_BTNSHADOW))) << "drawn pressed";
    Release(dots.x, dots.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.notes, (Log{"ELLIPSIS 2,1"}));
    EXPECT_EQ(ctrl.answers, (Log{"L down p1", "L up p1"}));
    EXPECT_TRUE(Near(ButtonEdge(2, 1), GetSysColor(COLOR_BTNHIGHLIGHT)));
}

TEST_F(EllipsisTypeTest, DraggedOffBeforeTheReleaseReportsNothing)
{
    const CPoint dots = At(2, 1, -8, 10);
    const CPoint off = At(4, 3, 10, 10);
    Press(dots.x, dots.y);
    RunUntilIdle();
    MoveMouse(off.x, off.y);
    RunUntilIdle();
    EXPECT_TRUE(Near(ButtonEdge(2, 1), GetSysColor(COLOR_BTNHIGHLIGHT)));
    Release(off.x, off.y);
    RunUntilIdle();
    EXPECT_TRUE(ctrl.notes.empty());
}

TEST_F(EllipsisTypeTest, DoubleClickIsConsumedOnTheButtonOnly)
{
    const CPoint dots = At(2, 1, -8, 10);
    DoubleClick(dots.x, dots.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.notes, (Log{"ELLIPSIS 2,1"})) << "reported once";
    EXPECT_EQ(ctrl.answers, (Log{"L down p1", "L up p1", "D p1", "L up p0"}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    Advance(1000, 1000);
    Settle();
    const CPoint text = At(2, 1, 10, 10);
    DoubleClick(text.x, text.y);
    RunUntilIdle();
    EXPECT_TRUE(ctrl.notes.empty());
    EXPECT_EQ(ctrl.answers, (Log{"L down p0", "L up p0", "D p0"})) << "the text part leaves it to the application";
}

TEST_F(EllipsisTypeTest, CurrentOnlyButtonFollowsTheCurrentCell)
{
    SetType(3, 2, ctrl.ellipsisId, ELLIPSIS_CURRENTONLY);
    SetType(3, 3, ctrl.ellipsisId, ELLIPSIS_CURRENTONLY);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    MakeCurrent(3, 2);
    EXPECT_EQ(ButtonFace(3, 2), face);
    EXPECT_EQ(ButtonFace(3, 3), window);
    EXPECT_EQ(ButtonFace(2, 1), face) << "without the style every cell shows its button";
    MakeCurrent(3, 3);
    EXPECT_EQ(ButtonFace(3, 2), window);
    EXPECT_EQ(ButtonFace(3, 3), face);
}

} // namespace
