// The drop list's list on a real X server (Xvfb) through the SDL host: a real
// click on a drop list cell's button opens the list as a borderless pop-up window
// of its own, which the server shows over the grid, and a real click on an item
// stores it. (One real-window test per test program: the SDL video connection
// lives as long as the process.)
#include <gtest/gtest.h>

#include "grid/celltype/VekDropListType.h"
#include "grid/control/VekCtrl.h"
#include "platform/host/Host.h"
#include "platform/host/SdlHost.h"
#include "platform/window/WindowApi.h"
#include "support/RealScreen.h"

namespace {

constexpr COLORREF kCellColour = RGB(250, 240, 200);

class TintedCtrl : public CVekCtrl {
public:
    void OnGetCell(int col, long row, CVekCell* cell) override
    {
        if (col >= 0 && row >= 0)
            cell->SetBackColor(kCellColour);
    }
};

template <class Cond>
bool PumpUntil(RealScreen& screen, Cond cond)
{
    for (int i = 0; i < 40 && !cond(); ++i)
        screen.Pump(50);
    return cond();
}

void ClickAt(RealScreen& screen, CPoint p)
{
    screen.MovePointer(p.x, p.y);
    screen.Pump(100);
    screen.Button(1, true);
    screen.Pump(100);
    screen.Button(1, false);
    screen.Pump(100);
}

TEST(LstBoxRealWindow, TheListIsAPopUpOfItsOwnAndARealClickPicksAnItem)
{
    RealScreen screen;
    if (!screen.Start())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << screen.error;
    auto* host = dynamic_cast<platform::SdlHost*>(&platform::GetHost());
    ASSERT_NE(host, nullptr);
    {
        CWnd frame;
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "drop list", WS_POPUP | WS_VISIBLE, CRect(100, 100, 520, 420), nullptr,
                                   0));
        TintedCtrl ctrl;
        CRect rect(0, 0, 420, 320);
        ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 1));
        ctrl.SetNumberCols(4);
        ctrl.SetNumberRows(20);
        ctrl.QuickSetCellType(1, 2, 1);
        ctrl.QuickSetText(1, 2, "One");
        ctrl.QuickSetLabelText(1, 2, "One\nTwo\nThree\n");
        ctrl.RedrawAll();
        screen.Pump(300);

        RECT cell{};
        ASSERT_EQ(ctrl.GetCellRect(1, 2, &cell), 0);
        CPoint button(cell.right - 5, (cell.top + cell.bottom) / 2);
        ctrl.m_grid->ClientToScreen(&button);
        ClickAt(screen, button);
        CVekLstBox& list = ctrl.m_dropListType.m_listBox;
        ASSERT_TRUE(PumpUntil(screen, [&] { return ::IsWindow(list.GetSafeHwnd()) && list.IsWindowVisible(); }));
        EXPECT_TRUE(host->HasNativeWindow(list.GetSafeHwnd()));
        EXPECT_TRUE(host->IsBorderlessPopup(list.GetSafeHwnd()));
        EXPECT_FALSE(host->HasNativeWindow(ctrl.m_grid->GetSafeHwnd())) << "the cells are part of the frame's window";

        // The server shows the list's white items where the tinted cells were.
        RECT item{};
        ASSERT_NE(list.GetItemRect(1, &item), LB_ERR);
        CPoint second((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        list.ClientToScreen(&second);
        CRect window;
        list.GetWindowRect(&window);
        const CPoint blank(window.right - 6, window.bottom - 3);  // below the last item
        COLORREF shown = 0;
        EXPECT_TRUE(PumpUntil(screen, [&] { return screen.Pixel(blank.x, blank.y, shown) && shown == RGB(255, 255, 255); }))
            << std::hex << shown;

        ClickAt(screen, second);
        ASSERT_TRUE(PumpUntil(screen, [&] { return !::IsWindow(list.GetSafeHwnd()); }));
        EXPECT_STREQ(ctrl.QuickGetText(1, 2), "Two");
        EXPECT_EQ(::GetFocus(), ctrl.m_grid->GetSafeHwnd());
        EXPECT_TRUE(PumpUntil(screen, [&] { return screen.Pixel(blank.x, blank.y, shown) && shown == kCellColour; }))
            << "the cells show again where the list was: " << std::hex << shown;
        ctrl.DestroyWindow();
        frame.DestroyWindow();
    }
}

}  // namespace
