// The note type on the headless host with the manual clock: the corner mark, the
// note's place and size, and every way it closes again (the 200-ms hide timer, a
// move of the current cell, a scroll, the type's end).
#include <gtest/gtest.h>

#include <string>

#include "grid/celltype/VekNoteType.h"
#include "grid/control/VekCtrl.h"
#include "platform/gdi/CDC.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"

namespace {

constexpr COLORREF kNoteBack = RGB(250, 255, 220);
constexpr COLORREF kRed = RGB(255, 0, 0);
const char kNote[] = "A note long enough to wrap onto a second line of the note window.";

class NoteCtrl : public CVekCtrl {
public:
    void OnSetup() override { index = AddCellType(&note); }
    CVekNoteType note;
    int index = -1;
};

// Column 1 spans x 10..110; rows 0, 1 and 2 start at y 0, 15 and 40.
class NoteTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        frame = CreateFrame(CRect(0, 0, 600, 400));
        RECT r{0, 0, 600, 400};
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &r, frame, 1));
        grid.SetNumberCols(4);
        grid.SetNumberRows(40);
        grid.SetColWidth(0, 10);
        grid.SetColWidth(1, 100);
        grid.SetColWidth(2, 100);
        grid.SetRowHeight(0, 15);
        grid.SetRowHeight(1, 25);
        for (long row = 2; row < 40; ++row)
            grid.SetRowHeight(row, 20);
        for (long row = 0; row < 40; ++row)
            AddNote(1, row, "note cell", kNote);
        grid.RedrawAll();
        RunUntilIdle();
    }
    void TearDown() override { grid.DestroyWindow(); }

    void AddNote(int col, long row, const char* text, const char* note)
    {
        grid.QuickSetText(col, row, text);
        grid.QuickSetLabelText(col, row, note);
        grid.QuickSetCellType(col, row, grid.index);
    }

    CVekNoteTypeEWnd& Note() { return grid.note.m_noteWnd; }
    bool NoteShown() { return Note().GetSafeHwnd() && Note().IsWindowVisible(); }

    void Hover(int col, long row, int dx = 20, int dy = 5)
    {
        RECT r{};
        grid.GetCellRect(col, row, &r);
        MoveMouseClient(grid.m_grid, CPoint(r.left + dx, r.top + dy));
        RunUntilIdle();
    }

    // The note's window rectangle in the cell area's coordinates.
    CRect NoteRect()
    {
        CRect r;
        Note().GetWindowRect(&r);
        grid.m_grid->ScreenToClient(&r);
        return r;
    }

    // The size the note's text wraps to at the note's starting width.
    CSize WrappedText(const char* text)
    {
        CDC* dc = Note().GetDC();
        CFont* old = dc->SelectObject(&Note().m_font);
        CString withBlank(text);
        withBlank += " ";
        CRect r(0, 0, grid.note.m_noteWidth - CVekNoteTypeEWnd::kMargin, 0);
        dc->DrawText(withBlank, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        dc->SelectObject(old);
        Note().ReleaseDC(dc);
        return r.Size();
    }

    CWnd* frame = nullptr;
    NoteCtrl grid;
};

// 5 pixels right of the cell, 15 above its top unless the top is within 15 of the
// cell area's, as wide and high as the wrapped text plus 12.
TEST_F(NoteTest, OpensBesideTheCellSizedToItsWrappedText)
{
    struct Case {
        long row;
        int top;  // of the note
    };
    const CSize text = WrappedText(kNote);
    ASSERT_GT(text.cy, 20) << "the note wraps onto two lines at least";
    for (const Case c : {Case{2, 25}, Case{1, 15}, Case{0, 0}}) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        MoveMouseClient(grid.m_grid, CPoint(300, 300));
        Advance(200);
        ASSERT_FALSE(NoteShown());
        Hover(1, c.row);
        ASSERT_TRUE(NoteShown());
        EXPECT_EQ(NoteRect(), CRect(115, c.top, 115 + text.cx + 12, c.top + text.cy + 12));
    }
    CString shown;
    Note().GetWindowText(shown);
    EXPECT_STREQ(shown, kNote);
    const CRect note = NoteRect();
    const CPoint inside = ScreenPoint(grid.m_grid, CPoint(note.right - 3, note.bottom - 3));
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), kNoteBack);
    // A pop-up above the rest that took neither the activation nor the focus.
    EXPECT_TRUE(Note().GetStyle() & WS_POPUP);
    EXPECT_TRUE(Note().GetExStyle() & WS_EX_TOPMOST);
    EXPECT_NE(CWnd::GetActiveWindow(), &Note());
    EXPECT_NE(CWnd::GetFocus(), &Note());
}

// The red mark shows only where there is a note; an empty note still opens, one
// blank wide plus the margins.
TEST_F(NoteTest, EmptyLabelHasNoMarkButOpensAnEmptyNote)
{
    AddNote(2, 2, "no note", "");
    grid.RedrawAll();
    RunUntilIdle();
    auto corner = [&](int col, long row) {
        RECT r{};
        grid.GetCellRect(col, row, &r);
        return PixelIn(grid.m_grid, r.right - 3, r.top + 1);
    };
    EXPECT_EQ(corner(1, 2), kRed);
    EXPECT_NE(corner(2, 2), kRed);
    Hover(2, 2);
    ASSERT_TRUE(NoteShown());
    const CSize blank = WrappedText("");
    EXPECT_EQ(NoteRect().Size(), CSize(blank.cx + 12, blank.cy + 12));
}

// The neighbour's type receives the moves there, so the timer closes the note:
// not before its 200 ms are up, and not while the pointer stays in the cell.
TEST_F(NoteTest, HideTimerClosesTheNoteOnceThePointerLeftTheCell)
{
    Hover(1, 2);
    ASSERT_TRUE(NoteShown());
    Hover(1, 2, 60, 10);
    Advance(600);
    EXPECT_TRUE(NoteShown()) << "the pointer is still over the cell";
    Hover(2, 2);
    Advance(100);
    EXPECT_TRUE(NoteShown());
    Advance(100);
    EXPECT_FALSE(NoteShown());
    EXPECT_FALSE(Note().KillTimer(CVekNoteTypeEWnd::kTimerId)) << "the timer stopped itself";
}

// The current cell moving away closes the note at once; so does a scroll that
// reaches the note cell's type, and a scroll that does not (no note cell at an
// edge of the view, none current) closes it at the next tick, with the cell area
// repainted either way.
TEST_F(NoteTest, MovesAndScrollsCloseTheNote)
{
    grid.GotoCell(1, 2);
    RunUntilIdle();
    Hover(1, 2);
    ASSERT_TRUE(NoteShown());
    grid.GotoCell(2, 2);
    EXPECT_FALSE(NoteShown());

    RunUntilIdle();
    grid.GotoCell(1, 2);
    RunUntilIdle();
    Hover(1, 2);
    ASSERT_TRUE(NoteShown());
    grid.SetTopRow(1);
    EXPECT_FALSE(NoteShown());
    CRect update;
    EXPECT_TRUE(grid.m_grid->GetUpdateRect(&update)) << "the cell area repaints";
    RunUntilIdle();

    grid.GotoCell(3, 30);
    grid.SetTopRow(0);
    RunUntilIdle();
    for (long row = 0; row < 40; ++row) {
        if (row != 5) {
            grid.QuickSetCellType(1, row, 0);
            grid.QuickSetLabelText(1, row, "");
        }
    }
    Hover(1, 5);
    ASSERT_TRUE(NoteShown());
    grid.SetTopRow(2);
    RunUntilIdle();
    Advance(200);
    EXPECT_FALSE(NoteShown()) << "the cell moved away under the note";
}

// A note of ten thousand lines, or of megabytes without a line break, ends at
// the bottom of the work area and keeps only the start that can show there.
TEST_F(NoteTest, LongNotesAreCappedToTheWorkArea)
{
    std::string lines;
    for (int i = 0; i < 10000; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    std::string words = [] {
        std::string w;
        while (w.size() < (3u << 20))
            w += "word ";
        return w;
    }();
    Host().SetWorkArea(CRect(0, 0, 1024, 700));
    for (const std::string* label : {&lines, &words}) {
        AddNote(1, 3, "long", label->c_str());
        MoveMouseClient(grid.m_grid, CPoint(300, 300));
        Advance(200);
        Hover(1, 3);
        ASSERT_TRUE(NoteShown());
        CRect window;
        Note().GetWindowRect(&window);
        EXPECT_EQ(window.bottom, 700);
        EXPECT_EQ(NoteRect().top, 60 - 15);
        CString shown;
        Note().GetWindowText(shown);
        EXPECT_EQ(label->compare(0, static_cast<size_t>(shown.GetLength()), shown), 0) << "the note starts as the label";
        EXPECT_LT(shown.GetLength(), 100000);
    }
}

// The note window and its timer end with the type: nothing is left to fire.
TEST(NoteLifetimeTest, TypeTakesItsWindowAndTimerAlong)
{
    HeadlessScreen screen;
    CWnd* frame = screen.CreateFrame(CRect(0, 0, 400, 300));
    auto grid = std::make_unique<NoteCtrl>();
    RECT r{0, 0, 400, 300};
    ASSERT_TRUE(grid->CreateGrid(WS_CHILD | WS_VISIBLE, &r, frame, 1));
    grid->SetNumberCols(2);
    grid->SetNumberRows(2);
    grid->QuickSetText(0, 0, "x");
    grid->QuickSetLabelText(0, 0, "note");
    grid->QuickSetCellType(0, 0, grid->index);
    grid->RedrawAll();
    screen.RunUntilIdle();
    RECT cell{};
    grid->GetCellRect(0, 0, &cell);
    screen.MoveMouseClient(grid->m_grid, CPoint(cell.left + 10, cell.top + 5));
    screen.RunUntilIdle();
    const HWND note = grid->note.m_noteWnd.GetSafeHwnd();
    ASSERT_TRUE(IsWindowVisible(note));
    grid.reset();
    EXPECT_FALSE(IsWindow(note));
    EXPECT_FALSE(::KillTimer(note, CVekNoteTypeEWnd::kTimerId));
    screen.Advance(400);
}

}  // namespace
