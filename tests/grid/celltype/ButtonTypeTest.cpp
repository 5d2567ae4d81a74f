// The push button type on the headless host: presses, drags off and back, double
// clicks, Enter, the pressed look, the focus rectangle style, and drags that only
// pass over buttons.
#include <gtest/gtest.h>

#include "ButtonSheet.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"

namespace {

using Log = std::vector<std::string>;

class ButtonTypeTest : public ButtonSheetTest {
protected:
    void SetUp() override
    {
        ButtonSheetTest::SetUp();
        // No focus rectangle over the frame the pixels are read from.
        Place(1, 1, ctrl.buttonId, "Push", BUTTON_NOFOCUSRECT);
    }
    // The left edge of a classic button: shadow when held down, highlight when up.
    bool DrawnPressed() { return Near(Pixel(1, 1, 0, 10), GetSysColor(COLOR_BTNSHADOW)); }
    bool DrawnRaised() { return Near(Pixel(1, 1, 0, 10), GetSysColor(COLOR_BTNHIGHLIGHT)); }
};

TEST_F(ButtonTypeTest, DraggingOffReleasesAndDraggingBackPressesAgain)
{
    const CPoint on = At(1, 1, 30, 10);
    const CPoint off = At(3, 4, 30, 10);
    ASSERT_TRUE(DrawnRaised());

    Press(on.x, on.y);
    RunUntilIdle();
    EXPECT_TRUE(DrawnPressed());
    MoveMouse(off.x, off.y);
    RunUntilIdle();
    EXPECT_TRUE(DrawnRaised()) << "leaving the button lets it go visibly";
    Release(off.x, off.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.notes, (Log{"DOWN 1,1", "UP 1,1"})) << "released outside: no click";

    ctrl.notes.clear();
    Advance(1000, 1000);  // a new press, not a double click
    Press(on.x, on.y);
    RunUntilIdle();
    MoveMouse(off.x, off.y);
    RunUntilIdle();
    const CPoint edge = At(1, 1, -1, -1);  // the button's rectangle includes its edges
    MoveMouse(edge.x + 1, edge.y + 1);
    RunUntilIdle();
    EXPECT_TRUE(DrawnPressed()) << "back on the button it is held down again";
    Release(edge.x + 1, edge.y + 1);
    RunUntilIdle();
    EXPECT_EQ(ctrl.notes, (Log{"DOWN 1,1", "UP 1,1", "CLICK 1,1"}));
    EXPECT_TRUE(DrawnRaised());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ButtonTypeTest, DoubleClickIsTwoFullClicksAndLeavesTheButtonUp)
{
    const CPoint on = At(1, 1, 30, 10);
    DoubleClick(on.x, on.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.notes, (Log{"DOWN 1,1", "UP 1,1", "CLICK 1,1", "DOWN 1,1", "UP 1,1", "CLICK 1,1"}));
    EXPECT_TRUE(DrawnRaised());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ButtonTypeTest, EnterOnTheCurrentButtonClicksOnceAndKeepsTheKey)
{
    struct Case {
        int col;
        UINT key;
        Log notes;
        std::string answer;
    };
    const Case cases[] = {
        {1, VK_RETURN, {"CLICK 1,1"}, "key 13 p1"},
        {1, VK_SPACE, {}, "key 32 p0"},
        {2, VK_RETURN, {}, "key 13 p0"},  // a standard cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col * 1000 + c.key);
        MakeCurrent(c.col, 1);
        Settle();
        KeyDown(c.key);
        RunUntilIdle();
        EXPECT_EQ(ctrl.notes, c.notes);
        ASSERT_FALSE(ctrl.answers.empty());
        EXPECT_EQ(ctrl.answers.front(), c.answer) << "the type's answer, and the key the control acts on";
        KeyUp(c.key);
        RunUntilIdle();
    }
}

TEST_F(ButtonTypeTest, DragThatOnlyPassesOverButtonCellsFiresNothing)
{
    SetType(1, 2, ctrl.ellipsisId);
    SetType(1, 3, ctrl.spinId);
    for (long row = 1; row <= 3; ++row)
        ctrl.QuickSetText(1, row, "x");
    Settle();
    // From a standard cell, over the button, the "..." button and the spin buttons.
    // The drag loop runs while the button is held: each later move is a scripted
    // step taken when the loop waits for input.
    std::vector<CPoint> path;
    for (long row = 1; row <= 3; ++row)
        for (const CPoint p : {At(1, row, 30, 10), At(1, row, -5, 4), At(1, row, -5, 15)})
            path.push_back(p);
    const CPoint from = At(0, 0, 10, 10);
    const CPoint to = At(4, 5, 10, 10);
    Press(from.x, from.y);
    RunUntilIdle();
    for (size_t i = 1; i < path.size(); ++i)
        Script([this, p = path[i]] { MoveMouse(p.x, p.y); });
    Script([this, to] { MoveMouse(to.x, to.y); });
    Script([this, to] { Release(to.x, to.y); });
    MoveMouse(path[0].x, path[0].y);
    RunUntilIdle();
    EXPECT_TRUE(ctrl.notes.empty()) << ctrl.notes.front();
    EXPECT_EQ(ctrl.GetCurrentCol(), 4) << "the drag reached its end";
    EXPECT_EQ(ctrl.GetCurrentRow(), 5);
    EXPECT_TRUE(DrawnRaised());
}

TEST_F(ButtonTypeTest, NoFocusRectStyleHidesTheFocusRectangleOfTheCurrentButton)
{
    SetType(2, 1, ctrl.buttonId);
    struct Case {
        int col;
        bool focusRect;
    };
    for (const Case c : {Case{2, true}, Case{1, false}, Case{2, true}}) {
        MakeCurrent(c.col, 1);
        Settle();
        ctrl.RedrawAll();
        RunUntilIdle();
        EXPECT_EQ(ctrl.focusRects > 0, c.focusRect) << "column " << c.col;
    }
}

// A press whose release a modal box took (the notification opened it) must not
// leave the button drawn down: the next move without the button lets go.
TEST_F(ButtonTypeTest, PressWhoseReleaseTheModalBoxTookLetsGoOnTheNextMove)
{
    ctrl.boxOnDown = true;
    const CPoint on = At(1, 1, 30, 10);
    Script([&] {
        Release(on.x, on.y);  // the user lets go while the box is up
        PressKey(VK_RETURN);
    });
    Press(on.x, on.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.notes, (Log{"DOWN 1,1"})) << "the release went to the box";
    MoveMouse(on.x + 2, on.y);
    RunUntilIdle();
    EXPECT_TRUE(DrawnRaised());
}

} // namespace
