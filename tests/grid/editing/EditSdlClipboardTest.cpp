// The editor's clipboard through the real SDL host on a private Xvfb: text copied
// in one cell's editor is on the X clipboard and pastes into another cell's
// editor unchanged, and into a cell with a mask typed through the mask. Skipped
// only when the real screen cannot be started.
#include <gtest/gtest.h>

#include "grid/control/VekCtrl.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"
#include "support/RealScreen.h"

namespace {

// A grid of 3 × 3 cells on a window of its own.
bool CreateGridIn(CWnd* frame, CVekCtrl* ctrl)
{
    if (!frame->CreateEx(0, WhiteWindowClass(), "editing", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                         CRect(50, 50, 550, 400), nullptr, 0))
        return false;
    CRect rect(10, 10, 410, 310);
    if (!ctrl->CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 77))
        return false;
    ctrl->SetNumberCols(3, TRUE);
    ctrl->SetNumberRows(3, TRUE);
    return true;
}

TEST(EditSdlClipboard, CopyInOneCellPastesIntoAnother)
{
    RealScreen screen;
    if (!screen.Start())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << screen.error;
    CWnd frame;
    CVekCtrl ctrl;
    ASSERT_TRUE(CreateGridIn(&frame, &ctrl));
    const std::string text = "Zürich – 東京, line";
    ctrl.QuickSetText(0, 0, text.c_str());
    screen.Pump(100);

    ASSERT_EQ(ctrl.StartEdit(0, 0, 0), 0);
    ctrl.m_editCtrl.SetSel(0, -1);
    ctrl.m_editCtrl.Copy();
    CString clip;
    EXPECT_TRUE(platform::GetClipboardText(clip));
    EXPECT_EQ(clip.str(), text);
    ctrl.StopEditing();

    ASSERT_EQ(ctrl.StartEdit(2, 1, 0), 0);
    ctrl.m_editCtrl.Paste();
    screen.Pump(50);
    ctrl.SetFocus();  // leaving the editor finishes the edit
    screen.Pump(50);
    EXPECT_FALSE(ctrl.m_editInProgress);
    const char* stored = ctrl.QuickGetText(2, 1);
    EXPECT_EQ(std::string(stored ? stored : ""), text);
}

// The masked editor types the X clipboard's text through its mask: the digits
// land between the literals it types itself, the rest is dropped.
TEST(EditSdlClipboard, APasteIntoAMaskedCellFollowsTheMask)
{
    RealScreen screen;
    if (!screen.Start())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << screen.error;
    CWnd frame;
    CVekCtrl ctrl;
    ASSERT_TRUE(CreateGridIn(&frame, &ctrl));
    CVekCell masked;
    masked.SetText("");
    masked.SetMask("(000) 000-0000");
    ctrl.SetCell(1, 2, &masked);
    screen.Pump(100);

    ASSERT_TRUE(platform::SetClipboardText(CString("555.123.4567 ext")));
    ASSERT_EQ(ctrl.StartEdit(1, 2, 0), 0);
    ASSERT_EQ(ctrl.m_editCtrlActive, &ctrl.m_maskedEditCtrl);
    ctrl.m_maskedEditCtrl.Paste();
    screen.Pump(50);
    ctrl.SetFocus();  // leaving the editor finishes the edit
    screen.Pump(50);
    EXPECT_FALSE(ctrl.m_editInProgress);
    const char* stored = ctrl.QuickGetText(1, 2);
    EXPECT_EQ(std::string(stored ? stored : ""), "(555) 123-4567");
}

}  // namespace
