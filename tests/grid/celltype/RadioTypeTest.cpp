// The radio type on a real control: which option a click at a height chooses, the
// space bar, read-only cells, how labels split into options, the drawing of the
// buttons and texts in the classic look and both styles, and the best size.
#include <gtest/gtest.h>

#include "CellTypeSheet.h"
#include "platform/window/CClientDC.h"

namespace {

constexpr int kCol = 2;
constexpr long kRow = 3;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
const char kThree[] = "One\nTwo\nThree\n";

class RadioTest : public CellTypeTest {
protected:
    void SetRadio(int col, long row, const char* label, double value, short align = 0, long readOnly = 0)
    {
        CVekCell cell;
        cell.SetCellType(radioIndex);
        cell.SetNumber(value);
        if (label)
            cell.SetLabelText(label);
        if (align)
            cell.SetAlignment(align);
        if (readOnly)
            cell.SetReadOnly(readOnly);
        ctrl.SetCell(col, row, &cell);
        ctrl.RedrawCell(col, row);
        Advance(1000, 500);  // the next click is no double click
        Settle();
    }
    int LineHeight()
    {
        CClientDC dc(ctrl.m_grid);
        dc.SelectObject(&font);
        return dc.GetTextExtent("X", 1).cy;
    }
    // Option i's button as drawn: lines start 1 pixel into the cell, 3 from its left.
    CRect Button(int i)
    {
        const CRect inner = Inner(kCol, kRow);
        const int h = LineHeight();
        const int top = inner.top + 1 + i * h;
        return CRect(inner.left + 3, top + 2, inner.left + h, top + h - 2);
    }
    CRect Line(int i)
    {
        const CRect inner = Inner(kCol, kRow);
        const int h = LineHeight();
        return CRect(inner.left + 3 + h, inner.top + 1 + i * h, inner.right, inner.top + 1 + (i + 1) * h);
    }
    // The ink's horizontal extent in r, against the cell's own background.
    std::pair<int, int> InkColumns(const CRect& r, COLORREF background)
    {
        int first = -1, last = -1;
        CClientDC dc(ctrl.m_grid);
        for (int x = r.left; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y)
                if (dc.GetPixel(x, y) != background) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
        return {first, last};
    }
};

// Label "One\nTwo\nThree\n" in a 60-pixel row: the line under the pointer is
// chosen; below the last option nothing happens; the chosen option notifies again
// without being stored.
TEST_F(RadioTest, ClickChoosesTheLineUnderThePointer)
{
    Create();
    ctrl.SetRowHeight(kRow, 60);
    ctrl.RedrawAll();
    const int h = LineHeight();
    ASSERT_GE(h, 12);
    ASSERT_LE(h, 16) << "the fixed heights below assume a line of 12 to 16 pixels";
    struct Case {
        int dy;
        int chosen;  // -1: refused
    };
    const Case cases[] = {{35, 2}, {50, -1}, {1, 0}, {h, 1}, {3 * h - 1, 2}, {3 * h, -1}, {59, -1}};
    for (const Case& c : cases) {
        const std::string what = "top + " + std::to_string(c.dy);
        SetRadio(kCol, kRow, kThree, 0);
        const CRect cell = CellRect(kCol, kRow);
        const CPoint at(cell.left + 30, cell.top + c.dy);
        Press(at);
        Release(at);
        if (c.chosen < 0) {
            EXPECT_EQ(Value(kCol, kRow), 0) << what;
            EXPECT_TRUE(ctrl.notes.empty()) << what;
            EXPECT_EQ(ctrl.stores, 0) << what;
            continue;
        }
        EXPECT_EQ(Value(kCol, kRow), c.chosen) << what;
        EXPECT_EQ(ctrl.notes, (std::vector<TypeNote>{{radioIndex, kCol, kRow, CTN_RADIO_SET, c.chosen}})) << what;
        EXPECT_EQ(ctrl.stores, c.chosen == 0 ? 0 : 1) << what << ": the chosen option is not stored again";
    }
}

TEST_F(RadioTest, SpaceMovesTheChoiceToTheNextOption)
{
    Create();
    struct Case {
        const char* label;
        double start;
        int expected;
        bool handled;
    };
    const Case cases[] = {
        {kThree, 2, 0, true}, {kThree, 0, 1, true},  {kThree, 7, 0, true},
        {kThree, -2, 0, true}, {"A\nB", 0, 0, true}, {"", 1, 1, false},
        {nullptr, 1, 1, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.label ? c.label : "(none)") + " from " + std::to_string(c.start);
        ctrl.GotoCell(kCol, kRow);
        SetRadio(kCol, kRow, c.label, c.start);
        PressSpace();
        EXPECT_EQ(Value(kCol, kRow), c.expected) << what;
        if (c.handled)
            EXPECT_EQ(ctrl.notes, (std::vector<TypeNote>{{radioIndex, kCol, kRow, CTN_RADIO_SET, c.expected}}))
                << what;
        else
            EXPECT_TRUE(ctrl.notes.empty()) << what;
    }
}

TEST_F(RadioTest, ReadOnlyCellsRefuseClicksAndSpace)
{
    Create();
    ctrl.GotoCell(kCol, kRow);
    SetRadio(kCol, kRow, kThree, 0, 0, 1);
    ClickAt(Button(1).CenterPoint());
    PressSpace();
    EXPECT_EQ(Value(kCol, kRow), 0);
    EXPECT_TRUE(ctrl.notes.empty());
    EXPECT_EQ(ctrl.stores, 0);
}

TEST_F(RadioTest, LabelsSplitIntoOptionsAtLineFeeds)
{
    using Options = std::vector<std::string>;
    struct Case {
        const char* label;
        Options options;
    };
    const Case cases[] = {
        {kThree, {"One", "Two", "Three"}},
        {"A\nB", {"A"}},
        {"", {}},
        {nullptr, {}},
        {"\n", {""}},
        {"One\r\nTwo\r\n", {"One", "Two"}},
        {"\r\n\n", {"", ""}},
        {"Mr.\nMrs.\nMs.\nDr.\n", {"Mr.", "Mrs.", "Ms.", "Dr."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVekRadioType::Options(c.label), c.options) << (c.label ? c.label : "(null)");
}

// Classic look: white buttons with a black dot on the chosen one; the text stays
// in its line and follows the alignment; what does not fit is clipped at the cell.
TEST_F(RadioTest, ClassicButtonsAndTexts)
{
    Create();
    ctrl.SetRowHeight(kRow, 60);
    ctrl.RedrawAll();
    SetRadio(kCol, kRow, kThree, 1);
    for (int i = 0; i < 3; ++i) {
        const CRect b = Button(i);
        EXPECT_EQ(Pixel(b.CenterPoint()), i == 1 ? kBlack : kWhite) << "option " << i;
        EXPECT_EQ(Pixel(b.left, (b.top + b.bottom) / 2), kBlack) << "outline of option " << i;
    }
    // Without a final line feed only the first line is an option.
    SetRadio(kCol, kRow, "A\nB", 0);
    EXPECT_GT(InkIn(Button(0), kWhite), 0);
    EXPECT_EQ(InkIn(CRect(Button(1).left, Button(1).top, Line(1).right, Line(1).bottom), kWhite), 0);

    struct AlignCase {
        short align;
        const char* name;
    };
    for (const AlignCase& a : {AlignCase{0, "left"}, AlignCase{ALIGN_CENTER, "centre"}, AlignCase{ALIGN_RIGHT, "right"}}) {
        for (int look = 0; look < 3; ++look) {
            UseLook(look);
            SetRadio(kCol, kRow, kThree, 0, a.align);
            const CRect line = Line(0);
            const COLORREF back = Pixel(line.right - 1, line.top);
            const auto ink = InkColumns(CRect(line.left, line.top + 2, line.right - 1, line.bottom - 2), back);
            const std::string what = std::string(a.name) + ", " + LookName(look);
            ASSERT_GE(ink.first, 0) << what;
            const int room = line.right - ink.second;
            const int before = ink.first - line.left;
            if (a.align == ALIGN_RIGHT)
                EXPECT_LE(room, 8) << what;
            else if (a.align == ALIGN_CENTER)
                EXPECT_LE(std::abs(room - before), 6) << what;
            else
                EXPECT_LE(before, 6) << what;
        }
    }
}

// Ten options in a 24-pixel row: the row below looks as it does under a cell
// with a single option.
TEST_F(RadioTest, OptionsBeyondTheRowAreClipped)
{
    Create();
    for (int look = 0; look < 3; ++look) {
        UseLook(look);
        const CRect below = CellRect(kCol, kRow + 1);
        SetRadio(kCol, kRow, "1\n", 0);
        const std::vector<COLORREF> alone = Snap(below);
        SetRadio(kCol, kRow, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", 9);
        EXPECT_EQ(Snap(below), alone) << LookName(look);
    }
}

// In the styles the chosen button is filled, the others are not, on the current
// cell as on any other.
TEST_F(RadioTest, StyledButtonsShowTheChoice)
{
    Create();
    ctrl.SetRowHeight(kRow, 60);
    for (int look = 1; look < 3; ++look) {
        for (bool current : {false, true}) {
            UseLook(look);
            ctrl.GotoCell(current ? kCol : 0, current ? kRow : 0);
            SetRadio(kCol, kRow, kThree, 0);
            const std::string what = LookName(look) + (current ? ", current" : "");
            // Inside the ring, away from the centre: the chosen button is filled.
            auto ring = [this](int i) {
                const CRect b = Button(i);
                return Pixel(b.left + 2, b.top + b.Height() / 2);
            };
            EXPECT_NE(ring(0), ring(1)) << what;
            EXPECT_EQ(ring(1), ring(2)) << what;
            EXPECT_NE(ring(0), kBlack) << what << ": drawn by the style";
        }
    }
}

TEST_F(RadioTest, BestSizeIsTheWidestOptionPlusItsButton)
{
    Create();
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&font);
    const int x = dc.GetTextExtent("X", 1).cx;
    CRect label(0, 0, 0, 0);
    dc.DrawText("Toronto\nNew York\nLosAngles\nSeatle\n", -1, &label, DT_CALCRECT);
    ASSERT_GT(label.Width(), dc.GetTextExtent("Toronto", 7).cx);
    CVekCell cell;
    cell.SetLabelText("Toronto\nNew York\nLosAngles\nSeatle\n");
    SIZE size{75, 63};
    radio.GetBestSize(&dc, &size, &cell);
    EXPECT_EQ(size.cx, x + label.Width() + 8);
    EXPECT_EQ(size.cy, 63) << "the height is left as it came";
    CVekCell empty;
    size = {75, 20};
    radio.GetBestSize(&dc, &size, &empty);
    EXPECT_EQ(size.cx, x + 8);
}

} // namespace
