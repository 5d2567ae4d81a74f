// The "Spin Button" section of the demonstration sheet: spin buttons stepping
// through numbers, words and colours. The spin type only reports up and down;
// the handler here changes the cell.
#include <algorithm>
#include <cstring>
#include <string>

#include "app/CCellTypeDemoGrid.h"
#include "app/DemoCell.h"

namespace {

constexpr long kHeadingRow = 49;
constexpr long kNumbers = 160;
constexpr long kWords = 161;
constexpr long kTitles = 162;
constexpr long kColours = 163;
constexpr long kTexts = 164;
constexpr long kEditable = 120;
constexpr long kHighestNumber = 10;

const char* const kWordList[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
const char* const kTitleList[] = {"Mr", "Mrs", "Ms", "Miss", "Dr"};
const char* const kTextList[] = {"A Long Piece of Text", "Another Piece of Text", "Even More Text",
                                 "This is the End"};
const COLORREF kColourList[] = {RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255)};

struct TextList {
    const char* const* items;
    int count;
};

template <int N>
constexpr TextList ListOf(const char* const (&items)[N])
{
    return {items, N};
}

// The words a parameter steps through; none for a parameter that steps no words.
TextList WordsFor(long param)
{
    switch (param) {
    case kWords:
    case kEditable: return ListOf(kWordList);
    case kTitles: return ListOf(kTitleList);
    case kTexts: return ListOf(kTextList);
    default: return {nullptr, 0};
    }
}

// +1 up, -1 down, 0 for any other code (the current entry is written back).
int StepOf(long msg)
{
    if (msg == CTN_SPIN_UP)
        return 1;
    return msg == CTN_SPIN_DOWN ? -1 : 0;
}

// The entry after (step 1) or before (-1) position, wrapping at both ends.
int Stepped(int position, int count, int step)
{
    return (position + step + count) % count;
}

// 0 … 10, wrapping. A number beyond the range (or beyond 32 bits) steps back into it.
void StepNumber(CVekCell& cell, int step)
{
    int stored = 0;
    cell.GetNumber(&stored);
    long n = std::clamp<long>(stored, -1, kHighestNumber + 1) + step;
    if (n > kHighestNumber)
        n = 0;
    if (n < 0)
        n = kHighestNumber;
    cell.SetText(std::to_string(n).c_str());
}

// A text not in the list counts as its first entry.
void StepWord(CVekCell& cell, const TextList& list, int step)
{
    const char* text = cell.GetText();
    int position = 0;
    for (int i = 0; text && i < list.count; ++i) {
        if (std::strcmp(text, list.items[i]) == 0) {
            position = i;
            break;
        }
    }
    cell.SetText(list.items[Stepped(position, list.count, step)]);
}

void StepColour(CVekCell& cell, int step)
{
    const int count = static_cast<int>(std::size(kColourList));
    const COLORREF* found = std::find(kColourList, kColourList + count, cell.GetBackColor());
    const int position = found == kColourList + count ? 0 : static_cast<int>(found - kColourList);
    cell.SetBackColor(kColourList[Stepped(position, count, step)]);
}

} // namespace

void CCellTypeDemoGrid::SetupSpinSection()
{
    StartSection(kHeadingRow, "Spin Button");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(4, kHeadingRow, "More Styles", 5);

    const long type = m_spinIndex;
    CDemoCell(*this, 1, 51, type).Text("1").Param(kNumbers).Store();
    CDemoCell(*this, 1, 52, type).Text("One").Param(kWords).Align(ALIGN_CENTER).Store();
    CDemoCell(*this, 2, 51, type).Text("Mr").Param(kTitles).Align(ALIGN_RIGHT).Store();
    CDemoCell(*this, 2, 52, type).Param(kColours).BackColor(RGB(255, 0, 0)).Store();
    CDemoCell(*this, 4, 51, type).Text("A Long Piece of Text").Param(kTexts).Style(EXSTYLE_ELLIPSIS).Store();
    CDemoCell(*this, 4, 52, type).Text("Editable").Param(kEditable).Store();
}

int CCellTypeDemoGrid::NotifySpin(int col, long row, long msg, long /*param*/)
{
    CVekCell cell;
    if (GetCell(col, row, &cell) != 0)
        return 1;
    const int step = StepOf(msg);
    const long p = cell.GetParam();
    const TextList words = WordsFor(p);
    if (p == kNumbers)
        StepNumber(cell, step);
    else if (p == kColours)
        StepColour(cell, step);
    else if (words.items)
        StepWord(cell, words, step);
    else
        return 1;
    SetCell(col, row, &cell);
    return 1;
}
