// The demonstration's "Date Time" section: its cells, its pictures in the three
// looks (and one with a calendar open), the two advanced calendars' settings and
// text, and the editable date cells' check of typed text.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "DemoGridFixture.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMonthCalCtrl.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr long kHeading = 31;

class DemoDateTime : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(kHeading);
    }
    // The click that opens a cell's calendar: on its button.
    void ClickButton(int col, long row) { ClickCell(col, row, -4, 6); }
    // The calendar that has the focus while the modal loop runs.
    static CMonthCalCtrl* OpenCalendar() { return static_cast<CMonthCalCtrl*>(CWnd::GetFocus()); }
    // A client point of the calendar that hits the given date (one of its own month).
    static CPoint DayPoint(CMonthCalCtrl* calendar, int year, int month, int day)
    {
        CRect client;
        calendar->GetClientRect(&client);
        for (int y = 0; y < client.bottom; y += 2) {
            for (int x = 0; x < client.right; x += 2) {
                MCHITTESTINFO info{sizeof info, {x, y}, 0, {}};
                if (calendar->HitTest(&info) == MCHT_CALENDARDATE && info.st.wYear == year &&
                    info.st.wMonth == month && info.st.wDay == day)
                    return CPoint(x + 2, y + 2);
            }
        }
        return CPoint(-1, -1);
    }
    // Types text into the current cell: the first key opens the editor, the rest
    // goes to it.
    void TypeIntoCell(const CString& text)
    {
        const std::string all(text);
        Type(all.substr(0, 1).c_str());
        RunUntilIdle();
        Type(all.substr(1).c_str());
        RunUntilIdle();
    }
    static CString Today()
    {
        return COleDateTime::FromTime(std::time(nullptr)).Format(VAR_DATEVALUEONLY, LANG_USER_DEFAULT);
    }
};

TEST_F(DemoDateTime, SectionCellsShowTodayInTheirStyles)
{
    struct Cell {
        int col;
        long row;
        const char* label;
        short alignment;
        long exStyle;
    };
    const Cell cells[] = {
        {1, 33, nullptr, 1, 0},
        {1, 34, nullptr, 2, 0},
        {3, 33, "CELLTYPE_IS_EDITABLE", 1, 0},
        {3, 34, "CELLTYPE_IS_EDITABLE", 2, 0},
        {5, 33, nullptr, 1, DATETIME_CURRENTONLY},
        {5, 34, nullptr, 2, 0},
    };
    const CString today = Today();
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << "(" << c.col << "," << c.row << ")");
        CVekCell cell;
        ASSERT_EQ(grid.GetCellIndirect(c.col, c.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_dateTimeIndex);
        EXPECT_STREQ(cell.GetText(), today);
        EXPECT_STREQ(cell.GetLabelText(), c.label);
        EXPECT_EQ(cell.GetAlignment(), c.alignment);
        EXPECT_EQ(cell.GetCellTypeEx(), c.exStyle);
    }
    for (const std::string& path : SaveSectionPictures("datetime", kHeading))
        EXPECT_FALSE(path.empty());
}

// A point of the calendar's client area with the given hit-test code.
CPoint HitPoint(CMonthCalCtrl* calendar, UINT code)
{
    CRect client;
    calendar->GetClientRect(&client);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            MCHITTESTINFO info{sizeof info, {x, y}, 0, {}};
            if (calendar->HitTest(&info) == code)
                return CPoint(x, y);
        }
    }
    return CPoint(-1, -1);
}

// In each look the calendar of (5,33) opens under the cell in its pale colours.
TEST_F(DemoDateTime, CurrentOnlyCellOpensACalendarInPaleYellows)
{
    static const char* const kLooks[] = {"classic", "style1", "style2"};
    MakeCurrent(5, 33);
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(kLooks[look]);
        UseLook(look);
        COLORREF title = 0;
        COLORREF month = 0;
        std::string picture;
        Script([&] {
            CMonthCalCtrl* calendar = OpenCalendar();
            const CPoint body = HitPoint(calendar, MCHT_CALENDARBK);
            ASSERT_GE(body.x, 0);
            title = PixelIn(calendar, 3, 3);
            month = PixelIn(calendar, body.x, body.y);
            picture = SaveScreenshot(std::string("section_datetime_calendar_open_") + kLooks[look]);
            PressKey(VK_ESCAPE);
        });
        ClickButton(5, 33);
        EXPECT_EQ(title, RGB(220, 220, 180));
        EXPECT_EQ(month, RGB(250, 250, 200));
        EXPECT_FALSE(picture.empty());
        EXPECT_FALSE(grid.m_dateTimeType.IsCalendarOpen());
    }
    UseLook(0);
}

// (5,34) opens two months, one above the other, and writes the chosen day as
// "%b %d, %y"; that text opens the calendar on the same day again.
TEST_F(DemoDateTime, AdvancedCellWritesItsOwnFormAndReopensOnIt)
{
    const CString start = COleDateTime(2026, 12, 22, 0, 0, 0).Format(VAR_DATEVALUEONLY, LANG_USER_DEFAULT);
    grid.QuickSetText(5, 34, start);
    MakeCurrent(5, 34);
    bool twoDown = false;
    std::string picture;
    Script([&] {
        CMonthCalCtrl* calendar = OpenCalendar();
        twoDown = DayPoint(calendar, 2027, 1, 15).x >= 0 && DayPoint(calendar, 2027, 2, 15).x < 0;
        CRect client;
        calendar->GetClientRect(&client);
        twoDown = twoDown && client.Height() > 3 * client.Width() / 2;
        picture = SaveScreenshot("section_datetime_two_months_open");
        ClickClient(calendar, DayPoint(calendar, 2026, 12, 9));
    });
    ClickButton(5, 34);
    EXPECT_TRUE(twoDown);
    EXPECT_FALSE(picture.empty());
    const CString expected = COleDateTime(2026, 12, 9, 0, 0, 0).Format("%b %d, %y");
    EXPECT_STREQ(grid.QuickGetText(5, 34), expected);

    SYSTEMTIME reopened{};
    Script([&] {
        OpenCalendar()->GetCurSel(&reopened);
        PressKey(VK_ESCAPE);
    });
    ClickButton(5, 34);
    EXPECT_EQ(reopened.wYear, 2026);
    EXPECT_EQ(reopened.wMonth, 12);
    EXPECT_EQ(reopened.wDay, 9);
    EXPECT_STREQ(grid.QuickGetText(5, 34), expected);
}

// Typing into an editable date cell opens the editor; a text that is no date keeps
// it open, Esc closes it, a date is stored. Enter and a double click on the button
// open the calendar, never an editor.
TEST_F(DemoDateTime, EditableDateCellsCheckWhatIsTyped)
{
    MakeCurrent(3, 33);
    const CString today = Today();
    TypeIntoCell("soon");
    ASSERT_TRUE(grid.m_editInProgress);
    CString typed;
    grid.m_editCtrl.GetWindowText(typed);
    EXPECT_STREQ(typed, "soon");
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_TRUE(grid.m_editInProgress) << "not a date: the editor stays";
    PressKey(VK_ESCAPE);
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    EXPECT_STREQ(grid.QuickGetText(3, 33), today);

    const CString date = COleDateTime(2026, 12, 9, 0, 0, 0).Format(VAR_DATEVALUEONLY, LANG_USER_DEFAULT);
    TypeIntoCell(date);
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    EXPECT_STREQ(grid.QuickGetText(3, 33), date);

    bool editorOverCalendar = true;
    Script([&] {
        editorOverCalendar = grid.m_editInProgress != 0;
        PressKey(VK_ESCAPE);
    });
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_FALSE(editorOverCalendar);
    EXPECT_FALSE(grid.m_editInProgress) << "Enter opened the calendar only";

    int calendars = 0;
    Script([&] {
        ++calendars;
        PressKey(VK_ESCAPE);
    });
    const CPoint button = CellPoint(3, 34, -4, 6);
    DoubleClickClient(grid.m_grid, button);
    RunUntilIdle();
    EXPECT_EQ(calendars, 1);
    EXPECT_FALSE(grid.m_editInProgress) << "the double click on the button was the calendar's";
}

}  // namespace
