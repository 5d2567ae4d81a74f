// Drawing held back and drawn together: every scene is drawn once with the
// shortcuts on and once with every call drawn at once through Pango, and the
// pixels must be the same; pixel reads, blits, clip changes, other contexts and
// the end of a context see everything drawn before them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/DrawBatch.h"
#include "support/GdiProbe.h"
#include "support/HeadlessFixture.h"
#include "platform/window/CClientDC.h"

using namespace gdiprobe;

namespace {

constexpr int kW = 96, kH = 64;

CFont& TextFont()
{
    static CFont font;
    if (!font.GetSafeHandle())
        font.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    return font;
}

void Line(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void Text(CDC& dc, int x, int y, const char* text, COLORREF color, const RECT* clip = nullptr)
{
    CFont* old = dc.SelectObject(&TextFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    dc.ExtTextOut(x, y, clip ? ETO_CLIPPED : 0, clip, text, static_cast<UINT>(strlen(text)));
    dc.SelectObject(old);
}

struct Scene {
    const char* name;
    std::function<void(CDC&)> draw;
};

// Orders in which held-back drawing must not be moved past something it touches.
const std::vector<Scene>& Scenes()
{
    static const std::vector<Scene> scenes = {
        {"interleaved pens over one another",
         [](CDC& dc) {
             CPen red(PS_SOLID, 1, kRed), blue(PS_SOLID, 1, kBlue);
             CPen* old = dc.SelectObject(&red);
             Line(dc, 0, 10, 90, 10);
             dc.SelectObject(&blue);
             Line(dc, 40, 0, 40, 60);
             Line(dc, 0, 20, 90, 20);
             dc.SelectObject(&red);
             Line(dc, 30, 0, 30, 60);  // crosses the blue line at (30, 20)
             Line(dc, 0, 40, 90, 40);
             dc.SelectObject(old);
         }},
        {"fill, invert, fill again",
         [](CDC& dc) {
             dc.FillSolidRect(10, 10, 50, 30, kGreen);
             RECT inv{20, 5, 70, 25};
             dc.InvertRect(&inv);
             dc.FillSolidRect(30, 15, 10, 30, kGreen);
             RECT focus{5, 30, 80, 50};
             dc.DrawFocusRect(&focus);
             dc.FillSolidRect(0, 45, 90, 4, kBlue);
         }},
        {"copy lines between exclusive-or lines",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, RGB(30, 200, 90));
             CPen* old = dc.SelectObject(&pen);
             Line(dc, 0, 5, 90, 5);
             dc.SetROP2(R2_XORPEN);
             Line(dc, 10, 0, 10, 60);
             Line(dc, 0, 5, 60, 5);  // undoes part of the first line
             dc.SetROP2(R2_COPYPEN);
             Line(dc, 5, 0, 5, 60);
             dc.SetROP2(R2_NOT);
             dc.FillSolidRect(0, 30, 90, 10, kRed);  // fills ignore the mix
             Line(dc, 0, 35, 90, 35);
             dc.SelectObject(old);
         }},
        {"clip narrowed and restored around fills",
         [](CDC& dc) {
             dc.FillSolidRect(0, 0, 90, 20, kRed);
             const int saved = dc.SaveDC();
             dc.IntersectClipRect(20, 0, 40, 60);
             dc.FillSolidRect(0, 10, 90, 20, kBlue);
             dc.FillSolidRect(0, 40, 90, 5, kRed);
             dc.RestoreDC(saved);
             dc.FillSolidRect(0, 50, 90, 5, kBlue);
             dc.ExcludeClipRect(0, 0, 10, 60);
             dc.FillSolidRect(0, 0, 15, 60, kGreen);
             dc.SelectClipRgn(nullptr);
             dc.FillSolidRect(0, 58, 15, 3, kGreen);
         }},
        {"texts and fills over one another",
         [](CDC& dc) {
             dc.FillSolidRect(0, 0, 90, 30, RGB(250, 240, 200));
             Text(dc, 2, 2, "Ag Mixed 123", kBlack);
             dc.FillSolidRect(20, 0, 10, 30, RGB(250, 240, 200));  // covers part of the text
             Text(dc, 22, 8, "over", kRed);                         // overlaps the first text
             Text(dc, 2, 2, "Ag Mixed 123", kBlack);                // the same text again, on top
             RECT cell{0, 32, 40, 50};
             dc.FillSolidRect(&cell, kWhite);
             Text(dc, 4, 33, "clipped text runs out", kBlue, &cell);
             dc.FillSolidRect(40, 32, 50, 18, RGB(200, 220, 255));
             Text(dc, 44, 33, "R1 C2", kBlack, &cell);  // outside its clip: draws nothing
             Text(dc, 44, 48, "low", kBlack);
         }},
        {"blits from the context itself",
         [](CDC& dc) {
             dc.FillSolidRect(0, 0, 30, 30, kRed);
             Text(dc, 2, 2, "Blit", kBlack);
             dc.BitBlt(40, 0, 30, 30, &dc, 0, 0, SRCCOPY);
             dc.FillSolidRect(50, 10, 5, 5, kGreen);
             dc.PatBlt(0, 20, 90, 10, DSTINVERT);
             dc.SetPixel(1, 1, kBlue);
             dc.BitBlt(0, 35, 90, 25, &dc, 0, 0, SRCINVERT);
         }},
    };
    return scenes;
}

// The scene's pixels, drawn with or without the shortcuts.
std::vector<COLORREF> Pixels(const Scene& scene, bool shortcuts)
{
    const BOOL was = platform::SetDrawingShortcuts(shortcuts);
    Canvas cv(kW, kH, RGB(240, 240, 240));
    scene.draw(cv.dc);
    std::vector<COLORREF> out;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            out.push_back(cv.At(x, y));
    platform::SetDrawingShortcuts(was);
    return out;
}

int DifferingPixels(const Scene& scene)
{
    const std::vector<COLORREF> collected = Pixels(scene, true), immediate = Pixels(scene, false);
    int differ = 0;
    for (size_t i = 0; i < collected.size(); ++i)
        differ += collected[i] != immediate[i];
    return differ;
}

TEST(PendingDrawing, ScenesDrawTheSamePixelsAsImmediateDrawing)
{
    for (const Scene& scene : Scenes())
        EXPECT_EQ(DifferingPixels(scene), 0) << scene.name;
}

// Texts that take the glyph path and texts that must not (missing glyphs, marks,
// other scripts, font fallback, underlines) look exactly as Pango draws them.
TEST(PendingDrawing, TextsLookAsPangoDrawsThem)
{
    const char* const texts[] = {
        "Plain ASCII 0123", "Gr\xC3\xBC\xC3\x9F" "e \xC3\xA9t\xC3\xA9", "e\xCC\x81\xCC\xA3 combining",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D abc", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "\xE4\xB8\xAD\xE6\x96\x87 mix",
        "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA", "\xF0\x9F\x98\x80 emoji", "tab\there",
        "\xEF\xBF\xBF\xF4\x8F\xBF\xBF missing", "WAVAWAV kerning",
    };
    CFont underlined;
    underlined.CreateFont(-13, 0, 0, 0, FW_BOLD, TRUE, TRUE, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
    for (CFont* font : {&TextFont(), &underlined}) {
        for (const char* text : texts) {
            const Scene scene{text, [font, text](CDC& dc) {
                                  CFont* old = dc.SelectObject(font);
                                  dc.SetBkMode(TRANSPARENT);
                                  RECT clip{0, 0, kW, kH};
                                  dc.ExtTextOut(3, 4, ETO_CLIPPED, &clip, text, static_cast<UINT>(strlen(text)));
                                  dc.SetBkMode(OPAQUE);
                                  dc.SetBkColor(kGreen);
                                  dc.ExtTextOut(3, 30, 0, nullptr, text, static_cast<UINT>(strlen(text)));
                                  dc.SelectObject(old);
                              }};
            EXPECT_EQ(DifferingPixels(scene), 0) << text;
        }
    }
}

TEST(PendingDrawing, ConsecutiveFillsWaitUntilSomethingLooks)
{
    Canvas cv(20, 20);
    CDC::State* st = platform::gdi::StateOf(cv.dc.GetSafeHdc());
    CPen grey(PS_SOLID, 1, RGB(220, 220, 220));
    CPen* old = cv.dc.SelectObject(&grey);
    Line(cv.dc, 0, 5, 20, 5);
    cv.dc.FillSolidRect(0, 0, 4, 4, kRed);
    Line(cv.dc, 10, 0, 10, 20);
    EXPECT_TRUE(platform::gdi::HasPending(st));
    // A pixel read sees the last line.
    EXPECT_EQ(cv.At(10, 12), RGB(220, 220, 220));
    EXPECT_FALSE(platform::gdi::HasPending(st));
    // Saving and restoring the state around a fill keeps it pending; a clip
    // change does not.
    cv.dc.FillSolidRect(0, 10, 4, 4, kBlue);
    const int saved = cv.dc.SaveDC();
    cv.dc.SelectObject(old);
    cv.dc.RestoreDC(saved);
    EXPECT_TRUE(platform::gdi::HasPending(st));
    cv.dc.IntersectClipRect(0, 0, 2, 2);
    EXPECT_FALSE(platform::gdi::HasPending(st));
    EXPECT_EQ(cv.At(1, 1), kRed);
    cv.dc.SelectObject(old);
}

TEST(PendingDrawing, OtherContextsAndTheEndOfAContextSeeWhatWasHeldBack)
{
    Canvas target(20, 20);
    CBitmap bitmap;
    bitmap.CreateBitmap(20, 20, 1, 32, nullptr);
    {
        CDC source;
        source.CreateCompatibleDC(nullptr);
        CBitmap* old = source.SelectObject(&bitmap);
        source.FillSolidRect(0, 0, 20, 20, kGreen);
        // Copied while the fill is still held back.
        target.dc.BitBlt(0, 0, 10, 10, &source, 0, 0, SRCCOPY);
        source.FillSolidRect(5, 5, 5, 5, kRed);
        source.SelectObject(old);  // the bitmap leaves the context: the fill lands in it
    }
    CDC reader;
    reader.CreateCompatibleDC(nullptr);
    CBitmap* old = reader.SelectObject(&bitmap);
    EXPECT_EQ(reader.GetPixel(6, 6), kRed);
    EXPECT_EQ(target.At(3, 3), kGreen);
    reader.SelectObject(old);
}

class PendingWindowDrawing : public HeadlessTest {};

TEST_F(PendingWindowDrawing, ScrollingAndScreenReadsSeeWhatWasHeldBack)
{
    CWnd* frame = CreateFrame(CRect(0, 0, 200, 150));
    RunUntilIdle();
    {
        CClientDC first(frame), second(frame);
        first.FillSolidRect(0, 0, 50, 50, kRed);
        second.FillSolidRect(20, 20, 10, 10, kBlue);  // another context, drawn after
        first.FillSolidRect(40, 40, 5, 5, kRed);
        EXPECT_EQ(PixelIn(frame, 25, 25), kBlue);
        EXPECT_EQ(PixelIn(frame, 42, 42), kRed);
        first.FillSolidRect(0, 60, 10, 10, kGreen);
        // The pixels move with the fill that was still held back.
        frame->ScrollWindow(100, 0, nullptr, nullptr);
        EXPECT_EQ(PixelIn(frame, 105, 65), kGreen);
    }
}

}  // namespace
