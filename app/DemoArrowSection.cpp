// The "Arrow" section of the demonstration sheet: the built-in arrow type in its
// four directions, then on coloured, raised and recessed cells.
#include "app/CCellTypeDemoGrid.h"

#include "platform/base/SysColors.h"

namespace {

// StartSection makes row 60 the spacer, so the arrows go in row 61. The three rows belong together
// when the section is moved.
constexpr long kHeadingRow = 59;
constexpr long kArrowRow = 61;
// The arrow type is built into the grid and so has a fixed index, below the demo's own types,
// which start at 4.
constexpr int kArrowTypeIndex = 3;

} // namespace

void CCellTypeDemoGrid::SetupArrowSection()
{
    StartSection(kHeadingRow, "Arrow");
    SetSectionTitle(1, kHeadingRow, "Basic", 4);
    SetSectionTitle(6, kHeadingRow, "More Styles", 8);

    const struct {
        int col;
        long style;
    } basic[] = {{1, ARROW_LEFT}, {2, ARROW_RIGHT}, {3, ARROW_DOUBLERIGHT}, {4, ARROW_DOUBLELEFT}};
    for (const auto& arrow : basic) {
        // The type chooses what draws the cell, and the extended style then chooses the direction
        // of the arrow.
        QuickSetCellType(arrow.col, kArrowRow, kArrowTypeIndex);
        QuickSetCellTypeEx(arrow.col, kArrowRow, arrow.style);
    }

    QuickSetCellType(6, kArrowRow, kArrowTypeIndex);
    QuickSetCellTypeEx(6, kArrowRow, ARROW_LEFT);
    QuickSetBackColor(6, kArrowRow, RGB(220, 220, 255));
    QuickSetTextColor(6, kArrowRow, RGB(100, 100, 100));

    CVekCell raised;
    // Reading the cell first keeps the properties not set here, and one SetCell writes all the
    // changes together.
    GetCell(7, kArrowRow, &raised);
    raised.SetCellType(kArrowTypeIndex);
    raised.SetCellTypeEx(ARROW_RIGHT);
    // The colour is looked up once, during set-up, and stored in the cell as a plain value.
    raised.SetBackColor(GetSysColor(COLOR_BTNFACE));
    raised.SetBorder(BORDER_RAISED);
    raised.SetTextColor(RGB(255, 255, 255));
    SetCell(7, kArrowRow, &raised);

    CVekCell recessed;
    GetCell(8, kArrowRow, &recessed);
    recessed.SetCellType(kArrowTypeIndex);
    recessed.SetCellTypeEx(ARROW_DOUBLERIGHT);
    recessed.SetBackColor(RGB(220, 220, 110));
    recessed.SetBorder(BORDER_RECESSED);
    SetCell(8, kArrowRow, &recessed);
}
