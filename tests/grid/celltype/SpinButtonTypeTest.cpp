// The spin button type on the headless host: which half a press lands on, one
// step per press, the pressed look while dragging, arrows only where they fit,
// and text that stays inside its cell.
#include <gtest/gtest.h>

#include "ButtonSheet.h"
#include "platform/base/SysColors.h"
#include "platform/window/CClientDC.h"

namespace {

using Log = std::vector<std::string>;

// Checks a spin button cell placed at (2,2), and an ellipsis cell where both types share a rule,
// by sending mouse input and reading back notifications, answers and pixels. SetUp needs the base
// sheet first, because Place puts the cell on it. Tests queue input, run the message loop until
// idle, and only then look at the logs or the drawing. The helpers find the buttons from the
// type's own width, so the checks follow m_btnWidth instead of a fixed number.
class SpinButtonTypeTest : public ButtonSheetTest {
protected:
    void SetUp() override
    {
        ButtonSheetTest::SetUp();
        Place(2, 2, ctrl.spinId, "7");
    }
    // Negative x offsets count from the cell's right edge: a button width of 15 gives -16.
    int ColumnLeft() { return -1 - spin.m_btnWidth; }
    // The left edge of the upper button: shadow when held down.
    bool UpperPressed() { return Near(Pixel(2, 2, ColumnLeft(), 3), GetSysColor(COLOR_BTNSHADOW)); }
    bool UpperRaised() { return Near(Pixel(2, 2, ColumnLeft(), 3), GetSysColor(COLOR_BTNHIGHLIGHT)); }
    // Whether any black pixel lies in the button column of (col, row).
    bool ArrowsIn(int col, long row)
    {
        const CRect r = Rect(col, row);
        // The match is exact black, unlike the Near checks, so shadow and highlight edges don't
        // count as arrows. With a button width of 15 the scan covers x from -16 to -1.
        for (int y = 0; y < r.Height(); ++y)
            for (int x = ColumnLeft(); x < 0; ++x)
                if (Pixel(col, row, x, y) == RGB(0, 0, 0))
                    return true;
        return false;
    }
};

TEST_F(SpinButtonTypeTest, PressOnAHalfStepsOnceAtTheButtonDown)
{
    // The cell is 20 pixels high: its middle line y = 10 belongs to the lower half.
    struct Case {
        int dx, dy;
        Log notes;
        const char* answer;
    };
    const Case cases[] = {
        {-5, 2, {"SPIN_UP 2,2"}, "L down p1"},
        {-5, 9, {"SPIN_UP 2,2"}, "L down p1"},
        {-5, 10, {"SPIN_DOWN 2,2"}, "L down p1"},
        {-5, 18, {"SPIN_DOWN 2,2"}, "L down p1"},
        {-1 - spin.m_btnWidth, 5, {}, "L down p0"},  // the line left of the buttons is text part
        {10, 5, {}, "L down p0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        const CPoint p = At(2, 2, c.dx, c.dy);
        // The notes are compared before the release, which proves that the step comes from the
        // press. The whole log is compared, so it has to be empty again when the next case starts.
        Press(p.x, p.y);
        RunUntilIdle();
        EXPECT_EQ(ctrl.notes, c.notes);
        EXPECT_EQ(ctrl.answers, (Log{c.answer}));
        Release(p.x, p.y);
        RunUntilIdle();
        EXPECT_EQ(ctrl.notes, c.notes) << "the release sends nothing";
        EXPECT_TRUE(UpperRaised());
        Advance(1000, 1000);  // the next press is no double click
        Settle();
    }
}

TEST_F(SpinButtonTypeTest, DoubleClickIsTwoStepsAndLetsGoAfterwards)
{
    const CPoint down = At(2, 2, -5, 15);
    DoubleClick(down.x, down.y);
    RunUntilIdle();
    EXPECT_EQ(ctrl.notes, (Log{"SPIN_DOWN 2,2", "SPIN_DOWN 2,2"}));
    EXPECT_TRUE(Near(Pixel(2, 2, ColumnLeft(), 15), GetSysColor(COLOR_BTNHIGHLIGHT))) << "the lower button is up again";
    // A capture left behind would keep sending later mouse input to the window that holds it.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SpinButtonTypeTest, LeavingThePressedButtonLetsGoAndComingBackPressesWithoutAStep)
{
    const CPoint up = At(2, 2, -5, 4);
    const CPoint lower = At(2, 2, -5, 15);  // the other half is outside the pressed one
    Press(up.x, up.y);
    RunUntilIdle();
    EXPECT_TRUE(UpperPressed());
    MoveMouse(lower.x, lower.y);
    RunUntilIdle();
    EXPECT_TRUE(UpperRaised());
    EXPECT_TRUE(Near(Pixel(2, 2, ColumnLeft(), 15), GetSysColor(COLOR_BTNHIGHLIGHT))) << "the lower half is not pressed";
    MoveMouse(up.x, up.y);
    RunUntilIdle();
    EXPECT_TRUE(UpperPressed());
    Release(up.x, up.y);
    RunUntilIdle();
    // Checked after the whole gesture, so leaving, coming back and releasing have added no second
    // step.
    EXPECT_EQ(ctrl.notes, (Log{"SPIN_UP 2,2"}));
    EXPECT_TRUE(UpperRaised());
}

TEST_F(SpinButtonTypeTest, ArrowsOnlyWhenTheInnerHeightIsAboveNine)
{
    // The grid line takes one pixel: row height 10 leaves 9 inside.
    struct Case {
        long row;
        int height;
        bool arrows;
    };
    // Heights 10 and 11 sit on either side of the limit: 10 - 1 = 9 shows no arrows, 11 - 1 = 10
    // does. The list is repeated below and both copies must agree.
    for (const Case c : {Case{4, 10, false}, Case{5, 11, true}, Case{6, 30, true}}) {
        SetType(2, c.row, ctrl.spinId);
        ctrl.SetRowHeight(c.row, c.height);
    }
    Settle();
    for (const Case c : {Case{4, 10, false}, Case{5, 11, true}, Case{6, 30, true}}) {
        EXPECT_EQ(ArrowsIn(2, c.row), c.arrows) << "row height " << c.height;
        EXPECT_TRUE(Near(Pixel(2, c.row, ColumnLeft(), 1), GetSysColor(COLOR_BTNHIGHLIGHT))) << "the frames are there";
    }
}

TEST_F(SpinButtonTypeTest, LongTextStaysInsideItsCell)
{
    const char* longText = "A left-aligned text far wider than its cell";
    // Column 1 keeps the standard type as the control: its overflow proves that the text is long
    // enough for the spin cell's result to mean something.
    for (int col : {1, 3}) {
        ctrl.QuickSetText(col, 7, longText);
        ctrl.QuickSetAlignment(col, 7, ALIGN_LEFT);
    }
    SetType(3, 7, ctrl.spinId);
    Settle();
    auto inked = [this](int col) {
        // The scan stays clear of the cell's edges, so grid lines don't count as ink.
        for (int y = 2; y < 18; ++y)
            for (int x = 2; x < 70; ++x)
                if (Pixel(col, 7, x, y) != GetSysColor(COLOR_WINDOW))
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(2)) << "a standard cell's text reaches into its empty neighbour";
    EXPECT_FALSE(inked(4)) << "a spin cell's does not";
}

TEST_F(SpinButtonTypeTest, EditorCoversTheTextPartOnly)
{
    SetType(3, 2, ctrl.ellipsisId);
    auto editorWidth = [this](int col) {
        EXPECT_EQ(ctrl.StartEdit(col, 2, 0), 0);
        CRect r;
        // The rectangle is read while the editor is still open; StopEditing ends the edit before
        // the next column is measured.
        ctrl.m_editCtrlActive->GetWindowRect(&r);
        ctrl.StopEditing();
        RunUntilIdle();
        return r.Width();
    };
    const int standard = editorWidth(1);
    // The editor gives up the buttons plus one pixel, the line to their left. The subtraction
    // relies on columns 1 to 3 being equally wide.
    EXPECT_EQ(standard - editorWidth(2), spin.m_btnWidth + 1);
    EXPECT_EQ(standard - editorWidth(3), ellipsis.m_btnWidth + 1);
}

TEST_F(SpinButtonTypeTest, BestSizeMakesRoomForTheButtonsUnlessOnlyTheCurrentCellHasThem)
{
    CClientDC dc(ctrl.m_grid);
    CVekCell cell;
    cell.SetText("abc");
    SIZE standard{75, 20};
    ctrl.m_normalType.GetBestSize(&dc, &standard, &cell);
    struct Case {
        CVekCellType* type;
        long style;
        int extra;
    };
    const Case cases[] = {
        {&spin, 0, spin.m_btnWidth},
        {&spin, SPIN_CURRENTONLY, 0},
        {&ellipsis, 0, ellipsis.m_btnWidth},
        {&ellipsis, ELLIPSIS_CURRENTONLY, 0},
    };
    for (const Case& c : cases) {
        CVekCell styled;
        styled.SetText("abc");
        styled.SetCellTypeEx(c.style);
        // GetBestSize writes its result into the size passed in, so each case starts again from
        // the same 75 by 20 as the baseline.
        SIZE size{75, 20};
        c.type->GetBestSize(&dc, &size, &styled);
        EXPECT_EQ(size.cx, standard.cx + c.extra) << c.type->GetName() << " style " << c.style;
        EXPECT_EQ(size.cy, standard.cy);
    }
}

} // namespace
