// Text: output with colours, background modes and clipping; DrawText's formats;
// extents, metrics and the font height rule; face names and script fallback.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/CairoAccess.h"
#include "support/GdiProbe.h"

using namespace gdiprobe;

namespace {

// Draws and measures text through a device context, then compares the ink found on the canvas with
// the reported extents and metrics. A shared fixture supplies the font and a search for dark
// pixels, and the alignment tests build on it with a table of cases. Checks on ink use limits or
// tolerances because glyph shapes depend on the installed faces, while filled rectangles and
// reported sizes are mostly compared exactly. Two tests go past the context to Pango itself to see
// which faces are really used.
constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog again and again";

class Text : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test measures with a font that
    // was not created.
    void SetUp() override
    {
        ASSERT_TRUE(font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial"));
    }
    // As a fixture member it outlives the canvases local to each test, and so the contexts it is
    // selected into.
    CFont font;

    // True when the average channel is below 160. Pure blue sums to 255, below 480, and counts;
    // white sums to 765, and faint edge pixels are passed over as well.
    static bool Dark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 160; }
    // Scans every pixel and widens a box around the dark ones. Right and bottom are exclusive, so
    // a single dark pixel at x = 3 gives left 3 and right 4.
    RECT DarkBox(const Canvas& cv) const
    {
        // Starts inside out, so that the first dark pixel sets all four sides.
        RECT box{cv.width, cv.height, 0, 0};
        for (int y = 0; y < cv.height; ++y)
            for (int x = 0; x < cv.width; ++x)
                if (Dark(cv.At(x, y))) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        // Any hit makes right at least 1, so 0 means that nothing dark was found.
        return box.right ? box : RECT{0, 0, 0, 0};
    }
};

TEST_F(Text, TextOutDrawsInsideItsExtentInTheTextColour)
{
    Canvas cv(200, 40);
    cv.dc.SelectObject(&font);
    cv.dc.SetTextColor(kBlue);
    cv.dc.SetBkMode(TRANSPARENT);
    SIZE ext;
    ASSERT_TRUE(cv.dc.GetTextExtentPoint32("Hello World", 11, &ext));
    ASSERT_TRUE(cv.dc.TextOut(10, 5, "Hello World", 11));
    RECT ink = cv.InkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 5);
    // One pixel of slack on the right allows for smoothed glyph edges.
    EXPECT_LE(ink.right, 10 + ext.cx + 1);
    EXPECT_LE(ink.bottom, 5 + ext.cy);
    EXPECT_GT(cv.CountOf(ink, kBlue), 20);  // solid stems in exactly the text colour
    // Looks for coloured fringes. Blue blended evenly into white gives equal red and green, so red
    // below 195 with green above 200 could only come from smoothing each channel separately.
    EXPECT_EQ(cv.Count(ink, [](COLORREF c) { return GetRValue(c) < GetBValue(c) - 60 && GetGValue(c) > 200; }), 0);
}

TEST_F(Text, OpaqueModeFillsTheTextCellTransparentDoesNot)
{
    Canvas cv(200, 40);
    cv.dc.SelectObject(&font);
    cv.dc.SetBkColor(kGreen);
    SIZE ext;
    cv.dc.GetTextExtentPoint32("Hi", 2, &ext);
    cv.dc.SetBkMode(OPAQUE);
    cv.dc.TextOut(0, 0, "Hi", 2);
    // The extent is exclusive: the cell's last pixel is at cx - 1, and the column at cx stays
    // white.
    EXPECT_EQ(cv.At(ext.cx - 1, ext.cy - 1), kGreen);
    EXPECT_EQ(cv.At(ext.cx, 0), kWhite);
    cv.dc.SetBkMode(TRANSPARENT);
    cv.dc.TextOut(100, 0, "Hi", 2);
    EXPECT_EQ(cv.CountOf(RECT{100, 0, 200, 40}, kGreen), 0);
}

TEST_F(Text, ExtTextOutClipsAndFillsItsRectangle)
{
    Canvas cv(200, 40);
    cv.dc.SelectObject(&font);
    cv.dc.SetBkMode(TRANSPARENT);
    RECT clip{10, 0, 30, 40};
    ASSERT_TRUE(cv.dc.ExtTextOut(0, 5, ETO_CLIPPED, &clip, kSentence, static_cast<UINT>(strlen(kSentence))));
    RECT ink = cv.InkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 30);
    EXPECT_GT(ink.right, ink.left);

    cv.dc.SetBkColor(kRed);
    RECT fill{50, 20, 120, 38};
    // The flag fills the rectangle by itself, even with empty text and while the background mode
    // is transparent.
    ASSERT_TRUE(cv.dc.ExtTextOut(0, 0, ETO_OPAQUE, &fill, "", 0u));
    // The fill is 120 - 50 = 70 wide and 38 - 20 = 18 high, with no red outside it.
    EXPECT_EQ(cv.CountOf(RECT{0, 0, 200, 40}, kRed), 70 * 18);
    EXPECT_FALSE(cv.dc.ExtTextOut(0, 0, 0, nullptr, nullptr, 3u));
}

TEST_F(Text, CalcRectGivesTheSizeWordBreakThenFills)
{
    Canvas cv(120, 200);
    cv.dc.SelectObject(&font);
    TEXTMETRIC tm;
    ASSERT_TRUE(cv.dc.GetTextMetrics(&tm));
    // The width is an input for wrapping; the bottom starts at 0 and is filled in by the
    // measurement.
    RECT calc{0, 0, 100, 0};
    int h = cv.dc.DrawText(kSentence, -1, &calc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // The return value is the text height, which equals the bottom because the top is 0.
    EXPECT_EQ(h, calc.bottom);
    EXPECT_GE(h, 3 * tm.tmHeight);  // wrapped onto several lines
    EXPECT_LE(calc.right, 100);
    EXPECT_GT(calc.right, 60);

    RECT r{0, 0, 100, calc.bottom};
    EXPECT_EQ(cv.dc.DrawText(kSentence, -1, &r, DT_WORDBREAK | DT_NOPREFIX), h);
    RECT ink = DarkBox(cv);
    EXPECT_LE(ink.right, 100);
    EXPECT_LE(ink.bottom, h);
    EXPECT_GT(ink.bottom, h - tm.tmHeight);  // the last line is there

    // One line less of room: the last line is clipped away.
    Canvas shorter(120, 200);
    // The font belongs to a context's selection, so a second canvas needs its own.
    shorter.dc.SelectObject(&font);
    RECT small{0, 0, 100, h - tm.tmHeight};
    shorter.dc.DrawText(kSentence, -1, &small, DT_WORDBREAK | DT_NOPREFIX);
    EXPECT_LE(DarkBox(shorter).bottom, h - tm.tmHeight);
}

TEST_F(Text, CalcRectOnOneLineMeasuresTheWholeText)
{
    Canvas cv(10, 10);
    cv.dc.SelectObject(&font);
    // The top left corner stays and the other two sides move. The rectangle's zero width must not
    // make the ellipsis option shorten the text being measured.
    RECT empty{5, 5, 5, 5};
    cv.dc.DrawText("Hello", -1, &empty, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    SIZE ext;
    cv.dc.GetTextExtentPoint32("Hello", 5, &ext);
    EXPECT_EQ(CRect(empty), CRect(5, 5, 5 + ext.cx, 5 + ext.cy));
    // Prefix characters are taken out unless told otherwise.
    RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
    cv.dc.DrawText("&File", -1, &a, DT_CALCRECT | DT_SINGLELINE);
    cv.dc.DrawText("File", -1, &b, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(a.right, b.right);
    cv.dc.DrawText("&File", -1, &a, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // With prefixes switched off the ampersand is an ordinary character and adds its width.
    EXPECT_GT(a.right, b.right);
}

TEST_F(Text, EndEllipsisFitsTheRectangle)
{
    Canvas cv(300, 60);
    cv.dc.SelectObject(&font);
    TEXTMETRIC tm;
    cv.dc.GetTextMetrics(&tm);
    RECT r{10, 0, 90, 60};
    // Clipping is off, so ink that ends by x = 90 shows that the text was shortened and not merely
    // cut at the edge.
    cv.dc.DrawText(kSentence, -1, &r, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_NOCLIP);
    RECT ink = DarkBox(cv);
    EXPECT_LE(ink.right, 90);
    EXPECT_GT(ink.right, 70);            // the room is used
    EXPECT_LE(ink.bottom, tm.tmHeight);  // on one line, not wrapped
    Canvas plain(300, 30);
    plain.dc.SelectObject(&font);
    plain.dc.DrawText(kSentence, -1, &r, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    EXPECT_GT(DarkBox(plain).right, 150);  // without the ellipsis it runs on
}

struct AlignCase {
    const char* name;
    UINT format;
    int hAlign;  // -1 left, 0 centre, 1 right
    int vAlign;  // -1 top, 0 centre, 1 bottom
};

// Takes the parameter through the interface class, because TestWithParam would bring in a second
// ::testing::Test base beside the one from Text.
class TextAlign : public Text, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlign, PlacesTheTextInItsRectangle)
{
    const AlignCase& c = GetParam();
    Canvas cv(200, 100);
    cv.dc.SelectObject(&font);
    RECT r{20, 10, 180, 90};
    cv.dc.DrawText("Mid", -1, &r, c.format | DT_SINGLELINE);
    RECT ink = DarkBox(cv);
    int cx = (ink.left + ink.right) / 2, cy = (ink.top + ink.bottom) / 2;
    // Accepts less than 10 pixels either way, since the ink does not fill its text cell evenly.
    auto near = [](int v, int target) { return v > target - 10 && v < target + 10; };
    // The rectangle spans 20 to 180, so its centre is 100; the left and right targets lie 10
    // inside the edges.
    int wantX = c.hAlign < 0 ? 30 : (c.hAlign == 0 ? 100 : 170);
    // Vertically it spans 10 to 90, centre 50, with the outer targets 8 inside.
    int wantY = c.vAlign < 0 ? 18 : (c.vAlign == 0 ? 50 : 82);
    EXPECT_TRUE(near(cx, wantX)) << cx;
    EXPECT_TRUE(near(cy, wantY)) << cy;
}

// The last case names no vertical flag and expects top, because DT_TOP is zero.
INSTANTIATE_TEST_SUITE_P(Formats, TextAlign,
                         ::testing::Values(AlignCase{"leftTop", DT_LEFT | DT_TOP, -1, -1},
                                           AlignCase{"center", DT_CENTER | DT_VCENTER, 0, 0},
                                           AlignCase{"rightBottom", DT_RIGHT | DT_BOTTOM, 1, 1},
                                           AlignCase{"rightTop", DT_RIGHT, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, HeightRuleNegativeIsCharacterHeightPositiveIsCellHeight)
{
    Canvas cv(10, 10);
    for (int h : {12, 20, 31}) {
        CFont cell, chars;
        cell.CreateFont(h, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        chars.CreateFont(-h, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        TEXTMETRIC a, b;
        cv.dc.SelectObject(&cell);
        cv.dc.GetTextMetrics(&a);
        cv.dc.SelectObject(&chars);
        cv.dc.GetTextMetrics(&b);
        EXPECT_NEAR(a.tmHeight, h, 1) << h;
        EXPECT_GT(b.tmHeight, h) << h;  // the cell adds internal leading
        // A negative height fixes the cell without its internal leading: for -20, the cell height
        // minus the leading must be exactly 20.
        EXPECT_EQ(b.tmHeight - b.tmInternalLeading, h);
        EXPECT_EQ(a.tmAscent + a.tmDescent, a.tmHeight);
        SIZE ext;
        cv.dc.GetTextExtentPoint32("x", 1, &ext);
        EXPECT_EQ(ext.cy, b.tmHeight);
    }
    CFont byDefault;
    byDefault.CreateFont(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
    cv.dc.SelectObject(&byDefault);
    TEXTMETRIC tm;
    cv.dc.GetTextMetrics(&tm);
    // A height of 0 asks for a default size, so only a plausible range is checked.
    EXPECT_GT(tm.tmHeight, 8);
    EXPECT_LT(tm.tmHeight, 24);
}

TEST_F(Text, LogFontRoundTripsAndStylesChangeTheText)
{
    LOGFONT lf{};
    lf.lfHeight = -16;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    strcpy(lf.lfFaceName, "Times New Roman");
    CFont styled;
    ASSERT_TRUE(styled.CreateFontIndirect(&lf));
    LOGFONT back{};
    ASSERT_TRUE(styled.GetLogFont(&back));
    EXPECT_EQ(back.lfHeight, -16);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    EXPECT_EQ(back.lfItalic, 1);
    // The description gives back the name that was asked for, whatever face is loaded for it.
    EXPECT_STREQ(back.lfFaceName, "Times New Roman");

    Canvas cv(10, 10);
    CFont regular;
    regular.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    CFont bold;
    bold.CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    SIZE plainExt, boldExt;
    cv.dc.SelectObject(&regular);
    cv.dc.GetTextExtentPoint32("Weight matters", 14, &plainExt);
    cv.dc.SelectObject(&bold);
    cv.dc.GetTextExtentPoint32("Weight matters", 14, &boldExt);
    // The two fonts differ in weight alone, so the wider extent must come from the bold face.
    EXPECT_GT(boldExt.cx, plainExt.cx);
    char face[LF_FACESIZE];
    EXPECT_GT(cv.dc.GetTextFace(LF_FACESIZE, face), 0);
    // This too is the requested name, although the face loaded for it is Liberation Serif, as the
    // FaceNames cases expect.
    EXPECT_STREQ(face, "Times New Roman");
}

struct FaceCase {
    const char* face;
    const char* family;  // what fontconfig must end up with
};

class FaceNames : public ::testing::TestWithParam<FaceCase> {};

// Follows a requested name through the font's Pango description to the font actually loaded, then
// asks that font for its own family.
TEST_P(FaceNames, ResolveToInstalledFaces)
{
    CFont font;
    font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, GetParam().face);
    const PangoFontDescription* desc = platform::FontDescriptionFromFont(font);
    ASSERT_NE(desc, nullptr);
    PangoFont* loaded = pango_context_load_font(platform::SharedPangoContext(), desc);
    ASSERT_NE(loaded, nullptr);
    PangoFontDescription* actual = pango_font_describe(loaded);
    // The family string belongs to the description, so it is compared before the description is
    // freed.
    EXPECT_STREQ(pango_font_description_get_family(actual), GetParam().family);
    pango_font_description_free(actual);
    g_object_unref(loaded);
}

// These rows hold only where the Liberation fonts are installed and chosen as substitutes for the
// requested names.
INSTANTIATE_TEST_SUITE_P(Faces, FaceNames,
                         ::testing::Values(FaceCase{"Arial", "Liberation Sans"},
                                           FaceCase{"Times New Roman", "Liberation Serif"},
                                           FaceCase{"Courier New", "Liberation Mono"},
                                           FaceCase{"MS Sans Serif", "Liberation Sans"}));

TEST_F(Text, OtherScriptsComeThroughFallbackFaces)
{
    const char* text = "Ωμέγα Жизнь";
    PangoLayout* layout = pango_layout_new(platform::SharedPangoContext());
    pango_layout_set_font_description(layout, platform::FontDescriptionFromFont(font));
    pango_layout_set_text(layout, text, -1);
    // Zero unknown glyphs means that some face was found for every character.
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0);
    g_object_unref(layout);

    Canvas cv(200, 30);
    cv.dc.SelectObject(&font);
    SIZE ext;
    // The count is in bytes, not letters, and each of these letters takes two bytes in UTF-8.
    ASSERT_TRUE(cv.dc.GetTextExtentPoint32(text, static_cast<int>(strlen(text)), &ext));
    EXPECT_GT(ext.cx, 60);
    cv.dc.TextOut(0, 0, text, static_cast<int>(strlen(text)));
    EXPECT_GT(cv.CountNot(RECT{0, 0, 200, 30}, kWhite), 50);
    // Broken UTF-8 is drawn with replacement characters, not rejected or overrun.
    const char broken[] = {'A', static_cast<char>(0xC3), 'B', 0};
    // The byte 0xC3 opens a two-byte sequence, but B cannot continue it, so the decoder must
    // recover within the three bytes given.
    EXPECT_TRUE(cv.dc.TextOut(0, 0, broken, 3));
}

TEST_F(Text, ExtentsAndBadCounts)
{
    Canvas cv(10, 10);
    cv.dc.SelectObject(&font);
    SIZE empty, one, two;
    ASSERT_TRUE(cv.dc.GetTextExtentPoint32("", 0, &empty));
    // The count decides, not the terminator: only the a of "ab" is measured.
    ASSERT_TRUE(cv.dc.GetTextExtentPoint32("ab", 1, &one));
    ASSERT_TRUE(cv.dc.GetTextExtentPoint32("ab", 2, &two));
    EXPECT_EQ(empty.cx, 0);
    // Empty text has no width but still the height of a line.
    EXPECT_GT(empty.cy, 0);
    EXPECT_GT(two.cx, one.cx);
    // Here -1 is refused, whereas DrawText takes it to mean text up to the terminator.
    EXPECT_FALSE(cv.dc.GetTextExtentPoint32("ab", -1, &one));
    EXPECT_FALSE(cv.dc.GetTextExtentPoint32(nullptr, 2, &one));
    EXPECT_FALSE(cv.dc.GetTextExtentPoint32("ab", 2, nullptr));
    EXPECT_FALSE(cv.dc.TextOut(0, 0, "ab", -2));
    RECT r{0, 0, 10, 10};
    EXPECT_EQ(cv.dc.DrawText(nullptr, 3, &r, 0), 0);
    EXPECT_EQ(cv.dc.DrawText("ab", 2, nullptr, 0), 0);
    EXPECT_EQ(cv.dc.GetTextExtent("abc").cx, cv.dc.GetTextExtent("abc", 3).cx);
}

TEST_F(Text, CharacterAdvancesPlaceEachCharacter)
{
    Canvas cv(200, 30);
    cv.dc.SelectObject(&font);
    cv.dc.SetBkMode(TRANSPARENT);
    const INT advances[2] = {60, 0};
    ASSERT_TRUE(cv.dc.ExtTextOut(5, 5, 0, nullptr, "II", 2u, advances));
    EXPECT_GT(cv.CountNot(RECT{5, 0, 20, 30}, kWhite), 0);
    EXPECT_EQ(cv.CountNot(RECT{20, 0, 65, 30}, kWhite), 0);  // the gap the advance made
    EXPECT_GT(cv.CountNot(RECT{65, 0, 80, 30}, kWhite), 0);
}

TEST_F(Text, BaselineAlignmentAndCurrentPosition)
{
    Canvas cv(200, 60);
    cv.dc.SelectObject(&font);
    TEXTMETRIC tm;
    cv.dc.GetTextMetrics(&tm);
    cv.dc.SetTextAlign(TA_BASELINE | TA_UPDATECP);
    cv.dc.MoveTo(10, 40);
    // With TA_UPDATECP the coordinates passed here are ignored, and the text starts at the current
    // position (10, 40).
    cv.dc.TextOut(0, 0, "Hxy", 3);
    SIZE ext;
    cv.dc.GetTextExtentPoint32("Hxy", 3, &ext);
    // The position advances by the text's width and stays on the same baseline, ready for the next
    // piece.
    EXPECT_EQ(cv.dc.GetCurrentPosition(), CPoint(10 + ext.cx, 40));
    RECT ink = DarkBox(cv);
    // The tolerance covers the space between the top of the H and the full ascent.
    EXPECT_NEAR(ink.top, 40 - tm.tmAscent, 4);  // the H stands on the baseline
    EXPECT_GT(ink.bottom, 40);                  // the descender of y hangs below
}

} // namespace
