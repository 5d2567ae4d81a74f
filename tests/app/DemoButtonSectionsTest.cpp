// The "Push Button", "Ellipsis Button" and "Spin Button" sections of the
// demonstration grid: their cells as stored, the message boxes their buttons show,
// and the programs they start (a small program of the tests stands in for the
// calculator and the notepad and leaves a marker file).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "DemoGridFixture.h"
#include "DemoNotificationBox.h"
#include "app/DemoPrograms.h"
#include "platform/base/PlatformSettings.h"
#include "platform/base/Process.h"
#include "platform/base/SysColors.h"
#include "platform/window/WindowApi.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

enum Kind { Button, Ellipsis, Spin };
// The table is built before any grid exists, so it names a font by id; FontOf turns the id into
// one of the grid's own font objects.
enum FontId { NoFont, BoldFont, LargeBoldFont };
// RGB() leaves the top byte zero, so neither this value nor kFace can equal a real colour in the
// table.
constexpr COLORREF kUnset = 0xFFFFFFFF;
// Resolved with GetSysColor while the test runs, since the table cannot hold the actual colour as
// a constant.
constexpr COLORREF kFace = 0xFFFFFFFE;  // the system button face

struct SectionCell {
    int col;
    long row;
    Kind kind;
    const char* text;  // null: no text
    // A cell whose style is set to 0 passes as well, because the check reads an unset style as 0.
    long style;        // 0: not set
    short align;       // -1: not set
    FontId font;
    COLORREF textColor, backColor;
    // Picks what a button does: the program tests below get the calculator from 140 and 150 and
    // the notepad from 141 and 151, while the cells clicked for the "was clicked" box have 0.
    long param;
    short border;  // 0: not set
};

const SectionCell kCells[] = {
    {1, 38, Button, "Button", 0x10, -1, NoFont, kUnset, kFace, 0, 0},
    {1, 39, Button, "Button", 0x10, 36, BoldFont, RGB(0, 0, 128), kFace, 0, 0},
    {1, 40, Button, "Button", 0, 2, NoFont, kUnset, RGB(100, 100, 220), 0, 0},
    {3, 38, Button, "Click Here For The Calculator", 0x14, -1, NoFont, kUnset, kFace, 140, 0},
    {3, 39, Button, "Multi\nLine", 0x12, 36, NoFont, kUnset, kFace, 141, 0},
    {1, 44, Ellipsis, "Text", 0, -1, NoFont, kUnset, kUnset, 0, 0},
    {1, 45, Ellipsis, "Text", 0, 36, NoFont, RGB(220, 0, 0), kUnset, 0, 0},
    {1, 46, Ellipsis, "Text", 0, 2, LargeBoldFont, kUnset, RGB(220, 240, 240), 0, 0},
    {3, 44, Ellipsis, "Run The Calculator", 4, -1, NoFont, kUnset, kUnset, 150, 0},
    {3, 45, Ellipsis, "Note\nPad", 2, -1, NoFont, kUnset, kUnset, 151, 0},
    {3, 46, Ellipsis, "Raised", 0, -1, NoFont, kUnset, kFace, 0, 0x2000},
    {4, 44, Ellipsis, "Editable", 0, -1, NoFont, kUnset, kUnset, 120, 0},
    {1, 51, Spin, "1", 0, -1, NoFont, kUnset, kUnset, 160, 0},
    {1, 52, Spin, "One", 0, 4, NoFont, kUnset, kUnset, 161, 0},
    {2, 51, Spin, "Mr", 0, 2, NoFont, kUnset, kUnset, 162, 0},
    {2, 52, Spin, nullptr, 0, -1, NoFont, kUnset, RGB(255, 0, 0), 163, 0},
    {4, 51, Spin, "A Long Piece of Text", 4, -1, NoFont, kUnset, kUnset, 164, 0},
    {4, 52, Spin, "Editable", 0, -1, NoFont, kUnset, kUnset, 120, 0},
};

class DemoButtonSections : public DemoGridTest {
protected:
    // Runs until idle and lets the double-click time pass, so the next click is
    // a click of its own.
    void Click(int col, long row, int dx, int dy)
    {
        ClickCell(col, row, dx, dy);
        Advance(1000, 1000);
    }
    // The indices are members of the grid, so they are looked up at run time; a kind other than
    // Button and Ellipsis counts as Spin.
    long IndexOf(Kind kind) const
    {
        return kind == Button ? grid.m_buttonIndex : kind == Ellipsis ? grid.m_ellipsisIndex : grid.m_spinIndex;
    }
    // Gives the address of the grid's own font, so the comparison is by identity: another font
    // object that looks the same would fail. NoFont gives null, which matches a cell without a
    // font property.
    CFont* FontOf(FontId id)
    {
        return id == BoldFont ? &grid.m_boldFont : id == LargeBoldFont ? &grid.m_largeBoldFont : nullptr;
    }
    // The "..." button of an ellipsis cell.
    void ClickDots(int col, long row) { Click(col, row, -6, 8); }
};

TEST_F(DemoButtonSections, CellsHoldTheirProperties)
{
    EXPECT_EQ(grid.GetRowHeight(39), 30);
    EXPECT_EQ(grid.GetRowHeight(45), 30);
    for (const SectionCell& c : kCells) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(c.col, c.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), IndexOf(c.kind));
        // Null and an empty string differ here: (2,52) must have no text at all.
        EXPECT_STREQ(cell.GetText(), c.text);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_CELLTYPEEX) ? cell.GetCellTypeEx() : 0, c.style);
        // -1 stands for an unset alignment, so a cell with alignment 0 set explicitly would fail
        // where the table says -1.
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_ALIGNMENT) ? cell.GetAlignment() : -1, c.align);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_FONT) ? cell.GetFont() : nullptr, FontOf(c.font));
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_TEXTCOLOR) ? cell.GetTextColor() : kUnset, c.textColor);
        // Only kFace is translated; kUnset passes through and then matches a cell whose background
        // property is not set.
        const COLORREF back = c.backColor == kFace ? GetSysColor(COLOR_BTNFACE) : c.backColor;
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_BACKCOLOR) ? cell.GetBackColor() : kUnset, back);
        // Compared without asking whether the property is set, so a cell without a parameter must
        // report 0.
        EXPECT_EQ(cell.GetParam(), c.param);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_BORDER) ? cell.GetBorder() : 0, c.border);
    }
}

TEST_F(DemoButtonSections, ButtonsWithoutAProgramSayTheyWereClicked)
{
    ShowRow(36);
    struct Case {
        int col;
        long row;
        bool dots;
    };
    for (const Case c : {Case{1, 38, false}, Case{1, 40, false}, Case{1, 44, true}, Case{3, 46, true}}) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        SeenBox box;
        // Arranged before the click, so the answer is ready when the box comes up; the checks on
        // it follow the click. Only (1,38) passes a name, the other cases pass null.
        AnswerNextBox(*this, &box, frame, c.row == 38 ? "push_button_message_box" : nullptr);
        if (c.dots)
            ClickDots(c.col, c.row);
        else
            Click(c.col, c.row, 20, 8);
        EXPECT_TRUE(box.shown);
        EXPECT_TRUE(box.ownerDisabled);
        EXPECT_EQ(box.caption, "Cell Type Notification");
        EXPECT_TRUE(box.HasText("The button was clicked")) << box.texts;
        EXPECT_TRUE(box.HasText("OK")) << box.texts;
        // The owner was disabled while the box was up, so an enabled frame shows that the modal
        // state has ended.
        EXPECT_TRUE(frame->IsWindowEnabled()) << "the box is gone";
    }
}

TEST_F(DemoButtonSections, ButtonMarkedForItSaysItWasPressedAtThePress)
{
    ShowRow(36);
    CVekCell cell;
    grid.GetCell(1, 40, &cell);
    // With its own parameter of 0 this button reports "was clicked"; 142 makes it report the press
    // instead. The changed cell has to be written back with SetCell.
    cell.SetParam(142);
    grid.SetCell(1, 40, &cell);
    const CPoint on = ScreenPoint(grid.m_grid, CellPoint(1, 40, 20, 8));
    SeenBox box;
    // The user lets go while the box is up; the release goes to the box.
    Script([this, on] { Release(on.x, on.y); });
    // Registered after the release script and before the press, so both are in place when the box
    // appears.
    AnswerNextBox(*this, &box, frame);
    // Only a press is sent from here, so a box that waited for a full click would not be caused by
    // this line.
    Press(on.x, on.y);
    RunUntilIdle();
    EXPECT_EQ(box.caption, "Cell Type Notification");
    EXPECT_TRUE(box.HasText("The button pressed")) << box.texts;
}

// Going away with the focus on a button: the window's last repaint of the current
// cell must still find its cell type.
TEST_F(DemoButtonSections, GridWithItsCurrentCellOnAButtonTypeCanBeDestroyed)
{
    // One cell of each kind: a push button, an ellipsis button and a spin button.
    for (const auto& [col, row] : {std::pair{1, 38L}, std::pair{3, 45L}, std::pair{2, 51L}}) {
        // A second grid, so that it can be destroyed in mid-test while the fixture's grid stays
        // alive.
        auto other = std::make_unique<CCellTypeDemoGrid>();
        RECT r{0, 0, 600, 400};
        ASSERT_TRUE(other->CreateGrid(WS_CHILD | WS_VISIBLE, &r, frame, 2));
        other->GotoCell(col, row);
        other->m_grid->SetFocus();
        RunUntilIdle();
        // Destroyed while it still has the focus and its current cell is on the button type; the
        // run until idle afterwards handles whatever messages are left.
        other.reset();
        RunUntilIdle();
    }
    // Reaching this point is the result: the test fails by crashing, or by a grid that cannot be
    // created.
    SUCCEED();
}

class DemoButtonPrograms : public DemoButtonSections {
protected:
    void SetUp() override
    {
        DemoButtonSections::SetUp();
        // The config home is switched before the reload, so that the reload looks in the scratch
        // directory.
        dir.UseAsConfigHome();
        platform::ReloadPlatformSettings();
    }
    void TearDown() override
    {
        // The mappings are set through free functions and do not end with the fixture, so they are
        // reset here to keep them from later tests in the same process.
        platform::SetProgramMapping("calc.exe", nullptr);
        platform::SetProgramMapping("notepad.exe", nullptr);
        platform::ReloadPlatformSettings();
        DemoButtonSections::TearDown();
    }
    // The program name runs the marker program, which writes its extra arguments
    // into marker: one with a blank and one a shell would expand.
    void MapToMarker(const char* program, const std::string& marker)
    {
        // Every part is quoted because the marker names contain blanks. For "calculator ran" the
        // line is the quoted program, the quoted path ending in "calculator ran", then "two words"
        // and "$HOME|*".
        const std::string line =
            std::string("\"") + ZORVEL_MARKER_PROGRAM + "\" \"" + marker + "\" \"two words\" \"$HOME|*\"";
        platform::SetProgramMapping(program, line.c_str());
    }
    // Started programs run on their own: wait (bounded) for the marker.
    static bool Appears(const std::string& path)
    {
        // At most 400 waits of 5 ms, so about two seconds before giving up; a marker that never
        // comes makes the function return false.
        for (int i = 0; i < 400 && !fs::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let it finish writing
        return fs::exists(path);
    }
    ScratchDir dir;
};

TEST_F(DemoButtonPrograms, ButtonsStartTheMappedProgramWithItsArgumentVector)
{
    ShowRow(36);
    MapToMarker("calc.exe", dir.File("calculator ran"));
    MapToMarker("notepad.exe", dir.File("notepad ran"));
    struct Case {
        int col;
        long row;
        bool dots;
        const char* marker;
    };
    const Case cases[] = {
        {3, 38, false, "calculator ran"},
        {3, 39, false, "notepad ran"},
        {3, 44, true, "calculator ran"},
        {3, 45, true, "notepad ran"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        // Two cells share each marker: without the removal, the file left by (3,38) would satisfy
        // the wait for (3,44) even if nothing had started.
        fs::remove(dir.File(c.marker));
        if (c.dots)
            ClickDots(c.col, c.row);
        else
            Click(c.col, c.row, 20, 8);
        ASSERT_TRUE(Appears(dir.File(c.marker)));
        // Each argument is on a line of its own: "two words" arrived unsplit, and $HOME was not
        // replaced by a directory.
        EXPECT_EQ(ScratchDir::ReadFile(dir.File(c.marker)), "two words\n$HOME|*\n") << "no shell saw the arguments";
    }
}

TEST_F(DemoButtonPrograms, MissingProgramStartsNothingAndShowsNothing)
{
    ShowRow(36);
    // An absolute path and a bare name, joined by a semicolon; neither is meant to be found.
    platform::SetProgramMapping("calc.exe", "/nonexistent/zorvel-calculator;zorvel-no-such-calculator");
    Click(3, 38, 20, 8);
    // A message box would have become the active window in place of the frame.
    EXPECT_EQ(CWnd::FromHandle(::GetActiveWindow()), frame) << "no box";
    // The click shows the user nothing, so the error is checked by calling the start function
    // directly.
    EXPECT_EQ(StartDemoProgram(kCalculatorProgram), ERROR_FILE_NOT_FOUND);
    platform::SetProgramMapping("notepad.exe", nullptr);
    // A name this test never maps gives the same error as a mapping that leads nowhere.
    EXPECT_EQ(StartDemoProgram("zorvel-unmapped-program.exe"), ERROR_FILE_NOT_FOUND);
}

} // namespace
