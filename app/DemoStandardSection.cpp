// The "Standard" section of the demonstration sheet:
// plain cells with fonts,
// colours, alignments, overlapping text, a bitmap, multi-line text and ellipsis.
#include "app/CCellTypeDemoGrid.h"

namespace {

// Places only the heading and the titles. The cells below use literal rows 3 to 7, so moving the
// section means changing both.
constexpr long kHeadingRow = 1;

// Shared by the three cells of column 8, so that those rows differ only in font and alignment.
const char kEllipsisText[] = "Shows Ellipsis if text is too long";

} // namespace

void CCellTypeDemoGrid::SetupStandardSection()
{
    StartSection(kHeadingRow, "Standard");
    SetSectionTitle(1, kHeadingRow, "Basic", 4);
    SetSectionTitle(6, kHeadingRow, "Multi-line");
    SetSectionTitle(8, kHeadingRow, "Ellipsis");
    // Rows 3 to 5 hold the vertical alignments and the two-line texts, so they get a set height;
    // rows 6 and 7 are not changed here.
    for (long row = 3; row <= 5; ++row)
        SetRowHeight(row, 30);
    SetupStandardBasics();
    SetupStandardTextStyles();
}

// Columns 1 to 4: fonts, colours, alignments, overlapping text and a bitmap.
void CCellTypeDemoGrid::SetupStandardBasics()
{
    QuickSetText(1, 3, "Text");
    QuickSetText(1, 4, "Text");
    // The font is a member of the grid, not a local, so the address passed here stays valid after
    // this method returns.
    QuickSetFont(1, 4, &m_largeFont);
    QuickSetText(1, 5, "Text");
    QuickSetFont(1, 5, &m_timesFont);
    // Column 2 of this row gets no text in this section, which leaves the long text room to run
    // over.
    QuickSetText(1, 6, "Fully Supports Cell Overlapping");
    QuickSetText(1, 7, "Full bitmap support");
    QuickSetBitmap(1, 7, &m_cellBitmap);
    JoinCells(1, 7, 2, 7);
    QuickSetText(3, 7, " ");

    QuickSetText(2, 3, "Text");
    QuickSetTextColor(2, 3, RGB(255, 0, 0));
    QuickSetText(2, 4, "Text");
    QuickSetTextColor(2, 4, RGB(0, 255, 0));
    QuickSetText(2, 5, "Text");
    QuickSetBackColor(2, 5, RGB(0, 0, 255));

    QuickSetText(3, 3, "Left");
    QuickSetText(3, 4, "Center");
    QuickSetAlignment(3, 4, 4);
    QuickSetText(3, 5, "Right");
    QuickSetAlignment(3, 5, 2);
    QuickSetText(4, 3, "Left Bottom");
    QuickSetAlignment(4, 3, 17);
    QuickSetText(4, 4, "Center");
    // The values add up from flags: 36 is 32 + 4 and the 34 below is 32 + 2, where 4 and 2 are the
    // plain "Center" and "Right" of column 3.
    QuickSetAlignment(4, 4, 36);
    QuickSetText(4, 5, "Right Center");
    QuickSetAlignment(4, 5, 34);
}

// Columns 6 and 8: multi-line text and text cut with an ellipsis.
void CCellTypeDemoGrid::SetupStandardTextStyles()
{
    QuickSetText(6, 3, "Fully Supports\nMulti-line Text");
    QuickSetCellTypeEx(6, 3, EXSTYLE_MULTILINE);
    QuickSetText(6, 4, "Multi\nline");
    QuickSetCellTypeEx(6, 4, EXSTYLE_MULTILINE);
    QuickSetAlignment(6, 4, 4);
    QuickSetText(6, 5, "Multi\nline");
    QuickSetCellTypeEx(6, 5, EXSTYLE_MULTILINE);
    QuickSetAlignment(6, 5, 2);

    QuickSetText(8, 3, kEllipsisText);
    QuickSetCellTypeEx(8, 3, EXSTYLE_ELLIPSIS);
    QuickSetAlignment(8, 3, 8);
    QuickSetText(8, 4, kEllipsisText);
    QuickSetCellTypeEx(8, 4, EXSTYLE_ELLIPSIS);
    QuickSetFont(8, 4, &m_largeFont);
    QuickSetAlignment(8, 4, 32);
    QuickSetText(8, 5, kEllipsisText);
    QuickSetCellTypeEx(8, 5, EXSTYLE_ELLIPSIS);
    QuickSetFont(8, 5, &m_timesFont);
    QuickSetAlignment(8, 5, 16);
}
