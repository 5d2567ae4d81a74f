// The other painted parts on the headless host: the control's own box between the
// scroll bars, the corner button, painting hinted cells at once, and the theme
// change message.
#include <gtest/gtest.h>

#include "grid/themes/VekThemes.h"
#include "platform/base/SysColors.h"
#include "support/PaintSheet.h"

namespace {

class WindowPaint : public PaintTest {};

TEST_F(WindowPaint, BoxBetweenTheScrollBarsIsButtonFace)
{
    // Twenty columns and a hundred rows are far more than 300 × 200 pixels can show.
    Create(300, 200, 20, 100);  // both scroll bars needed
    CRect vScroll, hScroll;
    ctrl.m_vScroll->GetWindowRect(&vScroll);
    ctrl.m_hScroll->GetWindowRect(&hScroll);
    // Without both bars there is no box, and the points read below would belong to something else.
    ASSERT_GT(vScroll.Width(), 0);
    ASSERT_GT(hScroll.Height(), 0);
    ctrl.Invalidate(TRUE);
    RunUntilIdle();
    CRect client;
    ctrl.GetClientRect(&client);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(PixelIn(&ctrl, client.right - 2, client.bottom - 2), face);
    // This is the box's top left pixel, after one near its bottom right: with a 300 × 200 client
    // area and 16-pixel bars, (284, 184) after (298, 198).
    EXPECT_EQ(PixelIn(&ctrl, client.right - ctrl.GetVScrollWidth(), client.bottom - ctrl.GetHScrollHeight()), face);
}

TEST_F(WindowPaint, CornerButtonDrawsCellMinusOneMinusOneAsARaisedHeading)
{
    Create(300, 200, 3, 3);
    ctrl.m_cnrBtn->Update();
    RunUntilIdle();
    CRect corner;
    ctrl.m_cnrBtn->GetClientRect(&corner);
    // Above 2 pixels, the left edge, the middle and the right edge are three separate columns,
    // with a colour expected for each.
    ASSERT_GT(corner.Width(), 2);
    EXPECT_EQ(PixelIn(ctrl.m_cnrBtn, corner.Width() / 2, corner.Height() / 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelIn(ctrl.m_cnrBtn, 0, corner.Height() / 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelIn(ctrl.m_cnrBtn, corner.Width() - 1, corner.Height() / 2), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(WindowPaint, PaintHintedNowDrawsTheHintedCellsAndTheFocusAtOnce)
{
    Create(300, 200, 4, 4);
    ctrl.GotoCell(2, 2);
    ctrl.m_grid->m_hasFocus = 1;
    // Comes after the move to (2, 2), so that its repaint is not counted below.
    Settle();
    CRect rect;
    ctrl.GetCellRect(2, 2, &rect);
    ctrl.m_grid->m_drawHint.AddHint(2, 2);
    ctrl.m_grid->PaintHintedNow(&rect);
    // No messages run between the call and these checks, so the cell and the focus rectangle were
    // drawn inside it.
    EXPECT_EQ(DrawsOf(2, 2), 1);
    EXPECT_EQ(ctrl.recorder.draws.size(), 1u);
    ASSERT_EQ(ctrl.focusRects.size(), 1u);
    EXPECT_EQ(ctrl.focusRects[0], rect);
    RunUntilIdle();  // nothing left to paint
    EXPECT_EQ(ctrl.recorder.draws.size(), 1u);
}

TEST_F(WindowPaint, ThemeChangeReleasesTheCachedThemeData)
{
    Create(300, 200, 3, 3);
    // The lookup fills the part table, so the size of 0 below shows that the message emptied it.
    CVekThemes::LookupThemePart(ThemeCell, ThemeStateNormal);
    EXPECT_EQ(ctrl.m_grid->SendMessage(WM_THEMECHANGED), 0);
    EXPECT_EQ(CVekThemes::GetPartTableSize(), 0u);
}

}  // namespace
