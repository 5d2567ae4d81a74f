// CCellTypeDemoGrid: the sheet tab strip. The catalogue is sheet 0; sheet 1 is a
// plain sheet that keeps the grid's own defaults, to compare with. Each tab's id
// is the number of the sheet it shows.
#include "app/CCellTypeDemoGrid.h"

namespace {
constexpr int kCatalogueSheet = 0;
constexpr int kDefaultsSheet = 1;
constexpr int kStripWidth = 200;
constexpr int kDefaultsCols = 8;
constexpr long kDefaultsRows = 40;
}  // namespace

// Runs with the sheet set-up, so twice at creation: the second run finds the
// sheets and tabs in place and changes nothing.
void CCellTypeDemoGrid::SetupSheetTabs()
{
    SetNumberSheets(2);
    AddTab("Cell Types", kCatalogueSheet);
    AddTab("Defaults", kDefaultsSheet);
    if (GetTabWidth() == 0)
        SetTabWidth(kStripWidth);
}

// Only the shape is given; sizes, colours, fonts and switches stay the grid's.
void CCellTypeDemoGrid::OnSheetSetup(int sheetNumber)
{
    if (sheetNumber != kDefaultsSheet)
        return;
    SetNumberCols(kDefaultsCols, FALSE);
    SetNumberRows(kDefaultsRows, FALSE);
}

void CCellTypeDemoGrid::OnTabSelected(int tabId)
{
    if (tabId != GetSheetNumber())
        SetSheetNumber(tabId, TRUE);
}
