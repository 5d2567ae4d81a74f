// The "Slider" section of the demonstration sheet:
// sliders, and three that mix a colour.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 54;

} // namespace

void CCellTypeDemoGrid::SetupSliderSection()
{
    StartSection(kHeadingRow, "Slider");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(3, kHeadingRow, "Advanced");
}

int CCellTypeDemoGrid::NotifySlider(int /*col*/, long /*row*/, long /*msg*/, long /*param*/)
{
    return 1;
}
