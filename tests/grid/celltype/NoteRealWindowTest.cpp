// A note under a real X server (Xvfb) through the SDL host: the real pointer
// resting on a note cell opens the note as its own borderless pop-up beside the
// cell, reaching past the edge of the window that holds the grid, and moving the
// pointer away closes it again on the real clock.
#include <gtest/gtest.h>

#include "grid/celltype/VekNoteType.h"
#include "grid/control/VekCtrl.h"
#include "platform/window/WindowApi.h"
#include "support/RealScreen.h"

namespace {

class RealNoteCtrl : public CVekCtrl {
public:
    void OnSetup() override { index = AddCellType(&note); }
    CVekNoteType note;
    int index = -1;
};

template <class Cond>
bool PumpUntil(RealScreen& screen, Cond cond)
{
    for (int i = 0; i < 60 && !cond(); ++i)
        screen.Pump(50);
    return cond();
}

TEST(NoteRealWindowTest, NoteIsABorderlessPopUpBesideTheCell)
{
    RealScreen screen;
    if (!screen.Start())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << screen.error;
    {
        CWnd frame;
        const CRect frameRect(100, 100, 520, 420);
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "note", WS_POPUP | WS_VISIBLE, frameRect, nullptr, 0));
        RealNoteCtrl ctrl;
        CRect rect(0, 0, frameRect.Width(), frameRect.Height());
        ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 1));
        ctrl.SetNumberCols(3);
        ctrl.SetNumberRows(10);
        ctrl.SetColWidth(0, 180);
        ctrl.SetColWidth(1, 100);
        ctrl.QuickSetText(1, 3, "note cell");
        ctrl.QuickSetLabelText(1, 3, "A note that reaches past the edge of the grid's window.");
        ctrl.QuickSetCellType(1, 3, ctrl.index);
        ctrl.RedrawAll();
        screen.Pump(300);

        CRect cell;
        ctrl.GetCellRect(1, 3, &cell);
        ctrl.m_grid->ClientToScreen(&cell);
        screen.MovePointer(cell.left + 30, cell.top + 6);
        CVekNoteTypeEWnd& note = ctrl.note.m_noteWnd;
        ASSERT_TRUE(PumpUntil(screen, [&] { return note.GetSafeHwnd() && note.IsWindowVisible(); }));

        CRect placed;
        note.GetWindowRect(&placed);
        EXPECT_EQ(placed.left, cell.right + 5);
        EXPECT_EQ(placed.top, cell.top - 15);
        ASSERT_GT(placed.right, frameRect.right + 10) << "the note reaches past the grid's window";
        EXPECT_EQ(::GetParent(note.GetSafeHwnd()), frame.GetSafeHwnd()) << "a pop-up owned by the grid's window";
        EXPECT_FALSE(note.GetStyle() & WS_CHILD);

        // What the X server shows: the pale note beyond the frame's edge, its
        // 1-pixel border exactly at the window's corner (no frame of the window
        // system around it).
        const CPoint beyond(placed.right - 4, placed.top + placed.Height() / 2);  // right of the text
        COLORREF shown = 0, corner = 0;
        EXPECT_TRUE(PumpUntil(screen, [&] {
            return screen.Pixel(beyond.x, beyond.y, shown) && shown == CVekNoteTypeEWnd::kBackColor;
        })) << std::hex << shown;
        ASSERT_TRUE(screen.Pixel(placed.left, placed.top, corner));
        EXPECT_EQ(corner, RGB(0, 0, 0));
        ASSERT_TRUE(screen.Pixel(placed.left + 1, placed.bottom - 2, corner));
        EXPECT_EQ(corner, CVekNoteTypeEWnd::kBackColor);

        screen.MovePointer(frameRect.left + 10, frameRect.bottom - 10);
        EXPECT_TRUE(PumpUntil(screen, [&] { return !note.IsWindowVisible(); }));
        EXPECT_TRUE(PumpUntil(screen, [&] {
            return screen.Pixel(beyond.x, beyond.y, shown) && shown != CVekNoteTypeEWnd::kBackColor;
        }));
        ctrl.DestroyWindow();
        frame.DestroyWindow();
    }
}

}  // namespace
