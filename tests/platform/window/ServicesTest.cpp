// Class window procedures, reflection of child notifications, user messages,
// activation, the system colour broadcast, region calls and window contexts.
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/gdi/CRgn.h"
#include "platform/window/CWindowDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"
#include "support/MessageLog.h"

namespace {

// Drives small window trees on the headless platform and compares return values, message names,
// update regions and pixels with what is expected. Most tests hang children on a frame from
// CreateFrame, then send messages or change state. The fixture's log is shared by the LoggingWnd
// objects of a test, each writing under its own name, so one list shows the order across several
// windows. These objects are locals of the test body and so are gone before the log they refer to.
// Where creation messages would blur a result, the log is cleared or filtered first.
class ServicesTest : public HeadlessTest {
protected:
    MessageLog log;
};

int g_classProcCalls = 0;
// A window procedure is a plain function without an object, so its count lives in a global. It
// returns the new count, which lets the sender read from the result both that this procedure ran
// and how often.
LRESULT CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 7)
        return ++g_classProcCalls;
    if (message == WM_GETDLGCODE)
        return DLGC_WANTARROWS;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(ServicesTest, ClassWindowProceduresAreTheDefaultOfTheirObjects)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = CountingProc;
    wc.lpszClassName = "CountingClass";
    ASSERT_NE(RegisterClass(&wc), 0);
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    // Without an object: the layer makes one, and the class procedure answers.
    HWND plain = CreateWindowEx(0, "CountingClass", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, frame->m_hWnd,
                                reinterpret_cast<HMENU>(5), nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    // The count outlives a test, so it starts from zero here; the results 1 and 2 below depend on
    // that.
    g_classProcCalls = 0;
    EXPECT_EQ(SendMessage(plain, WM_USER + 7, 0, 0), 1);
    // With an object whose handler calls the default: the class procedure answers.
    struct Wrapped : CWnd {
        // The base handler passes the question on to the class procedure. Its DLGC_WANTARROWS
        // (0x01) joined with DLGC_WANTCHARS (0x80) gives 0x81, so losing either half fails the
        // check.
        UINT OnGetDlgCode() override { return CWnd::OnGetDlgCode() | DLGC_WANTCHARS; }
    } wrapped;
    ASSERT_TRUE(wrapped.Create("CountingClass", "", WS_CHILD, CRect(0, 0, 5, 5), frame, 6));
    EXPECT_EQ(wrapped.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTCHARS));
    // Both windows share one procedure and one counter, so the second window's first call returns
    // 2.
    EXPECT_EQ(wrapped.SendMessage(WM_USER + 7), 2);
    EXPECT_TRUE(DestroyWindow(plain));
    EXPECT_FALSE(IsWindow(plain));
}

// A control that answers notifications sent to its parent about itself.
class ReflectingChild : public CWnd {
public:
    int commands = 0;
    // TRUE means the child has dealt with the message and the parent's own handling is skipped;
    // FALSE hands it back. A message that needs an answer, such as the colour request, must also
    // fill in the result.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* result) override
    {
        // The high word of wParam is the notification code and the low word the control's id: id 9
        // with code 0x0400 arrives as 0x04000009.
        if (message == WM_COMMAND && HIWORD(wParam) == 0x0400) {
            ++commands;
            return TRUE;
        }
        if (message == WM_CTLCOLOREDIT) {
            *result = 1234;
            return TRUE;
        }
        return FALSE;
    }
};

class CommandParent : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    std::vector<WPARAM> commands;
    LRESULT userResult = 0;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The base class is asked first because the offer to the child happens there. What reaches
        // the list below is therefore only what no child took.
        if (CWnd::OnCommand(wParam, lParam))
            return TRUE;
        commands.push_back(wParam);
        return TRUE;
    }
    LRESULT OnUserMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return message == WM_USER + 100 ? static_cast<LRESULT>(wParam + lParam) : CWnd::OnUserMessage(message, wParam, lParam);
    }
};

TEST_F(ServicesTest, ChildNotificationsAreOfferedToTheChildFirst)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 200, 200));
    CommandParent parent(log, "parent");
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1));
    ReflectingChild child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 9));
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(9, 0x0400), reinterpret_cast<LPARAM>(child.m_hWnd));
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(1001, 0), 0);   // a menu command
    EXPECT_EQ(child.commands, 1);
    // The child's own notification is absent here because OnCommand returned before recording it.
    // The menu command has no control handle in lParam, so there was no child to ask.
    EXPECT_EQ(parent.commands, (std::vector<WPARAM>{1001}));
    EXPECT_EQ(parent.SendMessage(WM_CTLCOLOREDIT, 0, reinterpret_cast<LPARAM>(child.m_hWnd)), 1234);
    EXPECT_EQ(parent.SendMessage(WM_USER + 100, 40, 2), 42);
}

TEST_F(ServicesTest, PreTranslationWalksFromTheWindowUpToItsParents)
{
    struct Filter : CWnd {
        std::vector<UINT> seen;
        bool take = false;
        BOOL PreTranslateMessage(MSG* msg) override
        {
            seen.push_back(msg->message);
            return take;
        }
    };
    Filter top, middle, leaf;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(middle.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
    ASSERT_TRUE(leaf.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &middle, 2));
    // The walk starts at the window named in the message, so the leaf is asked first, then middle,
    // then top.
    MSG msg{leaf.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(nullptr, &msg));
    EXPECT_EQ(top.seen.size(), 1u);
    middle.take = true;
    top.seen.clear();
    // Now middle takes the message, which ends the walk with TRUE before top is asked.
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(nullptr, &msg));
    EXPECT_TRUE(top.seen.empty());
    // Since middle would still take the message, FALSE shows that the walk ends before asking the
    // stop window itself.
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(middle.m_hWnd, &msg));
    EXPECT_EQ(leaf.seen.size(), 3u);
}

TEST_F(ServicesTest, ActivationMessagesAndFocusOnShow)
{
    LoggingWnd first(log, "first"), second(log, "second");
    ASSERT_TRUE(first.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    EXPECT_EQ(CWnd::GetActiveWindow(), &first);
    EXPECT_EQ(CWnd::GetFocus(), &first);
    log.Clear();
    ASSERT_TRUE(second.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(60, 0, 110, 50), nullptr, 0));
    // The filter only selects messages; the result keeps the order in which they were sent. The
    // old window is told of its whole loss, focus included, before the new one hears anything.
    EXPECT_EQ(log.Names({WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS}),
              (std::vector<std::string>{"first:WM_NCACTIVATE", "first:WM_ACTIVATE", "first:WM_KILLFOCUS",
                                        "second:WM_NCACTIVATE", "second:WM_ACTIVATE", "second:WM_SETFOCUS"}));
    // Shown without activation, a pop-up (a hint, a calendar) leaves the focus alone.
    LoggingWnd hint(log, "hint");
    // Created without WS_VISIBLE and with an empty rectangle, so it is placed first and shown in a
    // separate step; neither step may activate it.
    ASSERT_TRUE(hint.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, nullptr, "", WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0), nullptr, 0));
    hint.SetWindowPos(nullptr, 5, 5, 40, 12, SWP_NOACTIVATE | SWP_NOZORDER);
    hint.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_EQ(CWnd::GetActiveWindow(), &second);
    EXPECT_EQ(CWnd::GetFocus(), &second);
    EXPECT_TRUE(hint.IsWindowVisible());
    EXPECT_EQ(log.Count("hint", WM_ACTIVATE), 0);
    // Clicking a window that is not active activates it.
    Click(10, 30);
    // The point (10, 30) is inside first, which spans 0 to 50, left of second, which starts at 60,
    // and below the topmost hint, which ends at y = 17.
    RunUntilIdle();
    EXPECT_EQ(CWnd::GetActiveWindow(), &first);
}

TEST_F(ServicesTest, SystemColourChangesReachEveryWindow)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 100, 100));
    LoggingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    LoggingWnd grandchild(log, "grandchild");
    ASSERT_TRUE(grandchild.Create(nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), &child, 2));
    LoggingWnd other(log, "other");
    ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0));
    const int element = COLOR_BTNFACE;
    const COLORREF value = RGB(1, 2, 3);
    ASSERT_TRUE(SetSysColors(1, &element, &value));
    // Hidden windows are told as well: neither other nor grandchild has WS_VISIBLE. The newest
    // top-level window comes first, and a parent comes before its children.
    EXPECT_EQ(log.Names({WM_SYSCOLORCHANGE}),
              (std::vector<std::string>{"other:WM_SYSCOLORCHANGE", "child:WM_SYSCOLORCHANGE",
                                        "grandchild:WM_SYSCOLORCHANGE"}));
}

TEST_F(ServicesTest, UpdateRegionsThroughRegionsAndRedrawWindow)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 200, 200));
    LoggingWnd parent(log, "parent");
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 100, 100), frame, 1));
    LoggingWnd child(log, "child");
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 30, 30), &parent, 2));
    // Painting what creation left invalid empties the update regions, so the checks below see only
    // what this test adds.
    RunUntilIdle();
    CRgn region;
    region.CreateRectRgn(0, 0, 20, 20);
    parent.InvalidateRgn(&region, FALSE);
    CRgn got;
    got.CreateRectRgn(0, 0, 0, 0);
    // The square overlaps the child from 10 to 20, yet the result is one plain rectangle: the
    // child's area is not cut out of the parent's update region.
    EXPECT_EQ(parent.GetUpdateRgn(&got), SIMPLEREGION);
    CRect box;
    got.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 20, 20));
    parent.ValidateRgn(&region);
    EXPECT_EQ(parent.GetUpdateRgn(&got), NULLREGION);
    // Clip-children keeps the child out of an ordinary invalidation, not out of one
    // that asks for all children.
    EXPECT_FALSE(child.GetUpdateRect(nullptr));
    parent.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    EXPECT_TRUE(child.GetUpdateRect(nullptr));
    log.Clear();
    // RDW_UPDATENOW paints within the call, without the message loop, and the parent paints before
    // the child that lies on it.
    parent.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW);
    EXPECT_EQ(log.Names({WM_PAINT}), (std::vector<std::string>{"parent:WM_PAINT", "child:WM_PAINT"}));
}

TEST_F(ServicesTest, WindowContextsReachTheFrame)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 200, 200));
    CWnd bordered;
    ASSERT_TRUE(bordered.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 60, 60), frame, 1));
    // Pending paints are finished first, so the fill below is the last drawing on these pixels.
    RunUntilIdle();
    {
        // The context starts at the window's outer corner, so the 50 by 50 fill covers the border
        // too. The block ends its life before the pixels are read.
        CWindowDC dc(&bordered);
        dc.FillSolidRect(CRect(0, 0, 50, 50), RGB(9, 9, 9));
    }
    // Pixels 10 and 59 lie on the one-pixel border, out of a client context's reach. The right and
    // bottom edges are exclusive, so 60 is already outside.
    EXPECT_EQ(PixelIn(frame, 10, 10), RGB(9, 9, 9));
    EXPECT_EQ(PixelIn(frame, 59, 59), RGB(9, 9, 9));
    EXPECT_NE(PixelIn(frame, 60, 60), RGB(9, 9, 9));
    // A context for no window measures but draws nothing.
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    // The handle was given back by the call before, so a second release finds nothing and returns
    // 0.
    EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
}

} // namespace
