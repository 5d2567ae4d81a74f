// The "Multi-Font" section of the demonstration sheet:
// text in several fonts and colours from markup.
#include "app/CCellTypeDemoGrid.h"

#include "platform/base/SysColors.h"

namespace {

constexpr long kHeadingRow = 75;

struct MarkupCell {
    int col;
    long row;
    const char* text;
    // Column and row of the corner opposite (col, row). The first entry joins (1,77) to (2,78), a
    // block of two by two; the entry at (4,77) spans two columns of one row. The blocks must not
    // overlap.
    int joinCol;  // the join's far corner
    long joinRow;
};

// Tags sit inside the text: F carries a font and C a colour as three numbers. In (1,79) 255,0,0
// comes before "Red" and 0,0,0 after it.
constexpr MarkupCell kCells[] = {
    {1, 77, "<:F,Arial,12,300>sm <:F,Arial,16,600>Med <:F,Arial,20,900>Lrg <:F,Arial,24,1000>Huge!", 2, 78},
    {1, 79,
     "<:F,Arial,15,400>The<:F,Arial,15,800> <:C,255,0,0>Red<:C,0,0,0> <:F,Arial,15,400>Truck was "
     "<:F,Arial,24,1000>BIG",
     2, 80},
    {4, 77, "<:F,Arial,15,800>Value:<:C,0,0,220> <:F,Arial,15,400>643.54", 5, 77},
    {4, 78, "<:F,Arial,15,800>Temp<:C,220,0,0> <:F,Arial,15,400>276K", 5, 78},
    {4, 79, "<:C,0,100,0>8234<:F,Arial,15,800> <:C,0,0,0>Units", 5, 79},
    {4, 80, "<:F,Arial,12,300>Amount<:F,Arial,19,800> <:C,220,0,0>235,456.76", 5, 80},
};

} // namespace

void CCellTypeDemoGrid::SetupMultiFontSection()
{
    StartSection(kHeadingRow, "Multi-Font");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    for (const MarkupCell& c : kCells) {
        QuickSetCellType(c.col, c.row, m_multiFontIndex);
        QuickSetText(c.col, c.row, c.text);
    }
    QuickSetAlignment(1, 77, ALIGN_BOTTOM);
    QuickSetAlignment(4, 78, ALIGN_RIGHT);
    // Read after the loop, so the markup and type already set in (4,79) are stored again with the
    // border, colour and alignment.
    CVekCell raised;
    GetCell(4, 79, &raised);
    raised.SetBorder(BORDER_RAISED);
    raised.SetBackColor(GetSysColor(COLOR_BTNFACE));
    raised.SetAlignment(ALIGN_VCENTER);
    SetCell(4, 79, &raised);
    QuickSetBackColor(4, 80, RGB(240, 240, 170));
    // The joins come last, once each block's first cell has its text and styles.
    for (const MarkupCell& c : kCells)
        JoinCells(c.col, c.row, c.joinCol, c.joinRow);
}
