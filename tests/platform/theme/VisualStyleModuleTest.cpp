/*
 * Checks the theme module through the entry points a caller looks up by name: opening class lists,
 * drawing parts, text and edges, measuring, and refusing bad input. The fixture turns visual
 * styles on, loads the module and resolves the functions before each test, then releases the
 * module and reloads the platform settings. Tests open a class, draw on a canvas filled with one
 * known colour and count the pixels that differ from it. Comparing the count in a rectangle with
 * the count on the whole canvas shows drawing that spilled over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/CFont.h"
#include "support/ThemeCanvas.h"
#include "platform/base/Module.h"
#include "platform/base/PlatformSettings.h"
#include "platform/theme/ThemeApi.h"

namespace {

// A pixel that still has this colour counts as not drawn, so no theme part may use this exact
// magenta.
constexpr COLORREF kSentinel = RGB(255, 0, 255);

// The real module, loaded the way the grid loads it, with every entry point.
class VisualStyleModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests start with styles on whatever the user's setting is; the one that turns them off
        // does so itself.
        platform::SetVisualStylesEnabled(true);
        m_module = LoadLibraryA("uxtheme.dll");
        ASSERT_NE(m_module, nullptr) << "the module is found in the build tree";
        open = Proc<OpenThemeDataProc>("OpenThemeData");
        close = Proc<CloseThemeDataProc>("CloseThemeData");
        background = Proc<DrawThemeBackgroundProc>("DrawThemeBackground");
        edge = Proc<DrawThemeEdgeProc>("DrawThemeEdge");
        text = Proc<DrawThemeTextProc>("DrawThemeText");
        transparent = Proc<IsThemeBackgroundPartiallyTransparentProc>("IsThemeBackgroundPartiallyTransparent");
        extent = Proc<GetThemeTextExtentProc>("GetThemeTextExtent");
        appThemed = Proc<IsAppThemedProc>("IsAppThemed");
        themeActive = Proc<IsThemeActiveProc>("IsThemeActive");
    }
    // Gives back the reference taken in SetUp and reloads the settings, so a switch made by one
    // test does not carry over to the next.
    void TearDown() override
    {
        FreeLibrary(m_module);
        platform::ReloadPlatformSettings();
    }
    // Reports a missing export by name and returns null. It uses EXPECT because the fatal ASSERT
    // macros work only in functions that return void.
    template <typename P>
    P Proc(const char* name)
    {
        P proc = platform::FromFarProc<P>(GetProcAddress(m_module, name));
        EXPECT_NE(proc, nullptr) << name;
        return proc;
    }

    HMODULE m_module = nullptr;
    // These pointers lead into the module and may be called only while m_module is held.
    OpenThemeDataProc open = nullptr;
    CloseThemeDataProc close = nullptr;
    DrawThemeBackgroundProc background = nullptr;
    DrawThemeEdgeProc edge = nullptr;
    DrawThemeTextProc text = nullptr;
    IsThemeBackgroundPartiallyTransparentProc transparent = nullptr;
    GetThemeTextExtentProc extent = nullptr;
    IsAppThemedProc appThemed = nullptr;
    IsThemeActiveProc themeActive = nullptr;
};

// One row of the part table. States 0 to lastState must draw, and lastState + 1 must be refused.
struct PartRange {
    const char16_t* className;
    int part;
    int lastState;
    // The answer expected from the transparency query, and also whether drawing must leave some of
    // the rectangle untouched.
    bool transparent;
};

// Every class and part the grid's two styles and its direct class calls name.
const PartRange kParts[] = {
    {u"TAB", 1, 5, false},        {u"LISTVIEW", 1, 6, false},   {u"TASKBAR", 3, 1, false},
    {u"TASKBAR", 4, 1, false},    {u"TASKBAR", 7, 1, false},    {u"TASKBAR", 8, 1, false},
    {u"EXPLORERBAR", 1, 1, false}, {u"EXPLORERBAR", 4, 3, true}, {u"EXPLORERBAR", 5, 1, false},
    {u"EXPLORERBAR", 9, 1, false}, {u"EXPLORERBAR", 12, 1, false}, {u"WINDOW", 11, 1, false},
    {u"COMBOBOX", 1, 4, false},   {u"BUTTON", 1, 5, true},      {u"BUTTON", 2, 8, true},
    {u"BUTTON", 3, 12, true},     {u"SPIN", 1, 4, false},       {u"SPIN", 2, 4, false},
    {u"SCROLLBAR", 1, 16, false}, {u"PROGRESS", 1, 1, false},   {u"PROGRESS", 3, 1, false},
    {u"TRACKBAR", 3, 5, true},    {u"TRACKBAR", 4, 5, true},
};

// Narrows each UTF-16 unit to a char for failure messages, which suits the plain ASCII class names
// used here.
std::string Name(const char16_t* text)
{
    return std::string(text, text + std::char_traits<char16_t>::length(text));
}

TEST_F(VisualStyleModule, LoadsOnceAndFollowsTheUsersSetting)
{
    // The name differs in case and still leads to the same handle. The FreeLibrary below drops
    // just this extra count, so the fixture's function pointers stay valid.
    HMODULE again = LoadLibraryA("UxTheme.dll");
    EXPECT_EQ(again, m_module) << "an already loaded module is only counted";
    FreeLibrary(again);
    EXPECT_TRUE(appThemed());
    EXPECT_TRUE(themeActive());
    // Opened before the styles are turned off, to show that a handle from before the switch can
    // still be closed.
    HTHEME theme = open(nullptr, u"BUTTON");
    EXPECT_NE(theme, nullptr);

    platform::SetVisualStylesEnabled(false);
    EXPECT_FALSE(themeActive()) << "the classic look";
    EXPECT_FALSE(appThemed());
    EXPECT_EQ(open(nullptr, u"BUTTON"), nullptr) << "no new handles without visual styles";
    EXPECT_EQ(close(theme), S_OK) << "open handles still close";
}

// Goes from class lists to bad arguments to closed handles, checking the specific error code of
// each refusal.
TEST_F(VisualStyleModule, ClassListsHandlesAndBadArguments)
{
    struct Case {
        const char16_t* list;
        bool opens;
    };
    // A list is split at semicolons and the first known class is used. Case, blanks around a name
    // and empty entries do not matter, but a name must match in full: BUTTONX is not BUTTON.
    const Case cases[] = {{u"BUTTON", true},   {u"button", true}, {u"NOSUCH; Spin", true}, {u"NOSUCH", false},
                          {u"", false},        {u"BUTTONX", false}, {u";;TAB;", true}};
    for (const Case& c : cases) {
        HTHEME theme = open(nullptr, c.list);
        EXPECT_EQ(theme != nullptr, c.opens) << Name(c.list);
        if (theme) {
            EXPECT_EQ(close(theme), S_OK);
        }
    }
    EXPECT_EQ(open(nullptr, nullptr), nullptr);

    ThemeCanvas canvas(20, 20, kSentinel);
    ASSERT_TRUE(canvas.ok());
    const RECT rect{0, 0, 20, 20};
    HTHEME theme = open(nullptr, u"BUTTON");
    // Handle, device context and rectangle are good here, so the part or the state alone causes
    // the refusal. Part 1 has states up to 5, which makes 6 the first bad one.
    EXPECT_EQ(background(theme, canvas.hdc(), 4, 1, &rect, nullptr), E_PROP_ID_UNSUPPORTED) << "no part 4";
    EXPECT_EQ(background(theme, canvas.hdc(), 1, 6, &rect, nullptr), E_PROP_ID_UNSUPPORTED) << "no state 6";
    EXPECT_EQ(background(theme, canvas.hdc(), 1, -1, &rect, nullptr), E_PROP_ID_UNSUPPORTED);
    EXPECT_EQ(background(theme, canvas.hdc(), 1, 1, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(background(theme, nullptr, 1, 1, &rect, nullptr), E_INVALIDARG);
    // A made-up value that was never handed out as a device context must be recognised, not used.
    EXPECT_EQ(background(theme, reinterpret_cast<HDC>(static_cast<uintptr_t>(0x5000)), 1, 1, &rect, nullptr), E_INVALIDARG)
        << "not a device context";
    EXPECT_EQ(text(theme, canvas.hdc(), 1, 1, nullptr, 1, 0, 0, &rect), E_INVALIDARG);
    // Half of a surrogate pair is not valid UTF-16, so the text is refused as a whole.
    EXPECT_EQ(text(theme, canvas.hdc(), 1, 1, u"\xD800", 1, 0, 0, &rect), E_INVALIDARG) << "a lone surrogate";
    // Covers all the refused calls so far: a refusal has to come before the first pixel is
    // written.
    EXPECT_EQ(canvas.CountNot(rect, kSentinel), 0) << "nothing was drawn by refused calls";
    EXPECT_EQ(close(theme), S_OK);

    EXPECT_EQ(close(theme), E_HANDLE) << "closed twice";
    EXPECT_EQ(close(nullptr), E_HANDLE);
    // The closed handle must be recognised before anything behind it is used. The transparency
    // query returns a BOOL and has no error code, so it answers FALSE.
    EXPECT_EQ(background(theme, canvas.hdc(), 1, 1, &rect, nullptr), E_HANDLE) << "a closed handle is refused";
    EXPECT_FALSE(transparent(theme, 1, 1));
    RECT out{};
    EXPECT_EQ(extent(theme, canvas.hdc(), 1, 1, u"a", 1, 0, nullptr, &out), E_HANDLE);
    EXPECT_EQ(edge(theme, canvas.hdc(), 1, 1, &rect, 9, 15, &out), E_HANDLE);
}

// Every state of every part draws inside its rectangle only; opaque parts cover it,
// partly transparent ones leave some of it as it was.
TEST_F(VisualStyleModule, EveryPartAndStateDrawsWithItsTransparency)
{
    ThemeCanvas canvas(60, 40, kSentinel);
    ASSERT_TRUE(canvas.ok());
    // The rectangle is 40 by 20 with a margin of 10 on each side, so drawing that spills over
    // lands on the canvas and is counted.
    const RECT rect{10, 10, 50, 30};
    for (const PartRange& range : kParts) {
        HTHEME theme = open(nullptr, range.className);
        ASSERT_NE(theme, nullptr) << Name(range.className);
        // State 0 is included although the tables count states from 1; it must draw like the
        // others.
        for (int state = 0; state <= range.lastState; ++state) {
            const std::string what = Name(range.className) + " " + std::to_string(range.part) + " " +
                                     std::to_string(state);
            // Each state starts from a fresh canvas, so the counts belong to this one call.
            canvas.Fill({0, 0, 60, 40}, kSentinel);
            EXPECT_EQ(transparent(theme, range.part, state), range.transparent ? TRUE : FALSE) << what;
            ASSERT_EQ(background(theme, canvas.hdc(), range.part, state, &rect, nullptr), S_OK) << what;
            const int inside = canvas.CountNot(rect, kSentinel);
            const int all = canvas.CountNot({0, 0, 60, 40}, kSentinel);
            // Equal counts for the rectangle and the whole canvas mean that no changed pixel lies
            // outside.
            EXPECT_EQ(all, inside) << what << ": drawn outside its rectangle";
            if (range.transparent) {
                EXPECT_GT(inside, 0) << what;
                EXPECT_LT(inside, 40 * 20) << what << ": covers all of a partly transparent rectangle";
            } else {
                // An opaque part has to change all 800 pixels, since the query just told the
                // caller that it need not paint behind it.
                EXPECT_EQ(inside, 40 * 20) << what << ": leaves holes in an opaque part";
            }
        }
        // One past the last state must be refused, which pins the table's upper limit from both
        // sides.
        EXPECT_EQ(background(theme, canvas.hdc(), range.part, range.lastState + 1, &rect, nullptr),
                  E_PROP_ID_UNSUPPORTED)
            << Name(range.className);
        close(theme);
    }
}

TEST_F(VisualStyleModule, StatesLookDifferentAndClipIsHonoured)
{
    ThemeCanvas canvas(100, 20, kSentinel);
    ASSERT_TRUE(canvas.ok());
    HTHEME theme = open(nullptr, u"BUTTON");
    const RECT unchecked{0, 0, 20, 20};
    const RECT checked{20, 0, 40, 20};
    const RECT mixed{40, 0, 60, 20};
    // Three states of the same part are drawn side by side in equal squares, so they can be
    // compared pixel by pixel.
    background(theme, canvas.hdc(), 3, 1, &unchecked, nullptr);
    background(theme, canvas.hdc(), 3, 5, &checked, nullptr);
    background(theme, canvas.hdc(), 3, 9, &mixed, nullptr);
    // All three pairs are compared, since two states could look alike while both differ from the
    // third. More than 20 of the 400 pixels must differ.
    EXPECT_GT(canvas.CountDifferent(unchecked, checked), 20);
    EXPECT_GT(canvas.CountDifferent(checked, mixed), 20);
    EXPECT_GT(canvas.CountDifferent(unchecked, mixed), 20);

    const RECT button{60, 0, 100, 20};
    // The clip is the left half of the button. The part would fill 60 to 100, so the untouched
    // half from 80 on shows that the clip was applied.
    const RECT clip{60, 0, 80, 20};
    background(theme, canvas.hdc(), 1, 1, &button, &clip);
    EXPECT_GT(canvas.CountNot(clip, kSentinel), 0);
    EXPECT_EQ(canvas.CountNot({80, 0, 100, 20}, kSentinel), 0) << "nothing outside the clip rectangle";
    close(theme);
}

// Covers drawing first, then measuring: the character count, word breaks and words too long for
// the line.
TEST_F(VisualStyleModule, TextIsDrawnInsideItsRectangleAndMeasured)
{
    ThemeCanvas canvas(200, 60, RGB(255, 255, 255));
    ASSERT_TRUE(canvas.ok());
    HTHEME theme = open(nullptr, u"TAB");
    const RECT rect{10, 10, 110, 30};
    // A length of -1 means the text runs to its terminator; other lengths count characters.
    ASSERT_EQ(text(theme, canvas.hdc(), 1, 1, u"Themed text", -1, 0x20 | 0x4, 0, &rect), S_OK);
    EXPECT_GT(canvas.CountNot(rect, RGB(255, 255, 255)), 20) << "ink inside";
    // The canvas holds no more ink than the rectangle does, so none lies outside.
    EXPECT_EQ(canvas.CountNot({0, 0, 200, 60}, RGB(255, 255, 255)), canvas.CountNot(rect, RGB(255, 255, 255)))
        << "clipped to its rectangle";

    RECT shortText{};
    RECT longText{};
    RECT part{};
    ASSERT_EQ(extent(theme, canvas.hdc(), 1, 1, u"ab", 2, 0, nullptr, &shortText), S_OK);
    ASSERT_EQ(extent(theme, canvas.hdc(), 1, 1, u"abcdef", -1, 0, nullptr, &longText), S_OK);
    // Two characters of the longer string must measure like "ab" on its own.
    ASSERT_EQ(extent(theme, canvas.hdc(), 1, 1, u"abcdef", 2, 0, nullptr, &part), S_OK);
    EXPECT_GT(shortText.right, 0);
    EXPECT_GT(longText.right, shortText.right);
    EXPECT_EQ(part.right, shortText.right) << "the count limits the text";
    EXPECT_GT(shortText.bottom, 5);

    // Lines break between words, as the classic text drawing does: every word of
    // this text fits the width, the whole text does not.
    const RECT bound{5, 7, 85, 100};
    RECT wrapped{};
    // The bounding rectangle is 80 wide, and 0x10 is the flag under which lines break in these
    // calls. The result starts at the bound's own corner, not at zero.
    ASSERT_EQ(extent(theme, canvas.hdc(), 1, 1, u"several words that wrap", -1, 0x10, &bound, &wrapped), S_OK);
    EXPECT_EQ(wrapped.left, 5);
    EXPECT_EQ(wrapped.top, 7);
    EXPECT_LE(wrapped.right, 85) << "word breaks keep to the bounding width";
    // Requires at least two lines: with a line height of 16 the result must exceed 31.
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * (shortText.bottom - shortText.top) - 1);
    // A word wider than the line is not cut in two.
    RECT longWord{};
    // The height measured at width 80 is the one-line reference for the narrow case below.
    ASSERT_EQ(extent(theme, canvas.hdc(), 1, 1, u"Checkbox", -1, 0x10, &bound, &longWord), S_OK);
    // Only 20 wide, less than the word needs. It may run past the bound but must not gain a line.
    RECT narrow{5, 7, 25, 100};
    RECT kept{};
    ASSERT_EQ(extent(theme, canvas.hdc(), 1, 1, u"Checkbox", -1, 0x10, &narrow, &kept), S_OK);
    EXPECT_EQ(kept.bottom - kept.top, longWord.bottom - longWord.top) << "one line";
    close(theme);
}

// The leftmost column of rect holding ink, or -1.
int FirstInkColumn(const ThemeCanvas& canvas, const RECT& rect, COLORREF paper)
{
    // Counts one-pixel-wide strips from the left. The right and bottom edges of a rectangle are
    // exclusive, so the last column tried is right - 1.
    for (int x = rect.left; x < rect.right; ++x)
        if (canvas.CountNot({x, rect.top, x + 1, rect.bottom}, paper) > 0)
            return x;
    return -1;
}

TEST_F(VisualStyleModule, TextUsesTheSelectedFontAndAlignment)
{
    ThemeCanvas canvas(300, 60, RGB(255, 255, 255));
    ASSERT_TRUE(canvas.ok());
    HTHEME theme = open(nullptr, u"TAB");
    // Measured before the big font is selected, so it stands for the canvas's initial font.
    RECT small{};
    ASSERT_EQ(extent(theme, canvas.hdc(), 1, 1, u"Sample", -1, 0, nullptr, &small), S_OK);
    CFont big;
    ASSERT_TRUE(big.CreateFont(-32, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    // The previous font is kept and selected again below, because big is destroyed before the
    // canvas and must not still be selected then.
    CFont* old = canvas.dc().SelectObject(&big);
    RECT large{};
    ASSERT_EQ(extent(theme, canvas.hdc(), 1, 1, u"Sample", -1, 0, nullptr, &large), S_OK);
    // Taken while the big font is still selected, so both measurements use the same font.
    const CSize plain = canvas.dc().GetTextExtent("Sample", 6);
    canvas.dc().SelectObject(old);
    EXPECT_EQ(large.right, plain.cx) << "themed text measures like the platform's own";
    EXPECT_GT(large.bottom, small.bottom + 10) << "measured in the device context's font";
    EXPECT_GT(large.right, small.right);

    // Two separate strips, drawn in the initial font again; the second call differs only in the
    // flag 0x2, which aligns to the right.
    const RECT left{0, 0, 300, 20};
    const RECT right{0, 30, 300, 50};
    text(theme, canvas.hdc(), 1, 1, u"Sample", -1, 0x20, 0, &left);
    text(theme, canvas.hdc(), 1, 1, u"Sample", -1, 0x20 | 0x2, 0, &right);
    EXPECT_LT(FirstInkColumn(canvas, left, RGB(255, 255, 255)), 5);
    // Right-aligned ink should start near 300 minus the measured width, with 5 pixels allowed for
    // the space before the first letter.
    EXPECT_GT(FirstInkColumn(canvas, right, RGB(255, 255, 255)), 300 - small.right - 5) << "right-aligned";
    close(theme);
}

// An edge draws along the sides named in the flags and reports the rectangle left for content.
TEST_F(VisualStyleModule, EdgesDrawTheirSidesAndAdjustTheContent)
{
    ThemeCanvas canvas(40, 40, kSentinel);
    ASSERT_TRUE(canvas.ok());
    HTHEME theme = open(nullptr, u"TAB");
    const RECT rect{5, 5, 35, 35};
    struct Case {
        UINT edge, flags;
        RECT content;
    };
    // Each adjusted side moves in by two pixels: 5 becomes 7 and 35 becomes 33. With only left and
    // top named, right and bottom stay at 35. Without 0x2000 the content equals the rectangle
    // passed in.
    const Case cases[] = {
        {6, 15 | 0x2000, {7, 7, 33, 33}},   // etched, all sides, adjusted
        {9, 15 | 0x2000, {7, 7, 33, 33}},   // bump
        {5, 1 | 2 | 0x2000, {7, 7, 35, 35}}, // raised, left and top only
        {9, 15, {5, 5, 35, 35}},            // no adjustment: the destination
    };
    for (const Case& c : cases) {
        canvas.Fill({0, 0, 40, 40}, kSentinel);
        RECT content{};
        ASSERT_EQ(edge(theme, canvas.hdc(), 1, 1, &rect, c.edge, c.flags, &content), S_OK);
        EXPECT_EQ(content.left, c.content.left) << c.edge << " " << c.flags;
        EXPECT_EQ(content.top, c.content.top);
        EXPECT_EQ(content.right, c.content.right);
        EXPECT_EQ(content.bottom, c.content.bottom);
        // The left side is part of the flags in all rows, so this pixel can be checked for each.
        EXPECT_NE(canvas.Pixel(5, 20), kSentinel) << "the left side is drawn";
        EXPECT_EQ(canvas.Pixel(20, 20), kSentinel) << "the middle is left alone";
        // The border must stay within the rectangle passed in.
        EXPECT_EQ(canvas.CountNot({0, 0, 40, 40}, kSentinel), canvas.CountNot(rect, kSentinel));
    }
    canvas.Fill({0, 0, 40, 40}, kSentinel);
    // The content pointer is optional, as this call passes null and still succeeds.
    EXPECT_EQ(edge(theme, canvas.hdc(), 1, 1, &rect, 9, 15 | 0x800, nullptr), S_OK);
    EXPECT_NE(canvas.Pixel(20, 20), kSentinel) << "the middle flag fills it";
    // A part the class does not have is refused here with the same code as when drawing a
    // background.
    EXPECT_EQ(edge(theme, canvas.hdc(), 7, 1, &rect, 9, 15, nullptr), E_PROP_ID_UNSUPPORTED);
    close(theme);
}

} // namespace
