// A drop list of 10,000 items on the headless host: each iteration presses Enter
// on the cell (the list is built from the label, filled and shown), then End (the
// selection and the view go to the last item), each step run until idle so that
// painting is included, then Esc closes the list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "RunUntilIdle.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/Input.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr int kItems = 10000;

using bench::RunUntilIdle;

void PressKey(UINT key)
{
    platform::input::Key(key, true);
    platform::input::Key(key, false);
    RunUntilIdle();
}

struct Screen {
    Screen()
    {
        platform::InstallHost(std::make_unique<platform::HeadlessHost>(1024, 768));
        platform::SetManualClock(true);
        frame.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 820, 620), nullptr, 0);
        CRect rect(0, 0, 800, 600);
        ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 1);
        ctrl.SetNumberCols(5);
        ctrl.SetNumberRows(40);
        std::string label;
        for (int i = 0; i < kItems; ++i)
            label += "Item number " + std::to_string(i) + "\n";
        ctrl.QuickSetCellType(1, 2, 1);
        ctrl.QuickSetText(1, 2, "Item number 0");
        ctrl.QuickSetLabelText(1, 2, label.c_str());
        ctrl.GotoCell(1, 2);
        ctrl.m_grid->SetFocus();
        RunUntilIdle();
    }
    ~Screen()
    {
        ctrl.DestroyWindow();
        frame.DestroyWindow();
    }
    CWnd frame;
    CVekCtrl ctrl;
};

void BM_OpenTenThousandItemsAndScrollToTheEnd(benchmark::State& state)
{
    Screen screen;
    CVekLstBox& list = screen.ctrl.m_dropListType.m_listBox;
    for (auto _ : state) {
        PressKey(VK_RETURN);
        PressKey(VK_END);
        state.PauseTiming();
        if (!::IsWindow(list.GetSafeHwnd()) || list.GetTopIndex() != kItems - 15) {
            state.SkipWithError("the list did not open or did not reach its end");
            break;
        }
        PressKey(VK_ESCAPE);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTenThousandItemsAndScrollToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
