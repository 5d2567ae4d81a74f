// A real window under Xvfb through the SDL host: a 100,000-row sheet scrolled with
// the real pointer, by dragging the vertical thumb and by the wheel. Rows alternate
// between two background colours, so the screen shows whether the top row is odd.
#include <gtest/gtest.h>

#include "grid/control/VekCtrl.h"
#include "platform/base/SysMetrics.h"
#include "platform/window/WindowApi.h"
#include "support/RealScreen.h"

namespace {

constexpr COLORREF kEven = RGB(250, 240, 200);
constexpr COLORREF kOdd = RGB(180, 210, 250);

class StripedCtrl : public CVekCtrl {
public:
    void OnGetCell(int col, long row, CVekCell* cell) override
    {
        if (col >= 0 && row >= 0)
            cell->SetBackColor(row % 2 ? kOdd : kEven);
    }
};

// Pumps until cond holds or about two seconds passed.
template <class Cond>
bool PumpUntil(RealScreen& screen, Cond cond)
{
    for (int i = 0; i < 40 && !cond(); ++i)
        screen.Pump(50);
    return cond();
}

TEST(RealWindowScrollTest, ThumbDragAndWheelScrollAHundredThousandRows)
{
    RealScreen screen;
    if (!screen.Start())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << screen.error;
    {
        CWnd frame;
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "scroll", WS_POPUP | WS_VISIBLE, CRect(100, 100, 520, 420), nullptr, 0));
        StripedCtrl ctrl;
        CRect rect(0, 0, 420, 320);
        ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 1));
        ctrl.SetNumberCols(4);
        ctrl.SetNumberRows(100000);
        ctrl.RedrawAll();
        screen.Pump(300);
        CRect bar, grid;
        ctrl.m_vScroll->GetWindowRect(&bar);
        ctrl.m_grid->GetWindowRect(&grid);
        ASSERT_GT(bar.Width(), 0);
        const CPoint cellPixel(grid.left + 30, grid.top + 5);  // inside the top row's first cell
        COLORREF shown = 0;
        ASSERT_TRUE(PumpUntil(screen, [&] { return screen.Pixel(cellPixel.x, cellPixel.y, shown) && shown == kEven; }));

        // Drag the thumb from the top of the track past the bottom of the bar.
        const int arrow = GetSystemMetrics(SM_CYVSCROLL);
        const int x = bar.CenterPoint().x;
        screen.MovePointer(x, bar.top + arrow + 3);
        screen.Pump(100);
        screen.Button(1, true);
        screen.Pump(100);
        for (int y = bar.top + arrow + 3; y <= bar.bottom + 30; y += 25) {
            screen.MovePointer(x, y);
            screen.Pump(30);
        }
        screen.Button(1, false);
        const long maxTop = ctrl.m_GI->m_maxTopRow;
        ASSERT_TRUE(PumpUntil(screen, [&] { return ctrl.GetTopRow() == maxTop; })) << ctrl.GetTopRow();
        EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 1000);

        // One notch up scrolls three rows; the parity of the top row flips.
        screen.MovePointer(grid.CenterPoint().x, grid.CenterPoint().y);
        screen.Pump(100);
        screen.Button(4, true);
        screen.Button(4, false);
        ASSERT_TRUE(PumpUntil(screen, [&] { return ctrl.GetTopRow() == maxTop - 3; })) << ctrl.GetTopRow();
        const COLORREF expected = (maxTop - 3) % 2 ? kOdd : kEven;
        EXPECT_TRUE(PumpUntil(screen, [&] { return screen.Pixel(cellPixel.x, cellPixel.y, shown) && shown == expected; }))
            << std::hex << shown;
        ctrl.DestroyWindow();
        frame.DestroyWindow();
    }
}

}  // namespace
