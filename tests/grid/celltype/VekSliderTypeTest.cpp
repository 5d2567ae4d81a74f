// The slider type: its thumb hit test, dragging through injected input (each new
// value stored and reported once, clamped at both ends), moves that belong to no
// press, narrow cells, and the track and thumb it draws.
#include <gtest/gtest.h>

#include <vector>

#include "grid/celltype/VekSliderType.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/Messages.h"
#include "support/GdiProbe.h"
#include "support/SheetWindow.h"

namespace {

constexpr int kCol = 1;
constexpr long kRow = 1;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

struct Note {
    long id;
    int col;
    long row;
    long msg;
    long param;
};

class SliderCtrl : public CVekCtrl {
public:
    SliderCtrl() { index = AddCellType(&slider); }
    // The window goes while the slider type still exists.
    ~SliderCtrl() override
    {
        if (GetSafeHwnd())
            DestroyWindow();
    }
    int OnCellTypeNotify(long id, int col, long row, long msg, long param) override
    {
        notes.push_back({id, col, row, msg, param});
        return 1;
    }
    CVekSliderType slider;
    int index = -1;
    std::vector<Note> notes;
};

class SliderType : public HeadlessTest {
protected:
    void SetUp() override
    {
        CVekThemes::SetUseThemes(false);
        ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, 500, 200, 4, 4));
        ctrl.SetColWidth(kCol, 106);
        for (int col : {kCol, kCol + 1}) {
            ctrl.QuickSetCellType(col, kRow, ctrl.index);
            ctrl.QuickSetText(col, kRow, "50");
        }
        RunUntilIdle();
    }
    void TearDown() override { CVekThemes::ReleaseThemes(); }

    CRect Rect(int col = kCol)
    {
        RECT r{};
        ctrl.GetCellRect(col, kRow, &r);
        return CRect(r);
    }
    int Value(int col = kCol)
    {
        CVekCell cell;
        ctrl.GetCell(col, kRow, &cell);
        return CVekSliderType::ValueOf(&cell);
    }
    // A press at x pixels from the cell's left edge, straight to the type.
    BOOL Press(int x, int col = kCol)
    {
        RECT r = Rect(col);
        POINT p{r.left + x, r.top + 10};
        return ctrl.slider.OnLClicked(col, kRow, 1, &r, &p);
    }
    BOOL Move(int x, UINT flags = MK_LBUTTON, int col = kCol)
    {
        POINT p{Rect(col).left + x, Rect(col).top + 10};
        return ctrl.slider.OnMouseMove(col, kRow, &p, flags);
    }
    void Drag(int fromX, int toX, int steps)
    {
        const CRect r = Rect();
        DragClient(ctrl.m_grid, CPoint(r.left + fromX, r.top + 10), CPoint(r.left + toX, r.top + 10), steps);
    }

    CWnd* frame = nullptr;
    SliderCtrl ctrl;
};

// 106 pixels: usable width 100, so the thumb's centre is 3 + the value; a press
// counts when it is less than 6 pixels from the centre.
TEST_F(SliderType, ThePressMustLandOnTheThumb)
{
    struct Case {
        const char* text;
        int x;
        bool hit;
    } const cases[] = {
        {"50", 47, false}, {"50", 48, true}, {"50", 53, true}, {"50", 58, true}, {"50", 59, false},
        {"0", 0, true},    {"0", 8, true},   {"0", 9, false},  {"100", 97, false}, {"100", 98, true},
        {"100", 108, true}, {"75.9", 78, true}, {"abc", 3, true}, {"-20", 3, true}, {"250", 103, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.x);
        ctrl.QuickSetText(kCol, kRow, c.text);
        EXPECT_EQ(Press(c.x) != FALSE, c.hit);
        EXPECT_EQ(ctrl.slider.m_dragging != FALSE, c.hit);
    }
}

// Injected drags from the thumb: every distinct value is stored and reported once,
// in order, and beyond either end of the cell the value stays at 0 or 100.
TEST_F(SliderType, DraggingStoresAndReportsEachNewValueOnce)
{
    struct Leg {
        int toX;
        int last;
    } const legs[] = {{106 + 80, 100}, {-80, 0}, {3 + 37, 37}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.last);
        ctrl.notes.clear();
        const int from = CVekSliderType::ThumbCentre(0, 106, Value());
        const int before = Value();
        Drag(from, leg.toX, 40);
        ASSERT_FALSE(ctrl.notes.empty());
        long previous = before;
        for (const Note& n : ctrl.notes) {
            EXPECT_EQ(n.id, ctrl.index);
            EXPECT_EQ(n.col, kCol);
            EXPECT_EQ(n.row, kRow);
            EXPECT_EQ(n.msg, CTN_SLIDER_MOVED);
            EXPECT_NE(n.param, previous) << "a value is reported once";
            EXPECT_EQ(n.param > previous, leg.last > before) << "in the drag's direction";
            previous = n.param;
        }
        EXPECT_EQ(ctrl.notes.back().param, leg.last);
        EXPECT_EQ(Value(), leg.last);
        CVekCell cell;
        ctrl.GetCell(kCol, kRow, &cell);
        EXPECT_EQ(cell.GetDataType(), CELLDATA_NUMBER) << "stored as a number";
    }
    // The neighbouring slider was never touched.
    EXPECT_EQ(Value(kCol + 1), 50);
}

// A move changes the value only with the left button held, after a press on this
// cell's thumb, and not on a read-only cell.
TEST_F(SliderType, MovesWithoutAClaimedPressChangeNothing)
{
    struct Case {
        const char* name;
        int pressX;  // -1: no press
        int moveCol;
        UINT flags;
        bool release;
        bool readOnly;
    } const cases[] = {
        {"no press", -1, kCol, MK_LBUTTON, false, false},
        {"press beside the thumb", 20, kCol, MK_LBUTTON, false, false},
        {"button not held", 53, kCol, 0, false, false},
        {"another slider cell", 53, kCol + 1, MK_LBUTTON, false, false},
        {"after the release", 53, kCol, MK_LBUTTON, true, false},
        {"read-only cell", 53, kCol, MK_LBUTTON, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.QuickSetText(kCol, kRow, "50");
        ctrl.slider.OnLClicked(kCol + 2, kRow, 1, nullptr, nullptr);  // forget any earlier drag
        CVekCell cell;
        ctrl.GetCell(kCol, kRow, &cell);
        cell.SetReadOnly(c.readOnly ? 1 : 0);
        ctrl.SetCell(kCol, kRow, &cell);
        ctrl.notes.clear();
        if (c.pressX >= 0)
            Press(c.pressX);
        if (c.release) {
            RECT r = Rect();
            POINT p{r.left + 53, r.top + 10};
            ctrl.slider.OnLClicked(kCol, kRow, 0, &r, &p);
        }
        EXPECT_FALSE(Move(90, c.flags, c.moveCol));
        EXPECT_EQ(Value(kCol), 50);
        EXPECT_EQ(Value(kCol + 1), 50);
        EXPECT_TRUE(ctrl.notes.empty());
    }
}

// Usable width = cell width - 6; at 0 or less a drag has nowhere to go (and must
// not divide by it), from 1 it reaches 100.
TEST_F(SliderType, NarrowCellsNeverDivideByZero)
{
    struct Case {
        int width;
        int after;
    } const cases[] = {{0, 50}, {3, 50}, {6, 50}, {7, 100}, {12, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ctrl.SetColWidth(kCol, c.width);
        ctrl.QuickSetText(kCol, kRow, "50");
        ASSERT_TRUE(Press(CVekSliderType::ThumbCentre(0, c.width, 50)));
        Move(200);
        EXPECT_EQ(Value(), c.after);
    }
}

class SliderDrawing : public SliderType {
protected:
    // The slider's cell (1,1) with the given text drawn into a canvas as wide as
    // the cell; grid lines take the right and bottom pixel.
    void Draw(gdiprobe::Canvas& canvas, const char* text, int selected = 0, int current = 0,
              COLORREF back = kWhite)
    {
        ctrl.QuickSetText(kCol, kRow, text);
        ctrl.QuickSetBackColor(kCol, kRow, back);
        CVekCell cell;
        ctrl.GetCellIndirect(kCol, kRow, &cell);
        RECT r{0, 0, canvas.width, canvas.height};
        ctrl.slider.OnDraw(&canvas.dc, &r, kCol, kRow, &cell, selected, current);
    }
    static std::vector<COLORREF> PixelsOf(const gdiprobe::Canvas& canvas)
    {
        std::vector<COLORREF> out;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x)
                out.push_back(canvas.At(x, y));
        return out;
    }
};

// Inside the grid lines the cell is 105 wide: thumb centre 3 + 99 * 75 / 100 = 77.
TEST_F(SliderDrawing, ThumbAndTrackSitWhereTheValueSays)
{
    gdiprobe::Canvas drawn(106, 20), whole(106, 20), next(106, 20);
    Draw(drawn, "75.9");
    Draw(whole, "75");
    Draw(next, "76");
    EXPECT_EQ(PixelsOf(drawn), PixelsOf(whole)) << "only the leading digits count";
    EXPECT_NE(PixelsOf(drawn), PixelsOf(next));
    const int x = 77;
    const int y = 9;  // the track's middle line: top + 19 / 2
    EXPECT_EQ(drawn.At(x - 2, 12), kBlack) << "outline";
    EXPECT_EQ(drawn.At(x + 3, 12), kBlack);
    EXPECT_EQ(drawn.At(x - 1, 12), kWhite) << "lit edge";
    EXPECT_EQ(drawn.At(x, 12), RGB(200, 200, 200)) << "face";
    EXPECT_EQ(drawn.At(x + 2, 12), RGB(100, 100, 100)) << "shaded edge";
    EXPECT_EQ(drawn.At(x, 1), kWhite) << "the thumb leaves two rows free";
    EXPECT_EQ(drawn.At(20, y - 1), kBlack) << "track";
    EXPECT_EQ(drawn.At(20, y), RGB(100, 100, 100));
    EXPECT_EQ(drawn.At(20, y + 1), kBlack);
    EXPECT_EQ(drawn.At(20, y - 2), kWhite);
    EXPECT_EQ(drawn.At(0, y), kWhite) << "the track starts one pixel in";
}

// Inner width - 6 at most 6: the back colour and the grid lines, nothing else.
TEST_F(SliderDrawing, NarrowCellsShowOnlyTheirBackground)
{
    const COLORREF back = RGB(250, 200, 10);
    struct Case {
        int width;
        bool track;
    } const cases[] = {{4, false}, {12, false}, {13, false}, {14, true}, {20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        gdiprobe::Canvas canvas(c.width, 20);
        Draw(canvas, "50", 0, 0, back);
        const RECT inside{0, 0, c.width - 1, 19};
        EXPECT_EQ(canvas.CountNot(inside, back) > 0, c.track);
    }
}

// The selection never changes the back colour; with the visual style the thumb
// shows state 2 for the current cell, whether selected or not, 4 for a selected one.
TEST_F(SliderDrawing, StatesPickTheThemedLook)
{
    gdiprobe::Canvas plain(106, 20), selectedCanvas(106, 20);
    Draw(plain, "50");
    Draw(selectedCanvas, "50", 1, 0);
    EXPECT_EQ(PixelsOf(plain), PixelsOf(selectedCanvas)) << "classic: no highlight";

    CVekThemes::SetThemeStyle(0);
    CVekThemes::SetUseThemes(true);
    if (!CVekThemes::ThemesActive())
        GTEST_SKIP() << "the visual-style module is not available";
    gdiprobe::Canvas normal(106, 20), current(106, 20), selected(106, 20), both(106, 20);
    Draw(normal, "50");
    Draw(current, "50", 0, 1);
    Draw(selected, "50", 1, 0);
    Draw(both, "50", 1, 1);
    EXPECT_NE(PixelsOf(normal), PixelsOf(plain)) << "the themed look differs from the classic one";
    EXPECT_EQ(PixelsOf(both), PixelsOf(current));
    EXPECT_NE(PixelsOf(current), PixelsOf(selected));
    EXPECT_NE(PixelsOf(normal), PixelsOf(selected));
    EXPECT_NE(PixelsOf(normal), PixelsOf(current));
}

} // namespace
