// The multi-font type drawn on a memory context: each run of a markup text in its
// font and colour at its place, the alignments, tags that are not read as tags,
// clamped tag values, the best size, and the context left as it was found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/celltype/VekMarkupParser.h"
#include "grid/celltype/VekMultiFontType.h"
#include "grid/model/VekCell.h"
#include "grid/themes/VekThemes.h"
#include "platform/gdi/CFont.h"
#include "support/GdiProbe.h"

namespace {

using gdiprobe::Canvas;
using gdiprobe::kWhite;

constexpr COLORREF kRed = RGB(255, 0, 0);

// A run of text in one font and colour, as the markup should give it.
struct TextRun {
    const char* text;
    int height;  // 0: the context's starting font
    int weight;
    COLORREF color;
};

const char kTruck[] =
    "<:F,Arial,15,400>The<:F,Arial,15,800> <:C,255,0,0>Red<:C,0,0,0> <:F,Arial,15,400>Truck was "
    "<:F,Arial,24,1000>BIG";
const std::vector<TextRun> kTruckRuns = {{"The", 15, 400, 0},        {" ", 15, 800, 0}, {"Red", 15, 800, kRed},
                                     {" ", 15, 800, 0},          {"Truck was ", 15, 400, 0},
                                     {"BIG", 24, 1000, 0}};

class MultiFontType : public ::testing::Test {
protected:
    MultiFontType()
    {
        CVekThemes::SetUseThemes(false);
        sheetFont.CreateFont(14, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    }

    // Draws a cell of the type into cellRect on a fresh canvas.
    void Draw(Canvas& canvas, const char* text, short align = -1)
    {
        CVekCell cell;
        cell.SetText(text);
        if (align >= 0)
            cell.SetAlignment(align);
        CFont* old = canvas.dc.SelectObject(&sheetFont);
        RECT r = cellRect;
        type.OnDraw(&canvas.dc, &r, 0, 0, &cell, 0, 0);
        canvas.dc.SelectObject(old);
    }

    // What the runs should look like: each character drawn alone in its run's font
    // and colour, clipped from its own left edge, each at the advance of the last.
    void DrawRuns(Canvas& canvas, const std::vector<TextRun>& runs, int x, int y, bool baseline)
    {
        const RECT area{cellRect.left, cellRect.top, cellRect.right - 1, cellRect.bottom - 1};
        canvas.dc.FillSolidRect(&area, kWhite);
        canvas.dc.SetBkMode(TRANSPARENT);
        if (baseline)
            canvas.dc.SetTextAlign(TA_BASELINE);
        for (const TextRun& run : runs) {
            CFont font;
            font.CreateFont(run.height, 0, 0, 0, run.weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "ARIAL");
            CFont* old = canvas.dc.SelectObject(run.height ? &font : &sheetFont);
            canvas.dc.SetTextColor(run.color);
            for (const char* c = run.text; *c; ++c) {
                RECT clip = area;
                clip.left = x;
                canvas.dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, c, 1);
                x += canvas.dc.GetTextExtent(c, 1).cx;
            }
            canvas.dc.SelectObject(old);
        }
        canvas.dc.SetTextAlign(TA_TOP);
    }

    // Width of a run's text in its font.
    int RunWidth(const TextRun& run)
    {
        Canvas scratch(4, 4);
        std::vector<TextRun> one{run};
        CFont font;
        font.CreateFont(run.height, 0, 0, 0, run.weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "ARIAL");
        CFont* old = scratch.dc.SelectObject(run.height ? &font : &sheetFont);
        int w = 0;
        for (const char* c = run.text; *c; ++c)
            w += scratch.dc.GetTextExtent(c, 1).cx;
        scratch.dc.SelectObject(old);
        return w;
    }

    // Lowest row of ink in the columns [x0, x1) of the cell's interior, -1 without ink.
    static int InkBottom(const Canvas& canvas, int x0, int x1, int top, int bottom)
    {
        for (int y = bottom - 1; y >= top; --y)
            if (canvas.CountNot(RECT{x0, y, x1, y + 1}, kWhite) > 0)
                return y;
        return -1;
    }

    static int Differences(const Canvas& a, const Canvas& b)
    {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                n += a.At(x, y) != b.At(x, y);
        return n;
    }

    CVekMultiFontType type;
    CFont sheetFont;
    // Grid lines take the right and bottom pixel of the cell.
    const RECT cellRect{10, 10, 310, 60};
};

TEST_F(MultiFontType, RunsAreDrawnInTheirFontsAndColoursOnOneBaseline)
{
    Canvas drawn(320, 70), expected(320, 70);
    Draw(drawn, kTruck, ALIGN_BOTTOM);
    // The grid lines of the cell are drawn on both the same way.
    Draw(expected, "");
    const int baseline = cellRect.bottom - 1 - 6;
    DrawRuns(expected, kTruckRuns, cellRect.left + 3, baseline, true);
    EXPECT_EQ(Differences(drawn, expected), 0);

    // Read back: each run stands on the baseline, red is in "Red" only, and
    // "BIG" is taller than "The".
    int x = cellRect.left + 3;
    std::vector<int> starts;
    for (const TextRun& run : kTruckRuns) {
        starts.push_back(x);
        x += RunWidth(run);
    }
    const int top = cellRect.top, bottom = cellRect.bottom - 1;
    for (size_t i : {0u, 2u, 4u, 5u}) {
        SCOPED_TRACE(kTruckRuns[i].text);
        EXPECT_EQ(InkBottom(drawn, starts[i], starts[i] + RunWidth(kTruckRuns[i]), top, bottom), baseline - 1);
    }
    const auto reddish = [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80; };
    EXPECT_GT(drawn.Count(RECT{starts[2], top, starts[3], bottom}, reddish), 20);
    EXPECT_EQ(drawn.Count(RECT{cellRect.left, top, starts[2], bottom}, reddish), 0);
    EXPECT_EQ(drawn.Count(RECT{starts[3], top, cellRect.right, bottom}, reddish), 0);
    const RECT the{starts[0], top, starts[1], bottom}, big{starts[5], top, x, bottom};
    EXPECT_GT(drawn.CountNot(big, kWhite), 2 * drawn.CountNot(the, kWhite));
}

TEST_F(MultiFontType, WithoutAlignmentRunsHangFromTheTopInsteadOfSharingABaseline)
{
    Canvas drawn(320, 70), expected(320, 70);
    Draw(drawn, kTruck);
    Draw(expected, "");
    DrawRuns(expected, kTruckRuns, cellRect.left + 3, cellRect.top + 1, false);
    EXPECT_EQ(Differences(drawn, expected), 0);
    // "BIG" is the last run: it ends where the text ends.
    int end = cellRect.left + 3;
    for (const TextRun& run : kTruckRuns)
        end += RunWidth(run);
    const int bottom = cellRect.bottom - 1;
    const int left = cellRect.left + 3;
    const int theBottom = InkBottom(drawn, left, left + RunWidth(kTruckRuns[0]), cellRect.top, bottom);
    const int bigBottom = InkBottom(drawn, end - RunWidth(kTruckRuns[5]), end, cellRect.top, bottom);
    EXPECT_GT(bigBottom, theBottom + 2);
}

TEST_F(MultiFontType, MarkupCases)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"colour before a font, the sheet's font first", "<:C,0,100,0>8234<:F,Arial,15,800> <:C,0,0,0>Units",
         {{"8234", 0, 0, RGB(0, 100, 0)}, {" ", 15, 800, RGB(0, 100, 0)}, {"Units", 15, 800, 0}}},
        // The second tag follows the first directly: it is text, drawn in the new font.
        {"tag right after a tag", "<:F,Arial,20,800><:C,255,0,0>Red", {{"<:C,255,0,0>Red", 20, 800, 0}}},
        {"colour of two numbers", "<:C,200,0>Blue", {{"Blue", 0, 0, RGB(200, 0, 255)}}},
        {"lower-case tags", "<:f,arial,20,300>ab<:c,0,0,255>cd", {{"ab", 20, 300, 0}, {"cd", 20, 300, RGB(0, 0, 255)}}},
        {"other tags are dropped", "x<:Z,1>y", {{"xy", 0, 0, 0}}},
        {"unterminated tag ends the text", "ab<:F,Arial,20", {{"ab", 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas drawn(320, 70), expected(320, 70);
        Draw(drawn, c.text);
        Draw(expected, "");
        DrawRuns(expected, c.runs, cellRect.left + 3, cellRect.top + 1, false);
        EXPECT_EQ(Differences(drawn, expected), 0);
    }
}

TEST_F(MultiFontType, HorizontalAlignmentUsesTheTextsOwnWidthAndTextStaysInTheCell)
{
    const char text[] = "<:F,Arial,15,800>Temp<:C,220,0,0> <:F,Arial,15,400>276K";
    CVekCell cell;
    cell.SetText(text);
    Canvas measure(4, 4);
    CFont* old = measure.dc.SelectObject(&sheetFont);
    SIZE best{0, 30};
    type.GetBestSize(&measure.dc, &best, &cell);
    measure.dc.SelectObject(old);
    const int inner = cellRect.right - 1 - cellRect.left;

    Canvas right(320, 70), centre(320, 70);
    Draw(right, text, ALIGN_RIGHT);
    Draw(centre, text, ALIGN_CENTER);
    const RECT interior{cellRect.left, cellRect.top, cellRect.right - 1, cellRect.bottom - 1};
    const auto inkLeft = [&](const Canvas& c) {
        for (int x = interior.left; x < interior.right; ++x)
            if (c.CountNot(RECT{x, interior.top, x + 1, interior.bottom}, kWhite) > 0)
                return x;
        return -1;
    };
    // Ink starts within a pixel or two of the glyph origin.
    EXPECT_NEAR(inkLeft(right), interior.right - best.cx - 3, 2);
    EXPECT_NEAR(inkLeft(centre), interior.left + (inner - best.cx) / 2, 2);

    // Right-aligned text wider than its cell is cut at the cell's left edge.
    Canvas narrow(320, 70);
    narrow.dc.FillSolidRect(0, 0, 320, 70, RGB(1, 2, 3));
    CVekCell wide;
    wide.SetText("<:F,Arial,30,800>Much too wide for this cell");
    wide.SetAlignment(ALIGN_RIGHT);
    RECT r{100, 10, 160, 60};
    type.OnDraw(&narrow.dc, &r, 0, 0, &wide, 0, 0);
    EXPECT_EQ(narrow.CountNot(RECT{0, 0, 100, 70}, RGB(1, 2, 3)), 0);
    EXPECT_EQ(narrow.CountNot(RECT{160, 0, 320, 70}, RGB(1, 2, 3)), 0);
}

TEST_F(MultiFontType, BestSizeSumsTheCharactersInTheirFontsAndWantsHeightTwo)
{
    CVekCell cell;
    cell.SetText(kTruck);
    Canvas canvas(4, 4);
    CFont* old = canvas.dc.SelectObject(&sheetFont);
    SIZE size{75, 20};
    type.GetBestSize(&canvas.dc, &size, &cell);
    int sum = 0;
    for (const TextRun& run : kTruckRuns)
        sum += RunWidth(run);
    EXPECT_EQ(size.cx, sum + 6);
    EXPECT_EQ(size.cy, 2);
    // Measuring leaves the context's font alone.
    EXPECT_EQ(canvas.dc.GetCurrentFont(), &sheetFont);

    // A bitmap adds its width scaled to the incoming row height.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(10, 20, 1, 32, nullptr));
    cell.SetBitmap(&bitmap);
    size = SIZE{75, 40};
    type.GetBestSize(&canvas.dc, &size, &cell);
    EXPECT_EQ(size.cx, sum + 6 + 20);
    canvas.dc.SelectObject(old);
}

TEST_F(MultiFontType, DrawingGivesTheContextBackItsFontAndColours)
{
    Canvas canvas(320, 70);
    CFont* old = canvas.dc.SelectObject(&sheetFont);
    canvas.dc.SetTextColor(RGB(1, 2, 3));
    CVekCell cell;
    cell.SetText("<:F,Arial,20,800>A <:C,9,9,9>B");
    cell.SetAlignment(ALIGN_BOTTOM);
    RECT r = cellRect;
    type.OnDraw(&canvas.dc, &r, 0, 0, &cell, 0, 0);
    EXPECT_EQ(canvas.dc.GetCurrentFont(), &sheetFont);
    EXPECT_EQ(canvas.dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(canvas.dc.GetTextAlign(), static_cast<UINT>(TA_TOP));
    EXPECT_EQ(r.left, cellRect.left);
    canvas.dc.SelectObject(old);
}

TEST_F(MultiFontType, ApplyTagSelectsClampedFontsAndReportsOtherTags)
{
    struct Case {
        const char* body;
        int result;
        LONG height;
        LONG weight;
        const char* face;
    } cases[] = {
        {"F,Arial,15,800", 0, 15, 800, "ARIAL"},
        {"F,Arial,100000,5000", 0, kMarkupMaxSize, kMarkupMaxWeight, "ARIAL"},
        {"F,Arial,-5,400", 0, kMarkupMinSize, 400, "ARIAL"},
        {"F,Arial,0,400", 0, kMarkupMinSize, 400, "ARIAL"},
        {"Q,1,2", 1, 0, 0, nullptr},
    };
    const std::string longFace = "F," + std::string(200, 'x') + ",16,700";
    Canvas canvas(4, 4);
    CFont* old = canvas.dc.SelectObject(&sheetFont);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        canvas.dc.SelectObject(&sheetFont);
        CString body(c.body);
        EXPECT_EQ(type.ApplyTag(&canvas.dc, &body), c.result);
        LOGFONT lf{};
        canvas.dc.GetCurrentFont()->GetLogFont(&lf);
        if (!c.face) {
            EXPECT_EQ(canvas.dc.GetCurrentFont(), &sheetFont);
            continue;
        }
        EXPECT_EQ(canvas.dc.GetCurrentFont(), type.m_tagFont);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_STREQ(lf.lfFaceName, c.face);
    }
    CString body(longFace.c_str());
    EXPECT_EQ(type.ApplyTag(&canvas.dc, &body), 0);
    LOGFONT lf{};
    canvas.dc.GetCurrentFont()->GetLogFont(&lf);
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(31, 'X'));
    CString colour("C,1,2");
    EXPECT_EQ(type.ApplyTag(&canvas.dc, &colour), 0);
    EXPECT_EQ(canvas.dc.GetTextColor(), RGB(1, 2, 255));
    canvas.dc.SelectObject(old);
}

} // namespace
