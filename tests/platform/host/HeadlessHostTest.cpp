// The headless host: the composed screen, monitors and work area, the clipboard,
// scripted steps for modal loops, and screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/window/CPaintDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"

namespace {

// Paints the whole client area in one colour, so a single screen pixel tells which window is on
// top at that point.
class Filled : public CWnd {
public:
    explicit Filled(COLORREF color) : m_color(color) {}
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(r, m_color);
    }
    COLORREF m_color;
};

class HeadlessHostTest : public HeadlessTest {};

TEST_F(HeadlessHostTest, TheScreenShowsTopLevelWindowsInZOrder)
{
    // The squares overlap from 60 to 110 on both axes: (80, 80) lies in both, (20, 20) in the back
    // one alone. The front window is created second and so starts on top.
    Filled back(RGB(255, 0, 0)), front(RGB(0, 0, 255));
    ASSERT_TRUE(back.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(10, 10, 110, 110), nullptr, 0));
    ASSERT_TRUE(front.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(60, 60, 160, 160), nullptr, 0));
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(20, 20), RGB(255, 0, 0));
    EXPECT_EQ(ScreenPixel(80, 80), RGB(0, 0, 255));
    EXPECT_EQ(ScreenPixel(5, 5), GetSysColor(COLOR_DESKTOP));
    EXPECT_EQ(ScreenPixel(-1, 5), CLR_INVALID);
    // Activating the back window raises it; hiding a window uncovers the one below.
    back.SetActiveWindow();
    // No further RunUntilIdle comes before this read: the pixel has to follow the new order as
    // soon as the activation returns, and the same goes for the hide below.
    EXPECT_EQ(ScreenPixel(80, 80), RGB(255, 0, 0));
    back.ShowWindow(SW_HIDE);
    EXPECT_EQ(ScreenPixel(80, 80), RGB(0, 0, 255));
    const std::string path = SaveScreenshot("headless-zorder");
    ASSERT_FALSE(path.empty());
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

TEST_F(HeadlessHostTest, MonitorAndWorkArea)
{
    // The work area is 40 pixels shorter than the 768-pixel screen, so a mix-up of the two
    // rectangles shows up in the checks below.
    Host().SetWorkArea(CRect(0, 0, 1024, 728));
    // This point is off the 1024x768 screen, so the flag alone decides between the nearest monitor
    // and null.
    HMONITOR monitor = MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONEAREST);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONULL), nullptr);
    MONITORINFO info{};
    EXPECT_FALSE(GetMonitorInfo(monitor, &info));   // cbSize not set
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetMonitorInfo(monitor, &info));
    EXPECT_EQ(CRect(info.rcMonitor), CRect(0, 0, 1024, 768));
    EXPECT_EQ(CRect(info.rcWork), CRect(0, 0, 1024, 728));
    RECT work;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(CRect(work), CRect(0, 0, 1024, 728));
    CRect desktop;
    CWnd::GetDesktopWindow()->GetWindowRect(&desktop);
    EXPECT_EQ(desktop, CRect(0, 0, 1024, 768));
    // A maximised top-level window fills the work area.
    CWnd* frame = CreateFrame(CRect(10, 10, 100, 100), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    frame->ShowWindow(SW_MAXIMIZE);
    CRect r;
    frame->GetWindowRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 1024, 728));
    EXPECT_TRUE(frame->IsZoomed());
    // Restoring has to bring back the rectangle the window was created with, so maximising must
    // not lose it.
    frame->ShowWindow(SW_RESTORE);
    frame->GetWindowRect(&r);
    EXPECT_EQ(r, CRect(10, 10, 100, 100));
}

TEST_F(HeadlessHostTest, ClipboardKeepsText)
{
    CString text;
    // Reading fails until a text has been set; the checks after it show that the line break and
    // the text come back unchanged.
    EXPECT_FALSE(platform::GetClipboardText(text));
    EXPECT_TRUE(platform::SetClipboardText("line one\r\nzweite Zeile"));
    ASSERT_TRUE(platform::GetClipboardText(text));
    EXPECT_EQ(text, CString("line one\r\nzweite Zeile"));
}

TEST_F(HeadlessHostTest, ScriptedStepsDriveAModalLoop)
{
    // A pop-up's own loop (like the calendar's) takes the clicks the script makes.
    class Popup : public Filled {
    public:
        Popup() : Filled(RGB(0, 128, 0)) {}
        // The loop's result is the click's x in client coordinates: screen x 230 less the window's
        // left edge 200 gives 30.
        void OnLButtonUp(UINT, CPoint p) override { EndModalLoop(p.x); }
    } popup;
    ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(200, 200, 300, 300), nullptr, 0));
    // The click is queued before RunModalLoop because that call does not return until EndModalLoop
    // runs. Queued afterwards, it would never be reached.
    Script([this] { Click(230, 250); });
    EXPECT_EQ(popup.RunModalLoop(), 30);
    EXPECT_EQ(Host().PendingSteps(), 0u);
    EXPECT_GT(Host().Presents(), 0);
}

} // namespace
