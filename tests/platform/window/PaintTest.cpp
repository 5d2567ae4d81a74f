// The paint cycle on backing stores: coalesced invalidations, paint after the
// queue empties, no spinning, erasing, clip-children, clip-siblings, scrolling
// pixels and immediate updates.
#include <gtest/gtest.h>

#include "platform/base/SysMetrics.h"
#include "platform/gdi/CBrush.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"
#include "support/MessageLog.h"

namespace {

// Checks which windows repaint, in what order and for which area, and which pixels are left on the
// backing stores. The usual course is to create windows, run until idle so that their first paint
// is over, clear the records, make one change, run again and compare. The window classes derive
// from LoggingWnd, so one event can be checked through the log, the recorded update rectangles and
// the colours read back. Solid colours show which window owns a pixel, while stripes and position
// colours show where a scrolled pixel came from.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Fills its whole client area with one colour on every paint.
class SolidWnd : public LoggingWnd {
public:
    // The colour is read at paint time, so changing m_color alone leaves the pixels as they are.
    // Tests use this to tell a fresh paint from an old one.
    SolidWnd(MessageLog& log, std::string name, COLORREF color) : LoggingWnd(log, std::move(name)), m_color(color) {}
    COLORREF m_color;
    // The update rectangle of each paint in client coordinates, so its size also counts the
    // paints.
    std::vector<CRect> painted;
    void OnPaint() override
    {
        // Creating the paint context validates the window and clips drawing to the update area.
        // The fill below names the whole client area but changes only the invalid part.
        CPaintDC dc(this);
        painted.push_back(dc.m_ps.rcPaint);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(r, m_color);
    }
    // Reports the background as erased without drawing, so the colours in the client area come
    // from OnPaint alone.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};

class PaintTest : public HeadlessTest {
protected:
    MessageLog log;
    CWnd* frame = nullptr;
    void SetUp() override { frame = CreateFrame(CRect(0, 0, 400, 300)); }
};

TEST_F(PaintTest, SeveralInvalidationsGiveOnePaintAfterOtherMessages)
{
    SolidWnd w(log, "w", kRed);
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), frame, 1));
    RunUntilIdle();
    log.Clear();
    w.painted.clear();
    CRect a(10, 10, 20, 20), b(50, 60, 70, 80);
    w.InvalidateRect(&a, FALSE);
    w.InvalidateRect(&b, FALSE);
    w.PostMessage(WM_USER + 1);
    RunUntilIdle();
    // 0x0401 is WM_USER + 1. It was posted after both invalidations, yet it is handled before the
    // paint.
    EXPECT_EQ(log.Names({WM_PAINT, WM_USER + 1}), (std::vector<std::string>{"w:0x0401", "w:WM_PAINT"}));
    ASSERT_EQ(w.painted.size(), 1u);
    // The update area is reported as the bounding box of both rectangles: left and top 10 from a,
    // right 70 and bottom 80 from b.
    EXPECT_EQ(w.painted[0], CRect(10, 10, 70, 80));
    EXPECT_EQ(PixelIn(&w, 15, 15), kRed);
}

class LazyPainter : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    void OnPaint() override {}   // neither validates nor calls the default
};

TEST_F(PaintTest, AHandlerThatDoesNotValidateDoesNotSpin)
{
    LazyPainter w(log, "lazy");
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    RunUntilIdle();
    log.Clear();
    w.Invalidate();
    // The result is the number of messages handled. If the area stayed invalid after the handler
    // returned, WM_PAINT would be generated again and again and the count would climb.
    EXPECT_LT(RunUntilIdle(1000), 10);
    EXPECT_EQ(log.Count("lazy", WM_PAINT), 1);
    CRect r;
    EXPECT_FALSE(w.GetUpdateRect(&r));
}

TEST_F(PaintTest, EraseUsesTheClassBackgroundOnlyWhenAskedFor)
{
    // A class background may be a system colour index plus one in place of a brush handle; the
    // added one keeps index 0 apart from a null brush.
    LPCTSTR greenClass = AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_HIGHLIGHT + 1)));
    LoggingWnd w(log, "w");
    ASSERT_TRUE(w.Create(greenClass, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    RunUntilIdle();
    EXPECT_EQ(PixelIn(&w, 25, 25), GetSysColor(COLOR_HIGHLIGHT));
    {
        // Puts blue on the window outside the paint cycle. If blue is still there after a repaint,
        // the background was not erased.
        CClientDC dc(&w);
        dc.FillSolidRect(CRect(0, 0, 50, 50), kBlue);
    }
    log.Clear();
    w.Invalidate(FALSE);
    RunUntilIdle();
    EXPECT_EQ(log.Count("w", WM_ERASEBKGND), 0);
    EXPECT_EQ(PixelIn(&w, 25, 25), kBlue);
    w.Invalidate(TRUE);
    RunUntilIdle();
    EXPECT_EQ(log.Count("w", WM_ERASEBKGND), 1);
    EXPECT_EQ(PixelIn(&w, 25, 25), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(PaintTest, WithoutClipChildrenTheChildrenUnderAnInvalidAreaRepaintToo)
{
    SolidWnd parent(log, "parent", kRed);
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), frame, 1));
    SolidWnd child(log, "child", kGreen);
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(50, 50, 100, 100), &parent, 2));
    RunUntilIdle();
    log.Clear();
    parent.Invalidate(FALSE);
    RunUntilIdle();
    // The parent's fill also covers the child's area, so the child has to paint second, or (60,
    // 60) would stay red.
    EXPECT_EQ(log.Names({WM_PAINT}), (std::vector<std::string>{"parent:WM_PAINT", "child:WM_PAINT"}));
    EXPECT_EQ(PixelIn(&parent, 60, 60), kGreen);
    EXPECT_EQ(PixelIn(&parent, 10, 10), kRed);
    // An area away from the child leaves it alone.
    log.Clear();
    // The corner ends at 20 and the child starts at 50, so they do not meet.
    CRect corner(0, 0, 20, 20);
    parent.InvalidateRect(&corner, FALSE);
    RunUntilIdle();
    EXPECT_EQ(log.Names({WM_PAINT}), (std::vector<std::string>{"parent:WM_PAINT"}));
}

TEST_F(PaintTest, ClipChildrenKeepsTheParentOffItsChildren)
{
    SolidWnd parent(log, "parent", kRed);
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 200, 200), frame, 1));
    SolidWnd child(log, "child", kGreen);
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(50, 50, 100, 100), &parent, 2));
    RunUntilIdle();
    log.Clear();
    parent.Invalidate(FALSE);
    // The new colour takes effect in the paint that is still pending, which makes that paint
    // visible as blue at (10, 10).
    parent.m_color = kBlue;
    RunUntilIdle();
    EXPECT_EQ(log.Names({WM_PAINT}), (std::vector<std::string>{"parent:WM_PAINT"}));
    EXPECT_EQ(PixelIn(&parent, 60, 60), kGreen);
    EXPECT_EQ(PixelIn(&parent, 10, 10), kBlue);
    // A client context of the parent cannot draw over the child either.
    {
        // No loop runs between this fill and the checks, so the child's green can only survive
        // through clipping, not through a repaint.
        CClientDC dc(&parent);
        dc.FillSolidRect(CRect(0, 0, 200, 200), kWhite);
    }
    EXPECT_EQ(PixelIn(&parent, 60, 60), kGreen);
    EXPECT_EQ(PixelIn(&parent, 10, 10), kWhite);
}

TEST_F(PaintTest, ClipSiblingsKeepsAWindowOffTheSiblingsAboveIt)
{
    SolidWnd lower(log, "lower", kRed);
    ASSERT_TRUE(lower.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 100, 100), frame, 1));
    SolidWnd upper(log, "upper", kGreen);
    ASSERT_TRUE(upper.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(50, 50, 150, 150), frame, 2));
    RunUntilIdle();
    lower.m_color = kBlue;
    lower.Invalidate(FALSE);
    RunUntilIdle();
    // The windows overlap from 50 to 100 on both axes: (75, 75) lies in both, (25, 25) in the
    // lower one only.
    EXPECT_EQ(PixelIn(frame, 75, 75), kGreen);
    EXPECT_EQ(PixelIn(frame, 25, 25), kBlue);
    // Without the style the lower window paints over its sibling.
    lower.ModifyStyle(WS_CLIPSIBLINGS, 0);
    lower.Invalidate(FALSE);
    RunUntilIdle();
    // The pixel stays blue after the queue is empty, so the upper window was not asked to repaint
    // either.
    EXPECT_EQ(PixelIn(frame, 75, 75), kBlue);
}

// Paints vertical stripes: column x gets RGB(x, 0, 0) (x < 256).
class StripesWnd : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    std::vector<CRect> painted;
    void OnPaint() override
    {
        CPaintDC dc(this);
        painted.push_back(dc.m_ps.rcPaint);
        CRect r;
        GetClientRect(&r);
        for (int x = 0; x < r.Width(); ++x)
            dc.FillSolidRect(x, 0, 1, r.Height(), RGB(x, 0, 0));
    }
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};

TEST_F(PaintTest, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip)
{
    StripesWnd w(log, "w");
    // The window is 200 pixels wide, so the stripe colours run from 0 to 199 and each names one
    // column.
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), frame, 1));
    RunUntilIdle();
    w.painted.clear();
    // Scroll the area right of a 20-pixel locked strip 30 pixels to the left.
    CRect area(20, 0, 200, 100);
    // The area is both the scroll and the clip rectangle, so pixels neither leave it nor enter it
    // from the locked strip.
    w.ScrollWindow(-30, 0, &area, &area);
    CRect pending;
    ASSERT_TRUE(w.GetUpdateRect(&pending));
    // Moving left by 30 uncovers the last 30 columns, from 200 - 30 = 170 to 200.
    EXPECT_EQ(pending, CRect(170, 0, 200, 100));
    // Read before any paint, so this shows the moved pixels themselves: column 20 now holds what
    // was in column 20 + 30 = 50.
    EXPECT_EQ(PixelIn(&w, 20, 50), RGB(50, 0, 0));
    EXPECT_EQ(PixelIn(&w, 100, 50), RGB(130, 0, 0));
    EXPECT_EQ(PixelIn(&w, 19, 50), RGB(19, 0, 0));   // outside the area: untouched
    RunUntilIdle();
    ASSERT_EQ(w.painted.size(), 1u);
    EXPECT_EQ(w.painted[0], CRect(170, 0, 200, 100));
    // After the paint the uncovered strip shows its own column numbers again.
    EXPECT_EQ(PixelIn(&w, 180, 50), RGB(180, 0, 0));
    // Down by 10: the top strip is uncovered.
    w.ScrollWindow(0, 10, nullptr, nullptr);
    ASSERT_TRUE(w.GetUpdateRect(&pending));
    // Without rectangles the whole client area scrolls. The stripes look the same at every height,
    // so column 5 keeps its colour.
    EXPECT_EQ(pending, CRect(0, 0, 200, 10));
    EXPECT_EQ(PixelIn(&w, 5, 50), RGB(5, 0, 0));
}

// Each pixel encodes its own position, so any pixel read before it was moved, or
// overwritten before it was read, shows up as a wrong colour.
class PositionWnd : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                dc.SetPixel(x, y, RGB(x, y, 77));
    }
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};

TEST_F(PaintTest, ScrollWindowMovesOverlappingPixelsInEveryDirection)
{
    // Source and target overlap in each move, so the order of copying has to follow the sign of dx
    // and dy. A fixed order would overwrite pixels before they are read in some of these
    // directions.
    const struct {
        int dx, dy;
    } moves[] = {{7, 0}, {-7, 0}, {0, 5}, {0, -5}, {6, 4}, {-6, 4}, {6, -4}, {-6, -4}, {1, 1}};
    for (const auto& m : moves) {
        PositionWnd w(log, "w");
        // At 60 by 40 both coordinates fit in a colour channel, so no two pixels share a colour.
        ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 40), frame, 1));
        RunUntilIdle();
        CRect area(3, 2, 57, 38);
        w.ScrollWindow(m.dx, m.dy, &area, &area);
        // The pixels that must have been moved are the shifted area cut back to the area. For (7,
        // 0) that is (10, 2, 57, 38), and (10, 2) must hold the colour of (3, 2).
        CRect kept = area;
        kept.OffsetRect(m.dx, m.dy);
        kept &= area;
        // The pixels are read before the loop runs again; a repaint could otherwise hide a faulty
        // copy.
        CClientDC dc(&w);
        for (int y = kept.top; y < kept.bottom; ++y)
            for (int x = kept.left; x < kept.right; ++x)
                ASSERT_EQ(dc.GetPixel(x, y), RGB(x - m.dx, y - m.dy, 77))
                    << "move (" << m.dx << "," << m.dy << ") at " << x << "," << y;
        EXPECT_EQ(PixelIn(&w, 1, 1), RGB(1, 1, 77)) << "outside the area: untouched";
        w.DestroyWindow();
    }
}

TEST_F(PaintTest, ScrollWindowDoesNotDragInCoveredPixels)
{
    StripesWnd w(log, "w");
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 200, 100), frame, 1));
    SolidWnd cover(log, "cover", kGreen);
    ASSERT_TRUE(cover.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(100, 0, 120, 100), frame, 2));
    RunUntilIdle();
    // The cover hides columns 100 to 119, which would land on 50 to 69; column 60 would come from
    // 110.
    w.ScrollWindow(-50, 0);
    // The pixels that would have come from under the cover are invalid instead of green.
    CRect pending;
    ASSERT_TRUE(w.GetUpdateRect(&pending));
    // The bounding box has to reach from the pixels lost under the cover, at 50, to the end of the
    // strip uncovered on the right, at 200.
    EXPECT_LE(pending.left, 50);
    EXPECT_GE(pending.right, 200);
    EXPECT_NE(PixelIn(frame, 60, 50), kGreen);
    RunUntilIdle();
    // The repaint gives column 60 its own stripe, and the cover keeps its place and colour.
    EXPECT_EQ(PixelIn(frame, 60, 50), RGB(60, 0, 0));
    EXPECT_EQ(PixelIn(frame, 110, 50), kGreen);
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndValidateRectCancels)
{
    SolidWnd w(log, "w", kRed);
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    RunUntilIdle();
    log.Clear();
    w.Invalidate(FALSE);
    // Sends the paint directly, so the count rises before any loop runs. The second call finds
    // nothing invalid and sends nothing.
    w.UpdateWindow();
    EXPECT_EQ(log.Count("w", WM_PAINT), 1);
    w.UpdateWindow();
    EXPECT_EQ(log.Count("w", WM_PAINT), 1);
    w.Invalidate(FALSE);
    // Validating before the loop runs withdraws the pending paint, so the count stays at 1.
    w.ValidateRect(nullptr);
    RunUntilIdle();
    EXPECT_EQ(log.Count("w", WM_PAINT), 1);
}

TEST_F(PaintTest, HidingAChildRepaintsWhatItUncovered)
{
    SolidWnd parent(log, "parent", kRed);
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 200, 200), frame, 1));
    SolidWnd child(log, "child", kGreen);
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(50, 50, 100, 100), &parent, 2));
    RunUntilIdle();
    EXPECT_EQ(PixelIn(&parent, 60, 60), kGreen);
    parent.painted.clear();
    child.ShowWindow(SW_HIDE);
    RunUntilIdle();
    ASSERT_EQ(parent.painted.size(), 1u);
    // Clip-children had kept the parent's red off this area, so exactly the child's old rectangle
    // has to be painted, and nothing beyond it.
    EXPECT_EQ(parent.painted[0], CRect(50, 50, 100, 100));
    EXPECT_EQ(PixelIn(&parent, 60, 60), kRed);
    // Moving it back in paints both the child and what it left.
    child.ShowWindow(SW_SHOW);
    // The loop runs only after both calls. The child then spans 120 to 140, so (125, 125) is green
    // and (60, 60) belongs to the parent again.
    child.MoveWindow(120, 120, 20, 20);
    RunUntilIdle();
    EXPECT_EQ(PixelIn(&parent, 60, 60), kRed);
    EXPECT_EQ(PixelIn(&parent, 125, 125), kGreen);
}

// A window over a clip-children sibling goes away: the sibling's own children
// under it lost their pixels too and repaint, though invalidating the sibling
// alone would not reach them.
TEST_F(PaintTest, HidingAWindowRepaintsTheChildrenOfTheSiblingItCovered)
{
    SolidWnd back(log, "back", kRed);
    ASSERT_TRUE(back.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                            CRect(0, 0, 200, 200), frame, 1));
    // Fills its parent completely, so the area under the front window shows inner's blue and not
    // the red of back.
    SolidWnd inner(log, "inner", kBlue);
    ASSERT_TRUE(inner.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &back, 2));
    SolidWnd front(log, "front", kGreen);
    ASSERT_TRUE(front.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(50, 50, 150, 150), frame, 3));
    // Puts the window on top explicitly, so the test does not depend on the stacking order that
    // creation gives.
    front.BringWindowToTop();
    RunUntilIdle();
    ASSERT_EQ(PixelIn(frame, 60, 60), kGreen);
    // Hiding comes first because a hidden window can be shown again for the second round, while a
    // destroyed one cannot.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        inner.painted.clear();
        if (destroy)
            front.DestroyWindow();
        else
            front.ShowWindow(SW_HIDE);
        RunUntilIdle();
        ASSERT_EQ(inner.painted.size(), 1u);
        // One paint, limited to the rectangle the front window had covered, has to reach the
        // grandchild of the frame.
        EXPECT_EQ(inner.painted[0], CRect(50, 50, 150, 150));
        EXPECT_EQ(PixelIn(frame, 60, 60), kBlue);
        front.ShowWindow(SW_SHOW);
        RunUntilIdle();
    }
}

TEST_F(PaintTest, RedrawOffStopsPaintingUntilTurnedOn)
{
    SolidWnd w(log, "w", kRed);
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, 1));
    RunUntilIdle();
    log.Clear();
    w.SetRedraw(FALSE);
    w.Invalidate();
    RunUntilIdle();
    EXPECT_EQ(log.Count("w", WM_PAINT), 0);
    w.SetRedraw(TRUE);
    // Invalidates again once redraw is on, so the test does not rely on the earlier request having
    // been kept.
    w.Invalidate();
    RunUntilIdle();
    EXPECT_EQ(log.Count("w", WM_PAINT), 1);
}

TEST_F(PaintTest, ChildCaptionsShowTheirText)
{
    SolidWnd w(log, "w", kRed);
    ASSERT_TRUE(w.Create(nullptr, "Sheet", WS_CHILD | WS_VISIBLE | WS_CAPTION, CRect(10, 10, 210, 110), frame, 1));
    RunUntilIdle();
    CRect client;
    w.GetClientRect(&client);
    // The outer height of 100 loses a dialog frame at the top and at the bottom and one caption.
    EXPECT_EQ(client.Height(), 100 - 2 * GetSystemMetrics(SM_CXDLGFRAME) - GetSystemMetrics(SM_CYCAPTION));
    // The window's top at 10, plus its frame, plus 2 gives a row just inside the caption.
    const int y = 10 + GetSystemMetrics(SM_CXDLGFRAME) + 2;
    EXPECT_EQ(PixelIn(frame, 150, y), GetSysColor(COLOR_INACTIVECAPTION));
    w.SetFocus();
    w.SetWindowText("Other");
    RunUntilIdle();
    // With the focus in the window, the same caption pixel has to change from the inactive to the
    // active colour.
    EXPECT_EQ(PixelIn(frame, 150, y), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(PaintTest, BorderedWindowsDrawTheirFrame)
{
    SolidWnd w(log, "w", kRed);
    ASSERT_TRUE(w.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 60, 60), frame, 1));
    RunUntilIdle();
    // The border is one pixel wide: column 10 is frame and column 11 is client. Right and bottom
    // are exclusive at 60, so (59, 59) is the last frame pixel.
    EXPECT_EQ(PixelIn(frame, 10, 30), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(PixelIn(frame, 11, 30), kRed);
    EXPECT_EQ(PixelIn(frame, 59, 59), GetSysColor(COLOR_WINDOWFRAME));
    const std::string path = SaveScreenshot("paint-border");
    // Only the saving of the picture is checked, by a path that is not empty; its content is not
    // compared.
    EXPECT_FALSE(path.empty());
}

} // namespace
