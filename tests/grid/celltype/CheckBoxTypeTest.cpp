// The check box type on a real control: every style in the classic look and both
// styles under injected clicks, button-ups and the space bar; the value sequence;
// refusals; the box's size and place; the third state's fill; best sizes and
// degenerate rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CellTypeSheet.h"
#include "grid/celltype/VekCheckBoxType.h"
#include "platform/base/SysColors.h"
#include "platform/window/CClientDC.h"
#include "support/GdiProbe.h"

namespace {

constexpr int kCol = 2;
constexpr long kRow = 3;
constexpr long kCheckBox = 2;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class CheckBoxTest : public CellTypeTest {
protected:
    void SetBox(int col, long row, long style, double value, const char* label = "Caption", short align = 0)
    {
        CVekCell cell;
        cell.SetCellType(kCheckBox);
        cell.SetCellTypeEx(style);
        cell.SetLabelText(label);
        cell.SetNumber(value);
        if (align)
            cell.SetAlignment(align);
        ctrl.SetCell(col, row, &cell);
        ctrl.RedrawCell(col, row);
        // Far enough from the last click that the next one is no double click.
        Advance(1000, 500);
        Settle();
    }
    // The drawn box for a side of at most 12: left at inner.left + 3 (or centred),
    // vertically centred in the inner rectangle.
    // (The round box is one pixel wider.)
    CRect DrawnBox(const CRect& inner, bool centred, int extraWidth = 0)
    {
        const int h = std::min(inner.Height() - 6, 12);
        const int off = (inner.Height() - h) / 2;
        const int x = centred ? inner.left + inner.Width() / 2 - h / 2 : inner.left + 3;
        return CRect(x, inner.top + off, x + h + extraWidth, inner.top + off + h);
    }
    // Bounding box (cell area coordinates) of the pixels of r that differ between
    // two snapshots; empty when none do.
    static CRect Changed(const CRect& r, const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
    {
        CRect box(0, 0, 0, 0);
        bool any = false;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const size_t i = static_cast<size_t>((y - r.top) * r.Width() + (x - r.left));
                if (a[i] == b[i])
                    continue;
                if (!any)
                    box = CRect(x, y, x + 1, y + 1);
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
                any = true;
            }
        }
        return box;
    }
    int BlackIn(const CRect& r) { return static_cast<int>(r.Width() * r.Height()) - InkIn(r, kBlack); }
};

struct StyleCase {
    const char* name;
    long style;
    short align;
    bool centred;
    int extraWidth;
    // Classic look: a pixel of the frame's left edge (offset from the box's top
    // left) and its colour, and a pixel of the mark when checked.
    CPoint frameAt;
    COLORREF frame;  // CLR_INVALID: any dark pixel in the box's left two columns
    CPoint markAt;
    int afterSpace;  // the value after the space bar from 1
    CSize overshoot; // how far the classic mark may reach past the box (right, up)
};

const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);

const StyleCase kStyles[] = {
    {"flat cross", 0, 0, false, 0, {0, 6}, kBlack, {6, 6}, 0, {0, 0}},
    {"sunken", CHECKBOX_3DRECESSED, 0, false, 0, {0, 6}, kShadow, {6, 6}, 0, {0, 0}},
    {"raised", CHECKBOX_3DRAISED, 0, false, 0, {0, 6}, RGB(225, 225, 225), {6, 6}, 0, {0, 0}},
    {"round", CHECKBOX_ROUND, 0, false, 1, {0, 6}, CLR_INVALID, {6, 6}, 0, {0, 0}},
    {"placed by alignment", CHECKBOX_USEALIGN, ALIGN_CENTER | ALIGN_VCENTER, true, 0, {0, 6}, kBlack, {6, 6}, 0,
     {0, 0}},
    {"tick", CHECKBOX_CHECKMARK, 0, false, 0, {0, 6}, kBlack, {9, 6}, 0, {5, 2}},
    {"three states", CHECKBOX_TRISTATE, 0, false, 0, {0, 6}, kBlack, {6, 6}, 2, {0, 0}},
};

// Press on the box checks it (one notification), the button-up changes nothing, a
// click on the caption changes nothing, the space bar advances again. The drawing
// changes only inside the box (the classic tick reaches a little past it).
TEST_F(CheckBoxTest, EveryStyleInEveryLookTogglesOnlyOnTheBox)
{
    Create();
    for (int look = 0; look < 3; ++look) {
        for (const StyleCase& c : kStyles) {
            const std::string what = std::string(c.name) + ", " + LookName(look);
            UseLook(look);
            ctrl.GotoCell(kCol, kRow);
            SetBox(kCol, kRow, c.style, 0, "Caption", c.align);
            const CRect inner = Inner(kCol, kRow);
            const CRect box = DrawnBox(inner, c.centred, c.extraWidth);
            const std::vector<COLORREF> unchecked = Snap(inner);
            if (look == 0) {
                const CPoint at = box.TopLeft() + c.frameAt;
                if (c.frame == CLR_INVALID) {
                    EXPECT_GT(BlackIn(CRect(box.left, box.top, box.left + 2, box.bottom)), 0) << what;
                } else {
                    EXPECT_EQ(Pixel(at), c.frame) << what << ": frame";
                }
                EXPECT_EQ(Pixel(box.TopLeft() + c.markAt), kWhite) << what << ": no mark yet";
            } else {
                EXPECT_NE(Pixel(box.TopLeft() + c.frameAt), kBlack) << what << ": drawn by the style";
            }

            const CPoint centre(box.left + 6, box.top + 6);
            Press(centre);
            EXPECT_EQ(Value(kCol, kRow), 1) << what;
            EXPECT_EQ(ctrl.notes, (std::vector<TypeNote>{{kCheckBox, kCol, kRow, CTN_CHECKBOX_SET, 1}})) << what;
            Release(centre);
            EXPECT_EQ(Value(kCol, kRow), 1) << what << ": the button-up changes nothing";
            EXPECT_EQ(ctrl.notes.size(), 1u) << what;

            const std::vector<COLORREF> checked = Snap(inner);
            const CRect changed = Changed(inner, unchecked, checked);
            EXPECT_FALSE(changed.IsRectEmpty()) << what << ": the mark shows";
            CRect allowed(box.left, box.top - c.overshoot.cy, box.right + 1 + c.overshoot.cx, box.bottom + 1);
            CRect both;
            both.UnionRect(&allowed, &changed);
            EXPECT_EQ(both, allowed) << what << ": changed " << changed.left << "," << changed.top << "-"
                                     << changed.right << "," << changed.bottom;
            if (look == 0) {
                EXPECT_EQ(Pixel(box.TopLeft() + c.markAt), kBlack) << what << ": the mark";
            }

            ctrl.notes.clear();
            ClickAt(c.style & CHECKBOX_USEALIGN ? CPoint(inner.left + 4, centre.y) : CPoint(inner.left + 45, centre.y));
            EXPECT_EQ(Value(kCol, kRow), 1) << what << ": beside the box";
            EXPECT_TRUE(ctrl.notes.empty()) << what;

            PressSpace();
            EXPECT_EQ(Value(kCol, kRow), c.afterSpace) << what << ": space";
            EXPECT_EQ(ctrl.notes,
                      (std::vector<TypeNote>{{kCheckBox, kCol, kRow, CTN_CHECKBOX_SET, c.afterSpace}}))
                << what;
        }
    }
}

struct StepCase {
    const char* input;  // "space", "double click"
    long style;
    double start;
    int expected;
    size_t notes;
};

// The value cycles through two or three states; values outside them start again.
TEST_F(CheckBoxTest, ValuesAdvanceThroughTheirStates)
{
    Create();
    const StepCase cases[] = {
        {"space", 0, 0, 1, 1},
        {"space", 0, 1, 0, 1},
        {"space", 0, 5, 0, 1},
        {"space", CHECKBOX_TRISTATE, 0, 1, 1},
        {"space", CHECKBOX_TRISTATE, 1, 2, 1},
        {"space", CHECKBOX_TRISTATE, 2, 0, 1},
        {"space", CHECKBOX_TRISTATE, 7, 2, 1},
        {"space", 0, -3, 1, 1},      // shown unchecked: the next value checks it
        {"space", 0, 0.75, 1, 1},    // truncated to 0
        {"space", 0, 1e30, 0, 1},    // held inside the integers
        {"space", 0, NAN, 1, 1},
        {"double click", 0, 0, 0, 2},  // the press and the double click both count
        {"double click", CHECKBOX_TRISTATE, 0, 2, 2},
    };
    for (const StepCase& c : cases) {
        const std::string what = std::string(c.input) + " from " + std::to_string(c.start);
        ctrl.GotoCell(kCol, kRow);
        SetBox(kCol, kRow, c.style, c.start);
        if (std::string(c.input) == "space")
            PressSpace();
        else
            DoubleClickAt(DrawnBox(Inner(kCol, kRow), false).CenterPoint());
        EXPECT_EQ(Value(kCol, kRow), c.expected) << what;
        ASSERT_EQ(ctrl.notes.size(), c.notes) << what;
        EXPECT_EQ(ctrl.notes.back().param, c.expected) << what;
        for (const TypeNote& n : ctrl.notes)
            EXPECT_EQ(n.msg, CTN_CHECKBOX_SET) << what;
    }
}

// Only the value is written back: the cell keeps what it had and gains nothing
// from the column's defaults.
TEST_F(CheckBoxTest, StoresOnlyTheValue)
{
    Create();
    CVekCell* column = ctrl.m_GI->m_colInfo[kCol].colDefault;
    ASSERT_NE(column, nullptr);
    column->SetParam(77);
    SetBox(kCol, kRow, CHECKBOX_CHECKMARK, 0);
    ctrl.GotoCell(kCol, kRow);
    PressSpace();
    CVekCell stored;
    ctrl.GetCell(kCol, kRow, &stored);
    EXPECT_EQ(stored.GetNumber(), 1);
    EXPECT_EQ(stored.GetCellTypeEx(), CHECKBOX_CHECKMARK);
    EXPECT_STREQ(stored.GetLabelText(), "Caption");
    EXPECT_FALSE(stored.IsPropertySet(CELLPROP_PARAM)) << "the column's parameter stays a default";
    EXPECT_EQ(ctrl.stores, 1);
}

// Disabled and read-only boxes ignore the mouse and the space bar.
TEST_F(CheckBoxTest, DisabledAndReadOnlyBoxesRefuseInput)
{
    Create();
    struct Case {
        const char* name;
        long style;
        long readOnly;
    };
    const Case cases[] = {
        {"disabled", EXSTYLE_DISABLED, 0},
        {"disabled three-state", EXSTYLE_DISABLED | CHECKBOX_TRISTATE, 0},
        {"read-only", 0, 1},
        {"read-only 2", 0, 2},
    };
    for (const Case& c : cases) {
        ctrl.GotoCell(kCol, kRow);
        SetBox(kCol, kRow, c.style, 1);
        if (c.readOnly) {
            CVekCell cell;
            ctrl.GetCell(kCol, kRow, &cell);
            cell.SetReadOnly(c.readOnly);
            ctrl.SetCell(kCol, kRow, &cell);
            Settle();
        }
        const CPoint centre = DrawnBox(Inner(kCol, kRow), false).CenterPoint();
        ClickAt(centre);
        DoubleClickAt(centre);
        PressSpace();
        EXPECT_EQ(Value(kCol, kRow), 1) << c.name;
        EXPECT_TRUE(ctrl.notes.empty()) << c.name;
        EXPECT_EQ(ctrl.stores, 0) << c.name;
    }
}

// h = inner height - 6, at most 12, centred; below 6 there is no box, but the
// caption still moves right by h + 6.
TEST_F(CheckBoxTest, BoxSizeFollowsTheRowHeight)
{
    Create();
    ctrl.m_GI->m_textMargin = 4;
    struct Case {
        int inner;
        int side;  // 0: no box
    };
    const Case cases[] = {{14, 8}, {12, 6}, {30, 12}, {11, 0}, {8, 0}};
    for (const Case& c : cases) {
        const std::string what = "inner height " + std::to_string(c.inner);
        ctrl.SetRowHeight(kRow, c.inner + 1);  // the grid line takes one pixel
        ctrl.RedrawAll();
        SetBox(kCol, kRow, 0, 0, "WW");
        const CRect inner = Inner(kCol, kRow);
        ASSERT_EQ(inner.Height(), c.inner);
        const int h = c.inner - 6 < 12 ? c.inner - 6 : 12;
        const int captionLeft = inner.left + h + 6;
        if (c.side > 0) {
            const CRect box = DrawnBox(inner, false);
            ASSERT_EQ(box.Width(), c.side) << what;
            EXPECT_EQ(Pixel(box.left, box.top), kBlack) << what;
            EXPECT_EQ(Pixel(box.right, box.bottom), kBlack) << what << ": the frame includes its far corner";
            EXPECT_EQ(Pixel(box.right, box.top + 1), kBlack) << what;
            EXPECT_EQ(Pixel(box.right + 1, box.top + 1), kWhite) << what << ": no wider";
            EXPECT_EQ(Pixel(box.left + 1, box.bottom + 1), kWhite) << what << ": no higher";
            EXPECT_EQ(InkIn(CRect(box.right + 1, inner.top, captionLeft, inner.bottom), kWhite), 0) << what;
        } else {
            EXPECT_EQ(InkIn(CRect(inner.left, inner.top, captionLeft, inner.bottom), kWhite), 0)
                << what << ": no box, nothing before the caption";
        }
        EXPECT_GT(InkIn(CRect(captionLeft, inner.top, inner.right, inner.bottom), kWhite), 0)
            << what << ": the caption";
        // Clicks where the box would be do nothing when there is none.
        if (c.side == 0) {
            ClickAt(CPoint(inner.left + 5, inner.top + c.inner / 2));
            EXPECT_TRUE(ctrl.notes.empty()) << what;
            ctrl.GotoCell(0, 0);  // no focus rectangle over the next case
        }
    }
}

// The third state: checkerboard fill in the button face and highlight colours,
// a shadow-coloured cross; read-only boxes get the same fill.
TEST_F(CheckBoxTest, ThirdStateAndReadOnlyAreDithered)
{
    Create();
    const std::set<COLORREF> dither = {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT)};
    SetBox(kCol, kRow, CHECKBOX_TRISTATE, 2);
    CRect box = DrawnBox(Inner(kCol, kRow), false);
    EXPECT_EQ(Pixel(box.left + 6, box.top + 6), kShadow) << "shadow-coloured mark";
    const std::set<COLORREF> seen = {Pixel(box.left + 2, box.top + 6), Pixel(box.left + 3, box.top + 6)};
    EXPECT_EQ(seen, dither);

    SetBox(kCol, kRow, 0, 0);
    CVekCell cell;
    ctrl.GetCell(kCol, kRow, &cell);
    cell.SetReadOnly(1);
    ctrl.SetCell(kCol, kRow, &cell);
    ctrl.RedrawCell(kCol, kRow);
    RunUntilIdle();
    const std::set<COLORREF> readOnly = {Pixel(box.left + 5, box.top + 6), Pixel(box.left + 6, box.top + 6)};
    EXPECT_EQ(readOnly, dither);

    // In the styles the third state is the disabled look: unlike the checked one.
    for (int look = 1; look < 3; ++look) {
        UseLook(look);
        SetBox(kCol, kRow, CHECKBOX_TRISTATE, 1);
        const std::vector<COLORREF> one = Snap(box);
        SetBox(kCol, kRow, CHECKBOX_TRISTATE, 2);
        EXPECT_NE(Snap(box), one) << LookName(look);
    }
}

// In the styles the caption sits on the cell's one background: nothing marks where
// the box's part of the cell ends and the caption's begins.
TEST_F(CheckBoxTest, CaptionSharesTheCellsStyledBackground)
{
    Create();
    for (int look = 1; look < 3; ++look) {
        for (bool current : {false, true}) {
            UseLook(look);
            ctrl.GotoCell(current ? kCol : 0, 0);
            ctrl.GotoCell(current ? kCol : 0, current ? kRow : 0);
            SetBox(kCol, kRow, 0, 1, "");
            const CRect inner = Inner(kCol, kRow);
            const int captionLeft = inner.left + 12 + 6;
            for (int y = inner.top + 3; y < inner.bottom - 3; ++y)
                EXPECT_EQ(Pixel(captionLeft, y), Pixel(captionLeft + 3, y))
                    << LookName(look) << (current ? ", current" : "") << ", y " << y - inner.top;
        }
    }
}

TEST_F(CheckBoxTest, BestSizeIsCaptionPlusBox)
{
    Create();
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&font);
    CRect one(0, 0, 0, 0);
    dc.DrawText("Checkbox", -1, &one, DT_CALCRECT | DT_SINGLELINE);
    CRect two(0, 0, 0, 0);
    dc.DrawText("Checkbox\nText", -1, &two, DT_CALCRECT);
    ASSERT_GT(two.Height(), one.Height());
    struct Case {
        const char* name;
        long style;
        const char* label;
        CSize expected;
    };
    const Case cases[] = {
        {"caption", 0, "Checkbox", CSize(one.Width() + 24, one.Height() + 2)},
        {"two-line caption", EXSTYLE_MULTILINE, "Checkbox\nText", CSize(two.Width() + 24, two.Height() + 2)},
        {"placed by alignment", CHECKBOX_USEALIGN, "Checkbox", CSize(18, 2)},
        {"no caption", 0, nullptr, CSize(18, 2)},
    };
    for (const Case& c : cases) {
        CVekCell cell;
        cell.SetCellTypeEx(c.style);
        if (c.label)
            cell.SetLabelText(c.label);
        SIZE size{100, 24};
        ctrl.m_checkBoxType.GetBestSize(&dc, &size, &cell);
        EXPECT_EQ(CSize(size), c.expected) << c.name;
    }
}

// Rectangles of no height, or upside down, draw nothing outside themselves and
// take no clicks.
TEST_F(CheckBoxTest, DegenerateRectanglesAreHarmless)
{
    Create();
    ctrl.m_GI->m_showGridLines = FALSE;
    gdiprobe::Canvas canvas(60, 40);
    const RECT rects[] = {{10, 20, 50, 20}, {50, 30, 10, 5}, {10, 10, 10, 30}};
    for (RECT r : rects) {
        CVekCell cell;
        cell.SetCellTypeEx(CHECKBOX_CHECKMARK | CHECKBOX_ROUND);
        cell.SetNumber(2);
        cell.SetLabelText("Caption");
        ctrl.m_checkBoxType.OnDraw(&canvas.dc, &r, 0, 0, &cell, 0, 0);
        POINT p{r.left, r.top};
        EXPECT_FALSE(ctrl.m_checkBoxType.OnLClicked(kCol, kRow, 1, &r, &p));
    }
    EXPECT_EQ(canvas.CountNot({0, 0, 60, 40}, gdiprobe::kWhite), 0) << canvas.Dump();
}

// A drag that starts on a plain cell, passes over a check box and a radio cell
// and ends on another check box changes nothing: neither claimed the press.
TEST_F(CheckBoxTest, DragPassingOverBoxesAndOptionsChangesNothing)
{
    Create();
    SetBox(kCol, kRow, 0, 0);
    CVekCell radioCell;
    radioCell.SetCellType(radioIndex);
    radioCell.SetLabelText("One\nTwo\n");
    radioCell.SetNumber(1);
    ctrl.SetCell(kCol + 1, kRow, &radioCell);
    SetBox(kCol + 2, kRow, CHECKBOX_TRISTATE, 1);
    const CRect start = CellRect(0, kRow);
    const CPoint end = DrawnBox(Inner(kCol + 2, kRow), false).CenterPoint();
    DragThrough(CPoint(start.left + 5, end.y), end, 12);
    EXPECT_EQ(ctrl.GetCurrentCol(), kCol + 2) << "the drag reached the last box";
    EXPECT_EQ(Value(kCol, kRow), 0);
    EXPECT_EQ(Value(kCol + 1, kRow), 1);
    EXPECT_EQ(Value(kCol + 2, kRow), 1);
    EXPECT_TRUE(ctrl.notes.empty());
    EXPECT_EQ(ctrl.stores, 0);
}

} // namespace
