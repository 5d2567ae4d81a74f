// The editor's themed look through the real visual-style module: a transparent
// colour answer, the themed cell drawn under the text, and the selection drawn on
// its own colour; with themes off the edit looks like any edit.
#include <gtest/gtest.h>

#include "grid/themes/VekThemes.h"
#include "platform/base/PlatformSettings.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/CClientDC.h"
#include "support/EditingGrid.h"

namespace {

constexpr COLORREF kThemedSelection = RGB(0, 0, 208);

class EditThemed : public EditingTest {
protected:
    void SetUp() override
    {
        platform::ReloadPlatformSettings();
        platform::SetVisualStylesEnabled(true);
        CVekThemes::ReleaseThemes();
        CVekThemes::SetThemeStyle(0);
        EditingTest::SetUp();
    }
    void TearDown() override
    {
        CVekThemes::SetUseThemes(false);
        CVekThemes::ReleaseThemes();
        platform::ReloadPlatformSettings();
    }

    // Pixels of the editor's painted image (its window's backing store).
    int CountIn(const CRect& rect, COLORREF color)
    {
        CClientDC dc(&Editor());
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                count += dc.GetPixel(x, y) == color ? 1 : 0;
        }
        return count;
    }
    LRESULT ColourAnswer()
    {
        CClientDC dc(&Editor());
        return ctrl.m_grid->SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                        reinterpret_cast<LPARAM>(Editor().m_hWnd));
    }
};

TEST_F(EditThemed, ThemedCellShowsThroughAndTheSelectionHasItsOwnColour)
{
    CVekThemes::SetUseThemes(true);
    ASSERT_TRUE(CVekThemes::ThemesActive());
    ctrl.QuickSetText(1, 1, "themed text");
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);  // everything selected
    RunUntilIdle();
    Editor().Invalidate(FALSE);
    RunUntilIdle();
    CRect client;
    Editor().GetClientRect(&client);
    EXPECT_GT(CountIn(client, kThemedSelection), 20);
    EXPECT_EQ(ColourAnswer(), reinterpret_cast<LRESULT>(Editor().m_hollowBrush.GetSafeHandle()));

    // Nothing selected: no selection colour, the themed background everywhere the
    // text is not.
    Editor().SetSel(-1, 0);
    RunUntilIdle();
    EXPECT_EQ(CountIn(client, kThemedSelection), 0);
    EXPECT_NE(PixelIn(&Editor(), client.right - 2, client.bottom - 2), RGB(255, 255, 255));
}

TEST_F(EditThemed, WithThemesOffTheEditPaintsNormally)
{
    CVekThemes::SetUseThemes(false);
    ctrl.QuickSetText(1, 1, "plain text");
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
    RunUntilIdle();
    CRect client;
    Editor().GetClientRect(&client);
    EXPECT_EQ(CountIn(client, kThemedSelection), 0);
    EXPECT_GT(CountIn(client, GetSysColor(COLOR_HIGHLIGHT)), 20);
    EXPECT_NE(ColourAnswer(), reinterpret_cast<LRESULT>(Editor().m_hollowBrush.GetSafeHandle()));
}

}  // namespace
