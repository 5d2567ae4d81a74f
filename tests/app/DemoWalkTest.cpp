// A walk through the whole demonstration, section by section and in order, as a
// user meets it: each section brought into view shows its name in the side heading
// and its light heading row, and one interaction driven through injected input
// shows its effect on the screen, in the stored cells or in a notification.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <algorithm>
#include <set>
#include <string>

#include "DemoGridFixture.h"
#include "DemoNotificationBox.h"
#include "grid/celltype/VekSliderType.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMonthCalCtrl.h"
#include "platform/window/CClientDC.h"
#include "platform/window/WindowApi.h"

namespace {

// The section loop compares sampled pixels with these two by exact equality; kWhite is also the
// background against which InkRows looks for ink.
constexpr COLORREF kHeadingBack = RGB(240, 240, 240);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The helpers come in two kinds: Number reads what a cell stores, while Picture, RedSpan and
// InkRows read the pixels the grid shows at that moment. The pixel readers work only on a cell
// scrolled into view, and a reading is meaningful only against another taken from the same cell.
class DemoWalk : public DemoGridTest {
protected:
    double Number(int col, long row)
    {
        CVekCell cell;
        grid.GetCell(col, row, &cell);
        return cell.GetNumber();
    }
    // A digest of the cell's colours (its right and bottom grid lines left out): it
    // changes when anything drawn in the cell does.
    size_t Picture(int col, long row)
    {
        const CRect r = CellRect(col, row);
        CClientDC dc(grid.m_grid);
        // Each pixel is folded in with a multiplication, so the same colours in other places also
        // change the digest; unsigned overflow just wraps. Differing digests prove a change, which
        // is why the tests compare them with EXPECT_NE.
        size_t digest = 0;
        for (int y = r.top; y < r.bottom - 1; ++y)
            for (int x = r.left; x < r.right - 1; ++x)
                digest = digest * 1000003u + dc.GetPixel(x, y);
        return digest;
    }
    // Press and release, each handled before the next arrives.
    void PressAndRelease(CWnd* wnd, CPoint client)
    {
        // The screen point is worked out once, before the press, so the release lands on the same
        // spot even if handling the press opens a window or moves something.
        const CPoint p = ScreenPoint(wnd, client);
        Press(p.x, p.y);
        RunUntilIdle();
        Release(p.x, p.y);
        RunUntilIdle();
    }
    // The first and last x of the cell area holding red ink in the cell's rows.
    std::pair<int, int> RedSpan(int col, long row)
    {
        const CRect r = CellRect(col, row);
        CClientDC dc(grid.m_grid);
        // Both ends stay -1 when the cell holds no red, so callers must check first before they
        // calculate with it.
        int first = -1, last = -1;
        for (int x = r.left; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y) {
                const COLORREF c = dc.GetPixel(x, y);
                // The limits accept more than pure red, so the blended edge pixels of smoothed
                // text can count as well.
                if (GetRValue(c) > 150 && GetGValue(c) < 90 && GetBValue(c) < 90) {
                    // first keeps the first column hit, while last is overwritten by every later
                    // one: red in columns 50 to 60 gives {50, 60}, gaps between letters included.
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        return {first, last};
    }
    // Rows of the cell holding anything but white (its grid lines left out).
    int InkRows(int col, long row)
    {
        const CRect r = CellRect(col, row);
        CClientDC dc(grid.m_grid);
        int rows = 0;
        for (int y = r.top; y < r.bottom - 1; ++y) {
            bool ink = false;
            // One pixel that is not white settles the row, so the result is the height of the ink,
            // however wide it is.
            for (int x = r.left; x < r.right - 1 && !ink; ++x)
                ink = dc.GetPixel(x, y) != kWhite;
            rows += ink ? 1 : 0;
        }
        return rows;
    }
    // A calendar point that hits the day of the month shown.
    static CPoint DayPoint(CMonthCalCtrl* calendar, WORD month, WORD day)
    {
        CRect client;
        calendar->GetClientRect(&client);
        // The grid of tries is two pixels apart, which is fine enough for a day's area and saves
        // three quarters of the hit tests.
        for (int y = 0; y < client.bottom; y += 2)
            for (int x = 0; x < client.right; x += 2) {
                MCHITTESTINFO info{sizeof info, {x, y}, 0, {}};
                // The month is compared too, because a calendar page can also show days of the
                // months beside it.
                if (calendar->HitTest(&info) == MCHT_CALENDARDATE && info.st.wMonth == month && info.st.wDay == day)
                    return CPoint(x + 2, y + 2);
            }
        // No point matched; the caller recognises this by the negative x.
        return CPoint(-1, -1);
    }
    // Types a text into the current cell and ends the edit with Return. The text must not be
    // empty, because the part after its first character is read separately.
    void Enter(const char* text)
    {
        Type(std::string(text, 1).c_str());  // the first key opens the editor
        RunUntilIdle();
        Type(text + 1);
        RunUntilIdle();
        PressKey(VK_RETURN);
        RunUntilIdle();
    }
};

// One stop of the walk. The heading is a row number of the sheet, and the interactions name their
// rows directly, so moving a section in the demonstration means changing both.
struct Section {
    long heading;
    const char* name;
    std::function<void()> interact;
};

TEST_F(DemoWalk, EverySectionShowsItsHeadingAndAnswersItsInteraction)
{
    // Each interaction uses only the rows of its own section, which is in view
    // below its heading row when it runs.
    const Section sections[] = {
        {1, "Standard",
         [this] {
             const size_t before = Picture(3, 4);
             ClickCell(3, 4, 10, 10);
             EXPECT_EQ(grid.GetCurrentCol(), 3);
             EXPECT_EQ(grid.GetCurrentRow(), 4);
             EXPECT_NE(Picture(3, 4), before) << "the current cell is marked";
         }},
        {9, "Droplist",
         [this] {
             CVekLstBox& list = grid.m_dropListType.m_listBox;
             PressAndRelease(grid.m_grid, CellPoint(1, 11, -5, 8));
             // An assertion that stops here, since the lines below ask the list window for its
             // items.
             ASSERT_TRUE(::IsWindow(list.GetSafeHwnd()));
             // The item is looked up by its text, so the test does not depend on the order of the
             // list.
             const int three = list.FindStringExact(-1, "Three");
             ASSERT_GE(three, 0);
             RECT item{};
             list.GetItemRect(three, &item);
             PressAndRelease(&list, CPoint(item.left + 5, (item.top + item.bottom) / 2));
             EXPECT_FALSE(::IsWindow(list.GetSafeHwnd()));
             EXPECT_STREQ(grid.QuickGetText(1, 11), "Three");
         }},
        {16, "Checkbox",
         [this] {
             const size_t before = Picture(2, 19);
             ClickCell(2, 19, 9, 10);
             EXPECT_EQ(Number(2, 19), 1);
             EXPECT_NE(Picture(2, 19), before) << "the check mark";
         }},
        {26, "Radio Button",
         [this] {
             CClientDC dc(grid.m_grid);
             dc.SelectObject(&grid.m_arialFont);
             // The options are one text line high each, so the height is measured in the grid's
             // own font rather than written down.
             const int h = dc.GetTextExtent("X", 1).cy;
             const size_t before = Picture(1, 28);
             // The middle of the third line: with h = 14 this is 28 + 7 = 35, between 28 and 42.
             // Options count from 0, hence the 2 expected below.
             ClickCell(1, 28, 40, 2 * h + h / 2);
             EXPECT_EQ(Number(1, 28), 2) << "the third option";
             EXPECT_NE(Picture(1, 28), before) << "the dot moved";
         }},
        {31, "Date Time",
         [this] {
             const COleDateTime today = COleDateTime::FromTime(std::time(nullptr));
             // A day other than today, so that a date cell already showing today cannot pass
             // without a choice being made.
             const WORD day = today.GetDay() == 15 ? 14 : 15;
             // Queued before the click, because the calendar takes its input while the click is
             // still being handled. The captured references stay valid for the same reason.
             Script([&, this] {
                 auto* calendar = static_cast<CMonthCalCtrl*>(CWnd::GetFocus());
                 const CPoint p = DayPoint(calendar, static_cast<WORD>(today.GetMonth()), day);
                 // Without a point to click, Escape closes the calendar instead of leaving it
                 // waiting; the text comparison below then reports the failure.
                 if (p.x < 0)
                     PressKey(VK_ESCAPE);
                 else
                     ClickClient(calendar, p);
             });
             ClickCell(1, 33, -4, 6);
             const COleDateTime chosen(today.GetYear(), today.GetMonth(), day, 0, 0, 0);
             EXPECT_STREQ(grid.QuickGetText(1, 33), chosen.Format(VAR_DATEVALUEONLY, LANG_USER_DEFAULT));
             EXPECT_FALSE(grid.m_dateTimeType.IsCalendarOpen());
         }},
        {36, "Push Button",
         [this] {
             SeenBox box;
             // The answer has to be arranged before the click, since the box opens while the click
             // is handled.
             AnswerNextBox(*this, &box, frame);
             ClickCell(1, 38, 20, 8);
             EXPECT_TRUE(box.shown);
             EXPECT_EQ(box.caption, "Cell Type Notification");
             EXPECT_TRUE(box.HasText("The button was clicked")) << box.texts;
         }},
        {42, "Ellipsis Button",
         [this] {
             SeenBox box;
             AnswerNextBox(*this, &box, frame);
             ClickCell(1, 44, -6, 8);
             EXPECT_TRUE(box.shown) << "the ellipsis notified its click";
             EXPECT_TRUE(box.HasText("The button was clicked")) << box.texts;
         }},
        {49, "Spin Button",
         [this] {
             EXPECT_EQ(CellPixel(2, 52, 10, 8), RGB(255, 0, 0));
             ClickCell(2, 52, -6, 4);
             EXPECT_EQ(CellPixel(2, 52, 10, 8), RGB(255, 255, 0)) << "one colour on";
         }},
        {54, "Slider",
         [this] {
             const CRect r = CellRect(4, 56);
             CVekCell cell;
             grid.GetCell(4, 56, &cell);
             const int thumb = CVekSliderType::ThumbCentre(r.left, r.Width(), CVekSliderType::ValueOf(&cell));
             const int y = r.top + r.Height() / 2;
             // The target is the 50 percent point of a track 3 pixels in from each side, rounded
             // up. For a width of 75 that is (50 * 69 + 99) / 100 = 35; rounding down to 34 would
             // give 49 percent.
             DragClient(grid.m_grid, CPoint(thumb, y), CPoint(r.left + 3 + (50 * (r.Width() - 6) + 99) / 100, y));
             // Half of 255 is 127 after truncation, and it shows in another cell than the
             // slider's.
             EXPECT_EQ(CellPixel(5, 57, 10, 5), RGB(127, 0, 0)) << "half the red";
         }},
        {59, "Arrow",
         [this] {
             // The look changes before the first picture is taken, so the difference found below
             // comes from the click alone. The checks use EXPECT, so a failure still reaches the
             // call that restores look 0 for the later sections.
             UseLook(1);
             const size_t before = Picture(2, 61);
             ClickCell(2, 61, 8, 8);
             EXPECT_EQ(grid.GetCurrentCol(), 2);
             EXPECT_EQ(grid.GetCurrentRow(), 61);
             EXPECT_NE(Picture(2, 61), before) << "the current cell's themed marking";
             UseLook(0);
         }},
        {63, "Sort Arrow",
         [this] {
             UseLook(1);
             const size_t before = Picture(1, 65);
             ClickCell(1, 65, 10, 10);
             EXPECT_EQ(grid.GetCurrentRow(), 65);
             EXPECT_NE(Picture(1, 65), before) << "the sort arrow's current state";
             UseLook(0);
         }},
        {67, "Progress Bars",
         [this] {
             const size_t before = Picture(1, 69);
             PressAndRelease(grid.m_grid, CellPoint(1, 69, 20, 10));
             EXPECT_DOUBLE_EQ(Number(1, 69), 36) << "30, a step of 3 on the press and on the release";
             EXPECT_NE(Picture(1, 69), before);
         }},
        {75, "Multi-Font",
         [this] {
             const auto [first, last] = RedSpan(4, 78);
             ASSERT_GE(first, 0);
             DragColumnEdge(5, 40);
             // Both ends must move by the same amount, which shows that the run was shifted and
             // not stretched or redrawn at another size.
             const auto [movedFirst, movedLast] = RedSpan(4, 78);
             EXPECT_EQ(movedFirst, first + 40) << "the right-aligned run follows the edge";
             EXPECT_EQ(movedLast, last + 40);
         }},
        {82, "Auto Size Font",
         [this] {
             // Ink rows are counted instead of taking a digest, which would change merely because
             // the cell is wider.
             const int before = InkRows(3, 84);
             DragColumnEdge(3, 60);
             EXPECT_GT(InkRows(3, 84), before) << "a larger font in the wider column";
         }},
        {88, "Note",
         [this] {
             CVekNoteTypeEWnd& note = grid.m_noteType.m_noteWnd;
             MoveMouseClient(grid.m_grid, CellPoint(1, 91, 30, 8));
             RunUntilIdle();
             ASSERT_TRUE(note.IsWindowVisible());
             CRect placed;
             note.GetWindowRect(&placed);
             // The colour is read while the pointer still rests on the cell, before the next move
             // takes the note away.
             EXPECT_EQ(ScreenPixel(placed.right - 4, placed.bottom - 3), CVekNoteTypeEWnd::kBackColor);
             MoveMouseClient(grid.m_grid, CellPoint(2, 91, 30, 8));
             Advance(400);
             EXPECT_FALSE(note.IsWindowVisible());
         }},
        {94, "Labeled",
         [this] {
             // The typed keys go to the current cell, so it has to be chosen first.
             MakeCurrent(5, 96);
             Enter("Jane");
             EXPECT_FALSE(grid.m_editInProgress);
             EXPECT_STREQ(grid.QuickGetText(5, 96), "Jane");
         }},
        {99, "Marquee",
         [this] {
             const int offset = grid.m_marqueeType.GetScrollOffset(1, 101);
             const size_t before = Picture(1, 101);
             Advance(1000);
             // An exact offset can be expected because the test moves the clock itself: 20 for
             // 1000 milliseconds.
             EXPECT_EQ(grid.m_marqueeType.GetScrollOffset(1, 101), offset + 20);
             EXPECT_NE(Picture(1, 101), before) << "the text moved";
         }},
        {104, "Pie Chart",
         [this] {
             const size_t before = Picture(6, 106);
             MakeCurrent(5, 107);
             Enter("100");
             EXPECT_STREQ(grid.QuickGetText(5, 107), "100");
             // The value was typed into column 5 but the picture is of column 6, so this shows
             // that an edit redraws the chart depending on it.
             EXPECT_NE(Picture(6, 106), before) << "the chart shows the stored value";
         }},
    };
    std::set<std::string> names;
    // All sections run on one grid and nothing is undone between them apart from the look: widened
    // columns and stored values stay for the sections after.
    for (const Section& s : sections) {
        SCOPED_TRACE(s.name);
        Advance(1000, 500);  // no double click with the last section's click
        ShowRow(s.heading);
        // The last sections stay below the top: the sheet ends before they get there.
        ASSERT_LE(grid.GetTopRow(), s.heading);
        // Column -1 addresses the side heading of the row.
        EXPECT_STREQ(grid.QuickGetText(-1, s.heading), s.name);
        // The heading row: light grey from the first column to the last, above a
        // white spacer row; the side heading holds the name's ink.
        for (int col : {0, grid.GetNumberCols() - 1}) {
            EXPECT_EQ(CellPixel(col, s.heading, 3, 3), kHeadingBack) << "column " << col;
            EXPECT_EQ(CellPixel(col, s.heading + 1, 3, 3), kWhite) << "column " << col;
        }
        const std::string side = SideHeadingInk(s.heading);
        EXPECT_GT(std::count(side.begin(), side.end(), '#'), 40) << "the name is drawn";
        // The set keeps equal drawings once, so two headings that look the same leave it smaller
        // than the table.
        names.insert(side);
        // Runs last, after the heading has been checked. A failed ASSERT inside it leaves only the
        // interaction, and the walk goes on with the next section.
        s.interact();
    }
    EXPECT_EQ(names.size(), std::size(sections)) << "every side heading shows a name of its own";
}

} // namespace
