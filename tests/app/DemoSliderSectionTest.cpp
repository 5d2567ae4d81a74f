// The "Slider" section of the demonstration: its cells as stored, its pictures in
// the three looks, and the colour the three sliders mix, driven by dragging.
#include <gtest/gtest.h>

#include "DemoGridFixture.h"
#include "grid/celltype/VekSliderType.h"
#include "grid/model/VekCell.h"

namespace {

constexpr long kHeadingRow = 54;
constexpr long kSliderRow = 56;
constexpr long kMixRow = 57;

class SliderSection : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(kHeadingRow);
    }
    int Value(int col, long row = kSliderRow)
    {
        CVekCell cell;
        grid.GetCell(col, row, &cell);
        return CVekSliderType::ValueOf(&cell);
    }
    // Presses on the slider's thumb and drags to the x offset (from the cell's
    // left edge; it may lie outside the cell), then releases.
    void DragThumb(int col, int toX)
    {
        const CRect r = CellRect(col, kSliderRow);
        const int thumb = CVekSliderType::ThumbCentre(r.left, r.Width(), Value(col));
        DragClient(grid.m_grid, CPoint(thumb, r.top + r.Height() / 2), CPoint(r.left + toX, r.top + r.Height() / 2));
    }
    // The x offset at which a drag gives the value.
    int OffsetFor(int col, int value)
    {
        const int usable = CellRect(col, kSliderRow).Width() - 6;
        return 3 + (value * usable + 99) / 100;
    }
    // A press the sliders do not claim starts the cell area's drag loop, which
    // keeps making passes while the mouse is still: each further move, and the
    // release, arrive while the loop waits for input.
    void DragThroughTheLoop(CPoint from, CPoint to, int steps)
    {
        const CPoint a = ScreenPoint(grid.m_grid, from);
        const CPoint b = ScreenPoint(grid.m_grid, to);
        Press(a.x, a.y);
        RunUntilIdle();
        for (int i = 2; i <= steps; ++i) {
            const CPoint p(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
            Script([this, p] { MoveMouse(p.x, p.y); });
        }
        Script([this, b] { Release(b.x, b.y); });
        MoveMouse(a.x + (b.x - a.x) / steps, a.y + (b.y - a.y) / steps);
        RunUntilIdle();
        ASSERT_EQ(Host().PendingSteps(), 0u) << "every step ran";
        ASSERT_EQ(CWnd::GetCapture(), nullptr) << "released";
    }
    COLORREF MixColor()
    {
        CVekCell cell;
        grid.GetCell(5, kMixRow, &cell);
        return cell.GetBackColor();
    }
};

TEST_F(SliderSection, CellsAsTheSetUpWritesThem)
{
    struct Expected {
        int col;
        const char* text;
        long param;
    } const cells[] = {{1, "1", -1}, {3, "30", 170}, {4, "0", 171}, {5, "0", 172}, {6, "0", 173}};
    for (const Expected& e : cells) {
        SCOPED_TRACE(e.col);
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(e.col, kSliderRow, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_sliderIndex);
        EXPECT_STREQ(cell.GetText(), e.text);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_PARAM) ? cell.GetParam() : -1, e.param);
    }
    CVekCell mix;
    ASSERT_EQ(grid.GetCell(5, kMixRow, &mix), 0);
    EXPECT_FALSE(mix.GetUseThemes());
    EXPECT_EQ(mix.GetBackColor(), RGB(0, 0, 0));
    EXPECT_FALSE(mix.IsPropertySet(CELLPROP_CELLTYPE)) << "a standard cell";
    // The reversed join request after the "Advanced" title is refused: the title
    // stays unjoined, and (2,54) still belongs to the "Basic" title's join.
    CVekCell title;
    grid.GetCell(3, kHeadingRow, &title);
    EXPECT_STREQ(title.GetText(), "Advanced");
    EXPECT_FALSE(title.IsPropertySet(CELLPROP_JOIN));
    grid.GetCell(2, kHeadingRow, &title);
    BOOL origin = TRUE;
    int dc = 0;
    long dr = 1;
    ASSERT_EQ(title.GetJoinInfo(&origin, &dc, &dr), 0);
    EXPECT_FALSE(origin);
    EXPECT_EQ(dc, -1);
    EXPECT_EQ(dr, 0);
    EXPECT_EQ(grid.JoinCells(3, kHeadingRow, 2, kHeadingRow), 1);
}

// Red runs along columns 4 to 6 as red, green, blue; full sliders give 254, not
// 255 (the single-precision f keeps a trace above 0).
TEST_F(SliderSection, DraggingTheRedSliderMixesTheColourBelow)
{
    struct Step {
        int value;
        COLORREF slider;
        int red;
    } const steps[] = {{100, RGB(255, 0, 0), 254}, {50, RGB(255, 127, 127), 127}, {0, RGB(255, 255, 255), 0}};
    const int width = CellRect(4, kSliderRow).Width();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        // Beyond either end of the cell for the extremes.
        const int x = s.value == 100 ? width + 40 : s.value == 0 ? -40 : OffsetFor(4, s.value);
        DragThumb(4, x);
        EXPECT_EQ(Value(4), s.value);
        CVekCell cell;
        grid.GetCell(4, kSliderRow, &cell);
        EXPECT_EQ(cell.GetBackColor(), s.slider);
        EXPECT_EQ(GetRValue(MixColor()), s.red);
        // What the screen shows: the slider's back colour above its track, the mix.
        EXPECT_EQ(CellPixel(4, kSliderRow, 20, 2), s.slider);
        EXPECT_EQ(CellPixel(5, kMixRow, 10, 5), RGB(s.red, 0, 0));
    }
}

TEST_F(SliderSection, EachSliderMixesItsOwnChannel)
{
    const int width = CellRect(4, kSliderRow).Width();
    DragThumb(5, width + 40);
    EXPECT_EQ(MixColor(), RGB(0, 254, 0));
    CVekCell green;
    grid.GetCell(5, kSliderRow, &green);
    EXPECT_EQ(green.GetBackColor(), RGB(0, 255, 0));
    DragThumb(6, width + 40);
    EXPECT_EQ(MixColor(), RGB(0, 254, 254));
    DragThumb(4, width + 40);
    EXPECT_EQ(MixColor(), RGB(254, 254, 254));
    EXPECT_EQ(CellPixel(5, kMixRow, 10, 5), RGB(254, 254, 254));
}

TEST_F(SliderSection, TheCopyingSliderWritesItsValueBelow)
{
    DragThumb(3, OffsetFor(3, 75));
    EXPECT_EQ(Value(3), 75);
    EXPECT_STREQ(grid.QuickGetText(3, kMixRow), "75");
}

// Without a press on the thumb nothing moves: not a press on the track away
// from it, and not a drag from another cell that passes over the sliders.
TEST_F(SliderSection, DragsWithoutAPressOnTheThumbChangeNothing)
{
    const CRect slider = CellRect(4, kSliderRow);
    const CRect before = CellRect(1, kMixRow + 1);
    struct Drag {
        const char* name;
        CPoint from;
        CPoint to;
    } const drags[] = {
        {"press on the track", CPoint(slider.left + 40, slider.CenterPoint().y), CPoint(slider.right + 40, slider.CenterPoint().y)},
        {"drag from below", before.CenterPoint(), CPoint(CellRect(6, kSliderRow).right - 3, slider.CenterPoint().y)},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.name);
        DragThroughTheLoop(d.from, d.to, 8);
        EXPECT_EQ(grid.GetCurrentRow(), kSliderRow) << "the drag ended over a slider";
        for (int col : {1, 3, 4, 5, 6})
            EXPECT_EQ(Value(col), col == 1 ? 1 : col == 3 ? 30 : 0) << col;
        EXPECT_EQ(MixColor(), RGB(0, 0, 0));
    }
}

TEST_F(SliderSection, Pictures)
{
    const int width = CellRect(4, kSliderRow).Width();
    DragThumb(4, OffsetFor(4, 75));
    DragThumb(5, OffsetFor(5, 40));
    DragThumb(6, width + 10);
    DragThumb(3, OffsetFor(3, 60));
    EXPECT_EQ(Value(4), 75);
    EXPECT_EQ(Value(5), 40);
    EXPECT_EQ(Value(6), 100);
    EXPECT_EQ(Value(3), 60);
    for (const std::string& path : SaveSectionPictures("slider", kHeadingRow))
        EXPECT_FALSE(path.empty());
}

} // namespace
