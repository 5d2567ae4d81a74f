// The "Marquee" section of the demonstration sheet: texts that scroll through
// their cells like a ticker; the one labelled "CELLTYPE_IS_EDITABLE" can be edited
// while it scrolls.
#include "app/CCellTypeDemoGrid.h"

#include "platform/base/SysColors.h"

namespace {

constexpr long kHeadingRow = 99;

} // namespace

void CCellTypeDemoGrid::SetupMarqueeSection()
{
    StartSection(kHeadingRow, "Marquee");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(3, kHeadingRow, "Advanced");

    auto marqueeCell = [this](int col, long row, const char* text) {
        QuickSetText(col, row, text);
        QuickSetCellType(col, row, m_marqueeIndex);
    };
    marqueeCell(1, 101, "Scroll large amounts of text...");
    marqueeCell(1, 102, "  Great for real-time data");
    QuickSetTextColor(1, 102, RGB(220, 0, 0));
    QuickSetAlignment(1, 102, ALIGN_VCENTER);
    QuickSetFont(1, 102, &m_largeFont);

    marqueeCell(3, 101, "This one is editable...");
    QuickSetLabelText(3, 101, "CELLTYPE_IS_EDITABLE");
    marqueeCell(3, 102, "Uses many standard display settings");
    CVekCell cell;
    GetCell(3, 102, &cell);
    cell.SetBorder(BORDER_RAISED);
    cell.SetBackColor(GetSysColor(COLOR_BTNFACE));
    cell.SetAlignment(ALIGN_VCENTER);
    SetCell(3, 102, &cell);
}
