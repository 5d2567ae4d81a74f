// A sample sheet of the standard cell type — borders, alignments, colours, fonts,
// bitmaps, multi-line, ellipsis, label and overflowing text — painted classic and
// in both visual styles, and saved as one PNG for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "grid/themes/VekThemes.h"
#include "platform/base/PlatformSettings.h"
#include "platform/base/Version.h"
#include "platform/window/CClientDC.h"
#include "support/PaintSheet.h"

namespace {

// Six columns of 120 pixels take 720, so with the side heading's width set to 0 a whole row of
// samples fits, with 40 pixels to spare.
constexpr int kWidth = 760;
constexpr int kHeight = 330;

class SampleSheet : public PaintTest {
protected:
    // The theme switches are static and outlive the fixture, so the classic look is put back here,
    // even after a failed ASSERT in the test body. Releasing follows the style change because
    // setting a style can fill the part table again.
    void TearDown() override
    {
        CVekThemes::SetThemeStyle(0);
        CVekThemes::SetUseThemes(false);
        CVekThemes::ReleaseThemes();
        platform::ReloadPlatformSettings();
    }

    // Reads the whole cell, changes it and writes it back, so what an earlier call set survives
    // unless it is set again. A null text keeps the old one. As a plain function pointer, adjust
    // takes lambdas without captures.
    void Cell(int col, long row, const char* text, void (*adjust)(CVekCell&) = nullptr)
    {
        CVekCell cell;
        ctrl.GetCell(col, row, &cell);
        if (text)
            cell.SetText(text);
        if (adjust)
            adjust(cell);
        ctrl.SetCell(col, row, &cell);
    }
    void Style(int col, long row, void (*adjust)(CVekCell&)) { Cell(col, row, nullptr, adjust); }

    // Fills the bitmap with a and lays a block of b over its middle, from one quarter to three
    // quarters in integer division: 14 × 14 gives a block from 3 to 10, and 40 × 60 one from (10,
    // 15) to (30, 45).
    void MakeBitmap(CBitmap& bitmap, int width, int height, COLORREF a, COLORREF b)
    {
        CClientDC screen(ctrl.m_grid);
        // Made compatible with the window's context and not with mem, because a new memory context
        // holds a monochrome bitmap and would pass that format on.
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, width, height));
        CDC mem;
        ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
        CBitmap* old = mem.SelectObject(&bitmap);
        const CRect all(0, 0, width, height);
        mem.FillSolidRect(&all, a);
        const CRect inner(width / 4, height / 4, width * 3 / 4, height * 3 / 4);
        mem.FillSolidRect(&inner, b);
        // A bitmap can be selected into one context at a time, so it has to leave mem before it
        // can be drawn from another.
        mem.SelectObject(old);
    }

    // Create runs first because the cell calls need the grid it makes. Fonts, pen and bitmaps are
    // fixture members, not locals, since cells are given their addresses and are painted after
    // this method has returned.
    void BuildSheet()
    {
        Create(kWidth, kHeight, 6, 10);
        ctrl.m_GI->m_sideHdgWidth = 0;
        for (int c = 0; c < 6; ++c)
            ctrl.SetColWidth(c, 120);
        ctrl.SetRowHeight(4, 36);
        ctrl.SetRowHeight(5, 44);
        ASSERT_TRUE(bold.CreateFont(-15, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
        ASSERT_TRUE(serif.CreateFont(-16, 0, 0, 0, 400, 1, 0, 0, 0, 0, 0, 0, 0, "Times New Roman"));
        ASSERT_TRUE(mono.CreateFont(-13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New"));
        ASSERT_TRUE(red.CreatePen(PS_SOLID, 1, RGB(200, 0, 0)));
        MakeBitmap(small, 14, 14, RGB(0, 120, 200), RGB(255, 220, 0));
        // At 60 pixels this one is higher than its 36-pixel row, so it has to shrink to fit; the
        // 14-pixel one does not.
        MakeBitmap(tall, 40, 60, RGB(0, 150, 60), RGB(255, 255, 255));

        // Row 0: alignments.
        Cell(0, 0, "left");
        Cell(1, 0, "centre", [](CVekCell& c) { c.SetAlignment(ALIGN_CENTER | ALIGN_VCENTER); });
        Cell(2, 0, "right", [](CVekCell& c) { c.SetAlignment(ALIGN_RIGHT | ALIGN_VCENTER); });
        Cell(3, 0, "bottom", [](CVekCell& c) { c.SetAlignment(ALIGN_LEFT | ALIGN_BOTTOM); });
        Cell(4, 0, "centre bottom", [](CVekCell& c) { c.SetAlignment(ALIGN_CENTER | ALIGN_BOTTOM); });
        Cell(5, 0, "right vcentre", [](CVekCell& c) { c.SetAlignment(ALIGN_RIGHT | ALIGN_VCENTER); });
        // Row 1: borders.
        Cell(0, 1, "thin", [](CVekCell& c) { c.SetBorder(BORDER_THIN_LEFT | BORDER_THIN_TOP | BORDER_THIN_RIGHT | BORDER_THIN_BOTTOM); });
        Cell(1, 1, "medium", [](CVekCell& c) { c.SetBorder(BORDER_MEDIUM_LEFT | BORDER_MEDIUM_TOP | BORDER_MEDIUM_RIGHT | BORDER_MEDIUM_BOTTOM); });
        Cell(2, 1, "thick", [](CVekCell& c) { c.SetBorder(BORDER_THICK_LEFT | BORDER_THICK_TOP | BORDER_THICK_RIGHT | BORDER_THICK_BOTTOM); });
        Cell(3, 1, "raised", [](CVekCell& c) { c.SetBorder(BORDER_RAISED); });
        Cell(4, 1, "recessed", [](CVekCell& c) { c.SetBorder(BORDER_RECESSED); });
        Cell(5, 1, "red thick left");
        {
            // Done by hand because the border colour needs the address of a member, which a lambda
            // without captures cannot reach. GetCell brings back the text stored just above.
            CVekCell cell;
            ctrl.GetCell(5, 1, &cell);
            cell.SetBorder(BORDER_THIN_LEFT | BORDER_THICK_LEFT | BORDER_THIN_BOTTOM);
            cell.SetBorderColor(&red);
            ctrl.SetCell(5, 1, &cell);
        }
        // Row 2: colours.
        Cell(0, 2, "red text", [](CVekCell& c) { c.SetTextColor(RGB(200, 0, 0)); });
        Cell(1, 2, "on yellow", [](CVekCell& c) { c.SetBackColor(RGB(255, 240, 150)); });
        Cell(2, 2, "white on navy", [](CVekCell& c) {
            c.SetTextColor(RGB(255, 255, 255));
            c.SetBackColor(RGB(20, 30, 110));
        });
        // Nothing set here selects the cell; the blocks at the end of this method do, as for the
        // last cell of this row.
        Cell(3, 2, "selected");
        Cell(4, 2, "disabled", [](CVekCell& c) { c.SetCellTypeEx(EXSTYLE_DISABLED); });
        Cell(5, 2, "selected disabled", [](CVekCell& c) { c.SetCellTypeEx(EXSTYLE_DISABLED); });
        // Row 3: fonts.
        ctrl.QuickSetText(0, 3, "Arial bold");
        ctrl.QuickSetFont(0, 3, &bold);
        ctrl.QuickSetText(1, 3, "Times italic");
        ctrl.QuickSetFont(1, 3, &serif);
        ctrl.QuickSetText(2, 3, "Courier");
        ctrl.QuickSetFont(2, 3, &mono);
        ctrl.QuickSetText(3, 3, "default font");
        // Row 4 (36 px): bitmaps.
        ctrl.QuickSetBitmap(0, 4, &small);
        ctrl.QuickSetText(1, 4, "small bitmap");
        ctrl.QuickSetBitmap(1, 4, &small);
        ctrl.QuickSetText(2, 4, "tall, shrunk");
        ctrl.QuickSetBitmap(2, 4, &tall);
        Cell(3, 4, "bitmap, right", [](CVekCell& c) { c.SetAlignment(ALIGN_RIGHT | ALIGN_VCENTER); });
        ctrl.QuickSetBitmap(3, 4, &small);
        // Row 5 (44 px): multi-line, ellipsis, label.
        Cell(0, 5, "Multi-line text wraps onto the next line", [](CVekCell& c) { c.SetCellTypeEx(EXSTYLE_MULTILINE); });
        Cell(1, 5, "Centred lines wrap as well here", [](CVekCell& c) {
            c.SetCellTypeEx(EXSTYLE_MULTILINE);
            c.SetAlignment(ALIGN_CENTER);
        });
        Cell(2, 5, "An ellipsis ends text that is too long", [](CVekCell& c) { c.SetCellTypeEx(EXSTYLE_ELLIPSIS); });
        // Text and label differ so that the picture shows which of the two was painted.
        Cell(3, 5, "the text", [](CVekCell& c) {
            c.SetLabelText("the label");
            c.SetCellTypeEx(EXSTYLE_LABELTEXT);
        });
        // Row 6: overflow; row 7: the same stopped by a neighbour; row 8: a join.
        ctrl.QuickSetText(0, 6, "This left-aligned text overflows into the empty cells to its right");
        ctrl.QuickSetText(0, 7, "This text is cut off by its neighbour");
        ctrl.QuickSetText(1, 7, "neighbour");
        // Cell (2, 7) to the left stays empty on purpose: the test searches it for stray text
        // pixels.
        ctrl.QuickSetText(3, 7, "right-aligned does not overflow at all");
        ctrl.QuickSetAlignment(3, 7, ALIGN_RIGHT);
        ctrl.JoinCells(0, 8, 2, 9);
        Cell(0, 8, "joined 3 × 2", [](CVekCell& c) { c.SetAlignment(ALIGN_CENTER | ALIGN_VCENTER); });

        // A block that starts and ends on one cell covers just that cell, so two blocks mark (3,
        // 2) and (5, 2) and leave the disabled cell between them unselected, for comparison.
        ctrl.m_GI->m_multiSelectFlag = TRUE;
        ctrl.m_GI->m_multiSelect->StartBlock(3, 2);
        ctrl.m_GI->m_multiSelect->EndBlock(3, 2);
        ctrl.m_GI->m_multiSelect->StartBlock(5, 2);
        ctrl.m_GI->m_multiSelect->EndBlock(5, 2);
    }

    CFont bold, serif, mono;
    CPen red;
    CBitmap small, tall;
};

TEST_F(SampleSheet, ClassicAndBothVisualStylesAreSavedAsOnePicture)
{
    BuildSheet();
    CRect area;
    ctrl.m_grid->GetClientRect(&area);
    CDC sheet;
    CBitmap picture;
    {
        CClientDC screen(ctrl.m_grid);
        ASSERT_TRUE(sheet.CreateCompatibleDC(&screen));
        // Three client areas high, one below the other for the three looks.
        ASSERT_TRUE(picture.CreateCompatibleBitmap(&screen, area.Width(), area.Height() * 3));
    }
    CBitmap* old = sheet.SelectObject(&picture);
    std::vector<std::vector<COLORREF>> renders;
    // Pass -1 leaves the theme switches alone and so gives the classic look; 0 and 1 turn styles
    // on and pick the style of that number.
    for (int style = -1; style <= 1; ++style) {
        SCOPED_TRACE(style);
        if (style >= 0) {
            platform::SetVisualStylesEnabled(true);
            platform::ResetReportedVersion();
            CVekThemes::SetUseThemes(true);
            CVekThemes::SetThemeStyle(style);
            ASSERT_TRUE(CVekThemes::ThemesActive());
        }
        // The paint messages must have run before the pixels are read, or the render would still
        // show the previous look.
        ctrl.m_grid->Update();
        RunUntilIdle();
        renders.push_back(Pixels());
        // Right-aligned text too wide for its cell stays inside it, themed or not:
        // its empty left neighbour shows no dark text pixels.
        CRect gap;
        ctrl.GetCellRect(2, 7, &gap);
        int dark = 0;
        {
            CClientDC grid(ctrl.m_grid);
            // The last pixel row and column are left out, so a grid line along those edges is not
            // taken for text.
            for (int y = gap.top; y < gap.bottom - 1; ++y) {
                for (int x = gap.left; x < gap.right - 1; ++x) {
                    const COLORREF p = grid.GetPixel(x, y);
                    // The comparison yields 0 or 1 and is added to the count. Black sums to 0 and
                    // counts; a light grey of 192 per channel sums to 576 and does not.
                    dark += GetRValue(p) + GetGValue(p) + GetBValue(p) < 300;
                }
            }
        }
        EXPECT_EQ(dark, 0);
        CClientDC screen(ctrl.m_grid);
        // Style -1 lands at the top, 0 one client height down and 1 two heights down.
        sheet.BitBlt(0, area.Height() * (style + 1), area.Width(), area.Height(), &screen, 0, 0, SRCCOPY);
    }
    // Takes the picture out of the memory context before it is saved, since reading a bitmap's
    // bits requires that it is not selected.
    sheet.SelectObject(old);
    // The three looks differ from one another.
    EXPECT_NE(renders[0], renders[1]);
    EXPECT_NE(renders[1], renders[2]);
    const std::filesystem::path dir = std::filesystem::path(ZORVEL_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "paint_sample_sheet.png").string();
    EXPECT_TRUE(picture.SaveAsPNG(path.c_str()));
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
