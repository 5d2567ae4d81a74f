// The test kit's screen: client-coordinate input reaches the window a user would
// hit, at the point the test named; typing that runs the loop lets a key move the
// focus; modal boxes take scripted answers; screenshots go where they are told.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/MessageBox.h"
#include "platform/window/MessageApi.h"
#include "support/HeadlessFixture.h"
#include "support/MessageLog.h"
#include "support/ScratchDir.h"

namespace {

using platform::input::Button;

// Sets a logging child window at 30,40 inside a frame at 100,50. The two offsets add up, so the
// child's point 7,8 is the screen point 137,98. The log is cleared at the end of the setup so that
// messages from creating the windows do not count.
class KitScreen : public HeadlessTest {
protected:
    void SetUp() override
    {
        frame = CreateFrame(CRect(100, 50, 500, 350));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(child.CreateEx(0, WhiteWindowClass(), "child", WS_CHILD | WS_VISIBLE, CRect(30, 40, 230, 190),
                                   frame, 7));
        RunUntilIdle();
        log.Clear();
    }

    // "MESSAGE x,y" for the child's mouse messages (client points; the wheel's
    // point is a screen point, as the platform sends it).
    std::vector<std::string> MouseMessages() const
    {
        std::vector<std::string> out;
        for (const LoggedMessage& m : log.Entries()) {
            // Plain moves are left out, so the expected lists hold just buttons and the wheel; the
            // drag test looks at moves itself.
            if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST || m.message == WM_MOUSEMOVE)
                continue;
            // Each coordinate is a signed 16-bit half of lParam; without the cast, -1 would read
            // as 65535.
            const int x = static_cast<short>(LOWORD(m.lParam));
            const int y = static_cast<short>(HIWORD(m.lParam));
            std::string entry = MessageName(m.message) + " " + std::to_string(x) + "," + std::to_string(y);
            // The wheel's distance is the signed high word of wParam; -240 is two notches of 120
            // towards the user.
            if (m.message == WM_MOUSEWHEEL)
                entry += " " + std::to_string(static_cast<short>(HIWORD(m.wParam)));
            out.push_back(entry);
        }
        return out;
    }

    CWnd* frame = nullptr;
    // Must stay declared before child, which is constructed with it.
    MessageLog log;
    LoggingWnd child{log, "child"};
};

TEST_F(KitScreen, ClientInputReachesTheWindowAtThePointNamed)
{
    using Steps = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void()> act;
        Steps expected;
    };
    const Case cases[] = {
        {"press and release", [&] { PressClient(&child, CPoint(5, 6)); ReleaseClient(&child, CPoint(9, 8)); },
         {"WM_LBUTTONDOWN 5,6", "WM_LBUTTONUP 9,8"}},
        {"right click", [&] { RightClickClient(&child, CPoint(12, 3)); }, {"WM_RBUTTONDOWN 12,3", "WM_RBUTTONUP 12,3"}},
        {"middle click", [&] { ClickClient(&child, CPoint(1, 2), Button::Middle); },
         {MessageName(WM_MBUTTONDOWN) + " 1,2", MessageName(WM_MBUTTONUP) + " 1,2"}},
        {"double click", [&] { DoubleClickClient(&child, CPoint(4, 4)); },
         {"WM_LBUTTONDOWN 4,4", "WM_LBUTTONUP 4,4", "WM_LBUTTONDBLCLK 4,4", "WM_LBUTTONUP 4,4"}},
        {"wheel (to the focus)",
         [&] {
             // The wheel message goes to the focused window, so the child needs the focus before
             // the wheel turns.
             child.SetFocus();
             WheelClient(&child, CPoint(7, 8), -240);
         },
         {"WM_MOUSEWHEEL 137,98 -240"}},
        {"right-button drag", [&] { DragClient(&child, CPoint(2, 2), CPoint(60, 30), 3, Button::Right); },
         {"WM_RBUTTONDOWN 2,2", "WM_RBUTTONUP 60,30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        Advance(1000); // no double click with the case before
        c.act();
        RunUntilIdle();
        EXPECT_EQ(MouseMessages(), c.expected);
    }
    EXPECT_EQ(ScreenPoint(&child, CPoint(7, 8)), CPoint(137, 98));
}

TEST_F(KitScreen, ADragMovesThePointerInStepsWithTheButtonHeld)
{
    // Four equal steps over 40,20 advance 10,5 each, and the last one lands on the end point.
    DragClient(&child, CPoint(0, 0), CPoint(40, 20), 4);
    std::vector<std::string> moves;
    // Testing MK_LBUTTON skips moves made while the button is up, such as one that brings the
    // pointer to the start.
    for (const LoggedMessage& m : log.Entries())
        if (m.message == WM_MOUSEMOVE && (m.wParam & MK_LBUTTON))
            moves.push_back(std::to_string(static_cast<short>(LOWORD(m.lParam))) + "," +
                            std::to_string(static_cast<short>(HIWORD(m.lParam))));
    EXPECT_EQ(moves, (std::vector<std::string>{"10,5", "20,10", "30,15", "40,20"}));
}

// Keeps what it is typed; its first character sends the focus on to next.
class FocusPasser : public CWnd {
public:
    void OnChar(UINT ch, UINT, UINT) override
    {
        typed += static_cast<char>(ch);
        // The character is stored before the size is tested, so exactly the first one passes the
        // focus on; clearing typed arms this again.
        if (next && typed.size() == 1)
            next->SetFocus();
    }
    void OnKeyDown(UINT key, UINT, UINT) override
    {
        // The modifier has to be read while C is being handled, since the chord releases it
        // afterwards. A negative state means the key is down.
        if (key == 'C')
            controlHeld = GetKeyState(VK_CONTROL) < 0;
    }
    std::string typed;
    CWnd* next = nullptr;
    bool controlHeld = false;
};

TEST_F(KitScreen, TypingThatRunsTheLoopFollowsTheFocusAndChordsHoldTheirModifier)
{
    FocusPasser first, second;
    ASSERT_TRUE(first.CreateEx(0, WhiteWindowClass(), "a", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    ASSERT_TRUE(second.CreateEx(0, WhiteWindowClass(), "b", WS_CHILD | WS_VISIBLE, CRect(10, 0, 20, 10), frame, 2));
    first.next = &second;

    first.SetFocus();
    // Type only queues the keys. All three are already addressed to first when its handling of "a"
    // moves the focus.
    Type("abc");
    RunUntilIdle();
    EXPECT_EQ(first.typed, "abc") << "every key was queued for the window focused before";
    EXPECT_EQ(second.typed, "");

    first.typed.clear();
    first.SetFocus();
    // Here the loop runs between keys, so "x" moves the focus before "y" is sent.
    TypeAndRun("xy z");
    EXPECT_EQ(first.typed, "x");
    EXPECT_EQ(second.typed, "y z") << "the keys after the first went where it sent the focus";

    // With no next window the focus stays on first, which must be the one to see the chord.
    first.next = nullptr;
    first.SetFocus();
    PressChord(VK_CONTROL, 'C');
    RunUntilIdle();
    EXPECT_TRUE(first.controlHeld);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0) << "released afterwards";
}

TEST_F(KitScreen, MessageBoxesTakeTheScriptedAnswer)
{
    struct Case {
        const char* what;
        UINT type;
        std::function<void()> answer;
        int expected;
    };
    // Each answer is scripted before its box opens, because MessageBox does not return until the
    // box ends. MB_DEFBUTTON2 makes No the default of a Yes/No box, which is why Enter gives IDNO
    // there.
    const Case cases[] = {
        {"the No button", MB_YESNO, [&] { AnswerWithButton(IDNO); }, IDNO},
        {"the Retry button", MB_RETRYCANCEL, [&] { AnswerWithButton(IDRETRY); }, IDRETRY},
        {"Enter takes the default", MB_YESNO | MB_DEFBUTTON2, [&] { AnswerWithKey(VK_RETURN); }, IDNO},
        {"Esc cancels", MB_OKCANCEL, [&] { AnswerWithKey(VK_ESCAPE); }, IDCANCEL},
        // Unanswered, the box ends as a quit would end it.
        {"a button the box lacks leaves it unanswered", MB_OKCANCEL, [&] { AnswerWithButton(IDYES); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.answer();
        EXPECT_EQ(::MessageBox(frame->GetSafeHwnd(), "Go on?", "Kit", c.type), c.expected);
        // The step is used up even when the box lacks the button, so it cannot leak into the next
        // case.
        EXPECT_EQ(PendingSteps(), 0u);
    }
    // No box is opened for this answer, so it stays pending until ClearScript drops it.
    AnswerWithKey(VK_RETURN);
    EXPECT_EQ(PendingSteps(), 1u);
    ClearScript();
    EXPECT_EQ(PendingSteps(), 0u);
}

TEST_F(KitScreen, ScreenshotsGoToTheChosenFolderOrTheEnvironmentsOne)
{
    ScratchDir scratch;
    // The output directory is static and outlives this test, so it is put back at the end for the
    // tests that follow.
    const std::string saved = HeadlessScreen::OutputDirectory();
    HeadlessScreen::SetOutputDirectory(scratch.File("chosen"));
    // The name may contain a folder; neither "chosen" nor "deep" is created by the test.
    const std::string path = SaveScreenshot("deep/shot");
    EXPECT_EQ(path, scratch.File("chosen") + "/deep/shot.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));

    // Clearing the chosen folder lets the environment variable decide, and with that unset too the
    // directory is "test-output".
    HeadlessScreen::SetOutputDirectory("");
    setenv("ZORVEL_TEST_OUTPUT", scratch.File("from-env").c_str(), 1);
    EXPECT_EQ(SaveScreenshot("shot"), scratch.File("from-env") + "/shot.png");
    unsetenv("ZORVEL_TEST_OUTPUT");
    EXPECT_EQ(HeadlessScreen::OutputDirectory(), "test-output");
    HeadlessScreen::SetOutputDirectory(saved);

    EXPECT_EQ(PixelIn(&child, 3, 3), RGB(255, 255, 255));
    // The frame starts at 100,50, so the screen point 10,10 is not covered by it.
    EXPECT_EQ(ScreenPixel(10, 10), GetSysColor(COLOR_DESKTOP)) << "outside the frame lies the desktop";
}

} // namespace
