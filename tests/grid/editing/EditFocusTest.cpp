// The editor losing the focus: a finish like a finishing key, the cancel switch
// for focus that leaves the control, the kill-focus notification, and a refused
// finish that takes the focus back.
#include <gtest/gtest.h>

#include "platform/base/VirtualKeys.h"
#include "support/EditingGrid.h"

namespace {

// Drives an open editor into losing the focus by a click, or hands it single messages, and reads
// the outcome from the stored cell text, the control's edit state and the ctrl.calls log. Edits
// open through StartEdit, and RunUntilIdle follows before any typing so that queued messages are
// handled by then.
class EditFocus : public EditingTest {};

struct FocusCase {
    const char* name;
    BOOL cancelOnKillFocus;
    bool toOtherWindow;  // else another cell of the grid
    bool stored;
};

TEST_F(EditFocus, LosingTheFocusFinishesUnlessItLeavesForAnotherWindowWithTheSwitchOn)
{
    CWnd* other = CreateFrame(CRect(700, 0, 900, 200));
    const FocusCase cases[] = {
        {"switch on, another window", TRUE, true, false},
        {"switch on, another cell", TRUE, false, true},
        {"switch off, another window", FALSE, true, true},
        {"switch off, another cell", FALSE, false, true},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.QuickSetText(1, 1, "was");
        ctrl.m_GI->m_cancelEditOnKillFocus = c.cancelOnKillFocus;
        // A finished round leaves the focus or the current cell elsewhere, for example at (2, 3),
        // so both are put back before the next start.
        ctrl.m_grid->SetFocus();
        ctrl.GotoCell(0, 0);
        RunUntilIdle();
        ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
        RunUntilIdle();
        Type("now");
        RunUntilIdle();
        // Dropping the entries of the start makes the focus loss the first thing in the log and
        // keeps this edit's own EditStart out of the zero count below.
        ctrl.calls.clear();
        if (c.toOtherWindow) {
            ClickClient(other, CPoint(20, 20));
        } else {
            CRect cell;
            ctrl.GetCellRect(2, 3, &cell);
            ClickClient(ctrl.m_grid, cell.CenterPoint());
        }
        RunUntilIdle();
        EXPECT_FALSE(ctrl.m_editInProgress);
        EXPECT_FALSE(Editor().IsWindowVisible());
        EXPECT_EQ(Stored(1, 1), c.stored ? "now" : "was");
        if (!c.toOtherWindow) {
            EXPECT_EQ(ctrl.GetCurrentCol(), 2);
            EXPECT_EQ(ctrl.GetCurrentRow(), 3);
        }
        ASSERT_FALSE(ctrl.calls.empty());
        EXPECT_EQ(ctrl.calls.front(), "KillFocus 1");
        // The closing digit is the cancel flag: 0 goes with stored text, 1 with a dropped edit.
        // The text is reported both ways, so the first case logs "EditFinish 1 1 'now' 1" while
        // the cell keeps "was".
        EXPECT_NE(std::find(ctrl.calls.begin(), ctrl.calls.end(),
                            std::string("EditFinish 1 1 'now' ") + (c.stored ? "0" : "1")),
                  ctrl.calls.end());
        // A click elsewhere never continues in another cell.
        EXPECT_EQ(std::count_if(ctrl.calls.begin(), ctrl.calls.end(),
                                [](const std::string& e) { return e.rfind("EditStart", 0) == 0; }),
                  0);
        frame->SetActiveWindow();
        RunUntilIdle();
    }
}

TEST_F(EditFocus, ARefusedFinishOnFocusLossTakesTheFocusBack)
{
    ctrl.answers["EditFinish"] = 0;
    ASSERT_EQ(ctrl.StartEdit(2, 2, 'r'), 0);
    RunUntilIdle();
    CRect cell;
    ctrl.GetCellRect(0, 0, &cell);
    ClickClient(ctrl.m_grid, cell.CenterPoint());
    RunUntilIdle();
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(ctrl.GetCurrentCol(), 2);
    EXPECT_EQ(ctrl.GetCurrentRow(), 2);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(EditorText(), "r");
    // Typing goes on in the same edit.
    Keys({VK_END});
    // End has put the caret behind "r", so this letter is appended and Tab stores "rs"; typed over
    // a selected "r" it would leave only "s".
    Type("s");
    ctrl.answers["EditFinish"] = 1;
    Keys({VK_TAB});
    EXPECT_EQ(Stored(2, 2), "rs");
}

TEST_F(EditFocus, TheEditorAsksForEveryKeyAndTakesActivationWithoutDefault)
{
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
    RunUntilIdle();
    EXPECT_EQ(Editor().SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTALLKEYS));
    EXPECT_EQ(Editor().SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(frame->m_hWnd), 0),
              static_cast<LRESULT>(MA_ACTIVATE));
    // Esc taken before translation cancels like the key itself.
    Type("gone");
    RunUntilIdle();
    MSG msg{};
    msg.hwnd = Editor().m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_ESCAPE;
    // TRUE means the message was consumed and must not be dispatched as well. The cell started
    // empty, so a stored "gone" would show below.
    EXPECT_TRUE(Editor().PreTranslateMessage(&msg));
    RunUntilIdle();
    EXPECT_FALSE(ctrl.m_editInProgress);
    EXPECT_EQ(Stored(1, 1), "");
}

}  // namespace
