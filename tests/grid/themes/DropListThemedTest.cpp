// Drop list cells through a scripted visual-style library: which parts are drawn
// where in both styles, and the classic drawing when the cell's part cannot be.
#include <gtest/gtest.h>

#include <string>

#include "FakeThemeLibrary.h"
#include "grid/celltype/VekDropListType.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/SysColors.h"
#include "support/ThemeCanvas.h"

namespace {

constexpr COLORREF kPaper = RGB(250, 250, 250);

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The cell's background is one piece across the cell (drawn under the button and,
// clipped, under the text), and the button part sits at the cell's right edge.
TEST(DropListThemed, CellBackgroundAcrossTheCellAndTheButtonAtItsRight)
{
    FakeThemeScope scope;
    CVekDropListType type;
    ThemeCanvas canvas(140, 40, kPaper);
    CVekCell cell;
    cell.SetText("One");
    const RECT rect{10, 5, 110, 25};
    const RECT button{110 - type.m_btnWidth, 5, 110, 25};
    struct Case {
        int style;
        bool current;
        const char16_t* cellClass;
        int cellState;
        const char16_t* buttonClass;
        int buttonPart, buttonState;
    };
    const Case cases[] = {
        {0, false, u"TAB", 1, u"COMBOBOX", 1, 0},
        {0, true, u"TAB", 3, u"COMBOBOX", 1, 0},
        {1, false, u"LISTVIEW", 1, u"EXPLORERBAR", 4, 1},
        {1, true, u"LISTVIEW", 3, u"EXPLORERBAR", 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " current " << c.current);
        CVekThemes::SetThemeStyle(c.style);
        scope.fake.draws.clear();
        RECT r = rect;
        type.OnDraw(&canvas.dc(), &r, 1, 2, &cell, 0, c.current ? 1 : 0);
        ASSERT_EQ(scope.fake.draws.size(), 3u);
        const FakeDraw& under = scope.fake.draws[0];
        const FakeDraw& face = scope.fake.draws[1];
        const FakeDraw& text = scope.fake.draws[2];
        EXPECT_EQ(under.className, c.cellClass);
        EXPECT_EQ(under.stateId, c.cellState);
        EXPECT_TRUE(SameRect(under.rect, rect));
        EXPECT_EQ(face.className, c.buttonClass);
        EXPECT_EQ(face.partId, c.buttonPart);
        EXPECT_EQ(face.stateId, c.buttonState);
        EXPECT_TRUE(SameRect(face.rect, button));
        EXPECT_EQ(text.className, c.cellClass);
        EXPECT_TRUE(SameRect(text.rect, rect));
    }
}

TEST(DropListThemed, ACellPartThatCannotBeDrawnFallsBackToTheClassicButton)
{
    FakeThemeScope scope;
    scope.fake.transparent = [](const std::u16string& cls, int, int) { return cls == u"TAB"; };
    CVekDropListType type;
    ThemeCanvas canvas(140, 40, kPaper);
    CVekCell cell;
    cell.SetText("One");
    RECT r{10, 5, 110, 25};
    type.OnDraw(&canvas.dc(), &r, 1, 2, &cell, 0, 0);
    for (const FakeDraw& d : scope.fake.draws)
        EXPECT_NE(d.className, u"COMBOBOX");
    EXPECT_EQ(canvas.Pixel(110 - type.m_btnWidth + 3, 8), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
