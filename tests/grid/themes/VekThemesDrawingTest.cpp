/*
 * Checks which theme class, part, state and rectangle CVekThemes asks the theme library to draw,
 * and what it reports to its caller. Apart from the flag test, each test creates a FakeThemeScope,
 * calls the static CVekThemes functions and then reads what the fake recorded, such as draws,
 * closed or lastText. The fake's transparent callback, drawResult and textResult steer the
 * library's answers, so they are set before the call they should affect. The draws list keeps
 * growing until cleared, so loops empty it before counting the next case.
 */
#include <gtest/gtest.h>

#include "FakeThemeLibrary.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/Module.h"

namespace {

// Four different values, so that a swapped or dropped edge shows up in SameRect.
const RECT kRect{2, 3, 40, 20};
HDC const kDC = reinterpret_cast<HDC>(0x10);

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(VekThemesDrawing, GetThemeStateCombinesTheFlags)
{
    EXPECT_EQ(CVekThemes::GetThemeState(false, false), ThemeStateNormal);
    EXPECT_EQ(CVekThemes::GetThemeState(false, true), ThemeStateCurrent);
    EXPECT_EQ(CVekThemes::GetThemeState(true, false), ThemeStateSelected);
    EXPECT_EQ(CVekThemes::GetThemeState(true, true), 6);
}

TEST(VekThemesDrawing, CellStatesMapToEachStylesItemStates)
{
    FakeThemeScope scope;
    struct Case {
        bool selected, current;
        int itemState;
    };
    // Item states are not the flag values: selected and current together give 6 from
    // GetThemeState, which must reach the library as item state 5. One table serves both styles,
    // since only the class name changes with the style.
    const Case cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 3}, {true, true, 5}};
    for (int style : {0, 1}) {
        CVekThemes::SetThemeStyle(style);
        for (const Case& c : cases) {
            scope.fake.draws.clear();
            const int state = CVekThemes::GetThemeState(c.selected, c.current);
            ASSERT_TRUE(CVekThemes::DrawThemePart(nullptr, kDC, ThemeCell, state, &kRect, nullptr));
            ASSERT_EQ(scope.fake.draws.size(), 1u);
            EXPECT_EQ(scope.fake.draws[0].className, style ? u"LISTVIEW" : u"TAB");
            EXPECT_EQ(scope.fake.draws[0].partId, 1);
            EXPECT_EQ(scope.fake.draws[0].stateId, c.itemState) << "style " << style << " state " << state;
            EXPECT_TRUE(SameRect(scope.fake.draws[0].rect, kRect));
        }
    }
}

TEST(VekThemesDrawing, KeysWithoutRowsAreDrawnClassically)
{
    FakeThemeScope scope;
    for (int style : {0, 1}) {
        CVekThemes::SetThemeStyle(style);
        // False tells the caller to paint the item itself, and in neither style may a key without
        // a row reach the library.
        EXPECT_FALSE(CVekThemes::DrawThemePart(nullptr, kDC, ThemeCheckUnchecked, 6, &kRect, nullptr));
        EXPECT_FALSE(CVekThemes::DrawThemePart(nullptr, kDC, ThemePushButton, ThemeStateDisabled, &kRect, nullptr));
        EXPECT_FALSE(CVekThemes::DrawThemePartText(nullptr, kDC, ThemeTopHeading, 4, "x", 1, 0, &kRect));
    }
    EXPECT_TRUE(scope.fake.draws.empty());
    scope.fake.drawResult = E_FAIL;
    // This key has an entry, as the edge and text tests show, so the false here comes from the
    // failing library call.
    EXPECT_FALSE(CVekThemes::DrawThemePart(nullptr, kDC, ThemeCell, 1, &kRect, nullptr))
        << "a library failure is not drawn";
}

TEST(VekThemesDrawing, PartlyTransparentPartsGetTheCellBackgroundUnderneath)
{
    FakeThemeScope scope;
    scope.fake.transparent = [](const std::u16string& cls, int, int) { return cls == u"BUTTON"; };
    struct Case {
        int part, state;
        int underState; // the TAB state drawn first
        int buttonPart, buttonState;
    };
    // The underlay follows the selected and current states: a selected button puts TAB state 2
    // under BUTTON state 5, while a pressed or disabled part gets the normal cell, state 1.
    const Case cases[] = {
        {ThemePushButton, ThemeStateNormal, 1, 1, 1},
        {ThemePushButton, ThemeStateSelected, 2, 1, 5},
        {ThemePushButton, ThemeStateCurrent, 3, 1, 2},
        {ThemePushButton, ThemeStatePressed, 1, 1, 3},
        {ThemeCheckChecked, ThemeStateDisabled, 1, 3, 8},
    };
    for (const Case& c : cases) {
        scope.fake.draws.clear();
        ASSERT_TRUE(CVekThemes::DrawThemePart(nullptr, kDC, c.part, c.state, &kRect, nullptr));
        ASSERT_EQ(scope.fake.draws.size(), 2u) << std::hex << (c.part | c.state);
        EXPECT_EQ(scope.fake.draws[0].className, u"TAB");
        EXPECT_EQ(scope.fake.draws[0].stateId, c.underState) << std::hex << (c.part | c.state);
        EXPECT_EQ(scope.fake.draws[1].className, u"BUTTON");
        EXPECT_EQ(scope.fake.draws[1].partId, c.buttonPart);
        EXPECT_EQ(scope.fake.draws[1].stateId, c.buttonState);
    }

    // Now the background itself is the transparent part. Nothing can go under it, so the call has
    // to give up before it draws anything.
    scope.fake.transparent = [](const std::u16string& cls, int, int) { return cls == u"TAB"; };
    scope.fake.draws.clear();
    EXPECT_FALSE(CVekThemes::DrawThemePart(nullptr, kDC, ThemeCell, 1, &kRect, nullptr))
        << "a partly transparent cell background is left to the caller";
    EXPECT_TRUE(scope.fake.draws.empty());
}

TEST(VekThemesDrawing, ClassPartsUnderlayTheNormalCellAndCloseUnlessKeptOpen)
{
    FakeThemeScope scope;
    scope.fake.transparent = [](const std::u16string& cls, int, int) { return cls == u"TRACKBAR"; };
    static const char16_t kTrackBar[] = u"TRACKBAR";
    // Part 4 and state 2 differ from the 1 and 1 expected underneath, so passing the caller's
    // numbers on to the underlay would be noticed.
    ASSERT_TRUE(CVekThemes::DrawThemeClassPart(nullptr, kDC, kTrackBar, 4, 2, &kRect, nullptr, true));
    ASSERT_EQ(scope.fake.draws.size(), 2u);
    EXPECT_EQ(scope.fake.draws[0].className, u"TAB");
    EXPECT_EQ(scope.fake.draws[0].partId, 1) << "the cell entry's own part, not the caller's";
    EXPECT_EQ(scope.fake.draws[0].stateId, 1);
    EXPECT_EQ(scope.fake.draws[1].className, u"TRACKBAR");
    EXPECT_EQ(scope.fake.draws[1].partId, 4);
    EXPECT_EQ(scope.fake.draws[1].stateId, 2);
    EXPECT_TRUE(scope.fake.closed.empty()) << "kept open in the cache";

    static const char16_t kSpin[] = u"SPIN";
    ASSERT_TRUE(CVekThemes::DrawThemeClassPart(nullptr, kDC, kSpin, 1, 1, &kRect, nullptr, false));
    ASSERT_EQ(scope.fake.closed.size(), 1u);
    EXPECT_EQ(scope.fake.closed[0]->className, u"SPIN");
    // Emptied so the loop sees only the handles that ReleaseThemes closes; SPIN among them would
    // mean the same handle is closed twice.
    scope.fake.closed.clear();
    CVekThemes::ReleaseThemes();
    for (const FakeTheme* theme : scope.fake.closed)
        EXPECT_NE(theme->className, u"SPIN") << "an uncached handle is not in the cache";
}

TEST(VekThemesDrawing, EdgeKindFollowsTheRaisedBitAndContentIsTheRectangle)
{
    FakeThemeScope scope;
    struct Case {
        UINT borderStyle;
        UINT edge;
    };
    // Bit 0x2000 decides: 0x200F gives edge 6 and 0x400F gives 9, so neither the low four bits nor
    // 0x1000 or 0x4000 changes the result.
    const Case cases[] = {{0x2000, 6}, {0x2000 | 0x0F, 6}, {0, 9}, {0x1000, 9}, {0x4000 | 0x0F, 9}};
    for (const Case& c : cases) {
        RECT content{};
        ASSERT_TRUE(CVekThemes::DrawThemePartEdge(nullptr, kDC, ThemeCell, 1, &kRect, c.borderStyle, 15, &content));
        EXPECT_EQ(scope.fake.lastEdge, c.edge) << std::hex << c.borderStyle;
        EXPECT_EQ(scope.fake.lastEdgeFlags, 15u);
        EXPECT_TRUE(SameRect(content, kRect)) << "the library's content rectangle is replaced";
    }
    EXPECT_TRUE(CVekThemes::DrawThemePartEdge(nullptr, kDC, ThemeCell, 1, &kRect, 0, 15, nullptr));
    scope.fake.drawResult = E_FAIL;
    RECT untouched{7, 7, 7, 7};
    EXPECT_FALSE(CVekThemes::DrawThemePartEdge(nullptr, kDC, ThemeCell, 1, &kRect, 0, 15, &untouched));
    EXPECT_FALSE(SameRect(untouched, kRect)) << "no copy after a failure";
}

TEST(VekThemesDrawing, TextIsPassedAsUtf16WithItsConvertedLength)
{
    FakeThemeScope scope;
    // The literal is split because a hex escape takes in every hex digit after it, and the e would
    // be read as part of \x9F.
    const char* text = "Gr\xC3\xB6\xC3\x9F" "e!"; // 8 bytes, 6 characters
    ASSERT_TRUE(CVekThemes::DrawThemePartText(nullptr, kDC, ThemeCell, 1, text, 8, 0, &kRect));
    EXPECT_EQ(scope.fake.lastText, u"Größe!");
    EXPECT_EQ(scope.fake.lastTextCount, 6);
    // Three bytes are G, r and the first half of ö; the lone lead byte becomes one replacement
    // character, so the count is 3.
    ASSERT_TRUE(CVekThemes::DrawThemePartText(nullptr, kDC, ThemeCell, 1, text, 3, 0, &kRect));
    EXPECT_EQ(scope.fake.lastTextCount, 3) << "a count cutting a character gives a replacement, not a failure";

    scope.fake.textResult = E_FAIL;
    EXPECT_TRUE(CVekThemes::DrawThemePartText(nullptr, kDC, ThemeCell, 1, "abc", 3, 0, &kRect))
        << "refused text is still reported as drawn";
    EXPECT_TRUE(CVekThemes::DrawThemePartText(nullptr, kDC, ThemeCell, 1, nullptr, 0, 0, &kRect));
    EXPECT_TRUE(scope.fake.lastTextNull);

    RECT extent{};
    // Set back from E_FAIL first. Unlike drawing, measuring passes a refusal by the library on to
    // the caller.
    scope.fake.textResult = S_OK;
    ASSERT_TRUE(CVekThemes::GetThemePartTextExtent(nullptr, kDC, ThemeProgressBar, 1, text, 8, 0, &kRect, &extent));
    EXPECT_EQ(extent.right, 60);
    scope.fake.textResult = E_FAIL;
    EXPECT_FALSE(CVekThemes::GetThemePartTextExtent(nullptr, kDC, ThemeProgressBar, 1, "a", 1, 0, &kRect, &extent));
}

TEST(VekThemesDrawing, NothingIsDrawnOrLoadedWhenThemesAreOffOrTheLibraryIsMissing)
{
    FakeThemeScope scope;
    auto drawAll = [] {
        RECT content{};
        RECT extent{};
        // Each call runs only if those before it returned false, so a false result proves that all
        // five refused.
        return CVekThemes::DrawThemePart(nullptr, kDC, ThemeCell, 1, &kRect, nullptr) ||
               CVekThemes::DrawThemeClassPart(nullptr, kDC, u"SPIN", 1, 1, &kRect, nullptr, true) ||
               CVekThemes::DrawThemePartText(nullptr, kDC, ThemeCell, 1, "a", 1, 0, &kRect) ||
               CVekThemes::DrawThemePartEdge(nullptr, kDC, ThemeCell, 1, &kRect, 0, 15, &content) ||
               CVekThemes::GetThemePartTextExtent(nullptr, kDC, ThemeCell, 1, "a", 1, 0, &kRect, &extent);
    };
    // Switched off before the first drawing call, since the test also checks that the library was
    // not loaded and the part table not filled.
    CVekThemes::SetUseThemes(false);
    EXPECT_FALSE(drawAll());
    EXPECT_FALSE(IsModuleLoaded("uxtheme.dll")) << "the switch is read before anything else";
    EXPECT_EQ(CVekThemes::GetPartTableSize(), 0u);

    CVekThemes::SetUseThemes(true);
    ASSERT_TRUE(platform::SetModuleMissing("uxtheme.dll", true));
    EXPECT_FALSE(drawAll());
    EXPECT_TRUE(scope.fake.draws.empty());
    CVekThemes::ReleaseThemes();
    ASSERT_TRUE(platform::SetModuleMissing("uxtheme.dll", false));
}

} // namespace
