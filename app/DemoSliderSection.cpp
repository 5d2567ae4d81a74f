// The "Slider" section of the demonstration sheet: a basic slider, one that
// copies its value into the cell below, and three that mix the colour of (5,57).
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 54;
constexpr long kSliderRow = 56;
constexpr int kMixCol = 5;

// What moving a slider of the "Advanced" group changes.
constexpr long kCopyValue = 170;
constexpr long kMixRed = 171;
constexpr long kMixGreen = 172;
constexpr long kMixBlue = 173;

// A colour with one channel (0 red, 1 green, 2 blue) replaced.
COLORREF WithChannel(COLORREF color, int channel, int value)
{
    int rgb[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    rgb[channel] = value;
    return RGB(rgb[0], rgb[1], rgb[2]);
}

} // namespace

void CCellTypeDemoGrid::SetupSliderSection()
{
    StartSection(kHeadingRow, "Slider");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(3, kHeadingRow, "Advanced");
    // The end column lies before the start column: the join is refused, and the
    // title stays within its own cell.
    JoinCells(3, kHeadingRow, 2, kHeadingRow);

    struct SliderCell {
        int col;
        const char* text;
        long param;  // -1: none
    };
    static const SliderCell kSliders[] = {
        {1, "1", -1}, {3, "30", kCopyValue}, {4, "0", kMixRed}, {5, "0", kMixGreen}, {6, "0", kMixBlue},
    };
    for (const SliderCell& s : kSliders) {
        CVekCell cell;
        GetCell(s.col, kSliderRow, &cell);
        cell.SetText(s.text);
        cell.SetCellType(m_sliderIndex);
        if (s.param >= 0)
            cell.SetParam(s.param);
        SetCell(s.col, kSliderRow, &cell);
    }

    // The colour the three sliders of columns 4 to 6 mix, drawn plainly in every look.
    CVekCell mix;
    GetCell(kMixCol, kSliderRow + 1, &mix);
    mix.SetUseThemes(false);
    mix.SetBackColor(RGB(0, 0, 0));
    SetCell(kMixCol, kSliderRow + 1, &mix);
}

// param is the slider's new position, 0 to 100. f runs from 255 down to 0;
// the mixed channel is 255 - f, taken in double from the single-precision f so
// that a full slider gives 254 (both truncations drop the fraction).
int CCellTypeDemoGrid::NotifySlider(int col, long row, long /*msg*/, long param)
{
    CVekCell cell;
    if (GetCell(col, row, &cell) != 0)
        return 1;
    const float f = static_cast<float>(255 - param * 2.55);
    const int i = static_cast<int>(f);
    const int g = static_cast<int>(255 - static_cast<double>(f));
    int targetCol = col;
    int channel = 0;
    switch (cell.GetParam()) {
    case kCopyValue: {
        const CString text = cell.GetText();
        QuickSetText(col, row + 1, text);
        RedrawCell(col, row + 1);
        return 1;
    }
    case kMixRed:
        cell.SetBackColor(RGB(255, i, i));
        targetCol = col + 1;
        channel = 0;
        break;
    case kMixGreen:
        cell.SetBackColor(RGB(i, 255, i));
        channel = 1;
        break;
    case kMixBlue:
        cell.SetBackColor(RGB(i, i, 255));
        targetCol = col - 1;
        channel = 2;
        break;
    default:
        return 1;
    }
    SetCell(col, row, &cell);
    CVekCell mix;
    GetCell(targetCol, row + 1, &mix);
    mix.SetBackColor(WithChannel(mix.GetBackColor(), channel, g));
    SetCell(targetCol, row + 1, &mix);
    RedrawCell(targetCol, row + 1);
    return 1;
}
