// The "Droplist" section of the demonstration sheet:
// drop lists: fixed, hidden-button, dynamically filled, rewriting and editable lists.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/CCellTypeDemoGrid.h"
#include "platform/base/CStringList.h"
#include "platform/base/Time.h"

namespace {

constexpr long kHeadingRow = 9;
constexpr long kDropListType = 1;

// Each value is stored as a cell's parameter by SetupDroplistBehaviours and read back by
// NotifyDropList, which picks its branch from it; two equal values would make two lists behave
// alike.
constexpr long kRandomList = 110;
constexpr long kOtherColours = 111;
constexpr long kNumberWords = 113;
constexpr long kStateCodes = 114;
// NotifyDropList has no branch for this value. IsEditableCell in app/DemoEvents.cpp compares the
// parameter with its own constant of 120, so the two must stay equal.
constexpr long kEditable = 120;

// A newline ends each item, the last one included.
const char kThreeItems[] = "One\nTwo\nThree\n";
const char kFiveItems[] = "One\nTwo\nThree\nFour\nFive\n";
const char kTwentyItems[] =
    "One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight\nNine\nTen\nElevn\nTwelve\nThirteen\nFourteen\nFifteen\n"
    "Sixteen\nSeventeen\nEighteen\nNineteen\nTwenty\n";

// The name is both the item offered and the text Rewrite looks for; the code is what replaces it.
struct NameAndCode {
    const char* name;
    const char* code;
};

// NotifyDropList adds the names in this order, so the order here is the order of the opened list.
const NameAndCode kStates[] = {
    {"ALABAMA", "AL"},        {"ALASKA", "AK"},          {"ARIZONA", "AZ"},
    {"ARKANSAS", "AR"},       {"CALIFORNIA", "CA"},      {"COLORADO", "CO"},
    {"CONNECTICUT", "CT"},    {"DELAWARE", "DE"},        {"DISTRICT OF COLUMBIA", "DC"},
    {"FLORIDA", "FL"},        {"GEORGIA", "GA"},         {"GUAM", "GU"},
    {"HAWAII", "HI"},         {"IDAHO", "ID"},           {"ILLINOIS", "IL"},
    {"INDIANA", "IN"},        {"IOWA", "IA"},            {"KANSAS", "KS"},
    {"KENTUCKY", "KY"},       {"LOUISIANA", "LA"},       {"MAINE", "ME"},
    {"MARSHALL ISLANDS", "MH"}, {"MARYLAND", "MD"},      {"MASSACHUSETTS", "MA"},
    {"MICHIGAN", "MI"},       {"MINNESOTA", "MN"},       {"MISSISSIPPI", "MS"},
    {"MISSOURI", "MO"},       {"MONTANA", "MT"},         {"NEBRASKA", "NE"},
    {"NEVADA", "NV"},         {"NEW HAMPSHIRE", "NH"},   {"NEW JERSEY", "NJ"},
    {"NEW MEXICO", "NM"},     {"NEW YORK", "NY"},        {"NORTH CAROLINA", "NC"},
    {"NORTH DAKOTA", "ND"},   {"NORTHERN MARIANA ISLANDS", "MP"}, {"OHIO", "OH"},
    {"OKLAHOMA", "OK"},       {"OREGON", "OR"},          {"PALAU", "PW"},
    {"PENNSYLVANIA", "PA"},   {"PUERTO RICO", "PR"},     {"RHODE ISLAND", "RI"},
    {"SOUTH CAROLINA", "SC"}, {"SOUTH DAKOTA", "SD"},    {"TENNESSEE", "TN"},
    {"TEXAS", "TX"},          {"UTAH", "UT"},            {"VERMONT", "VT"},
    {"VIRGIN ISLANDS", "VI"}, {"VIRGINIA", "VA"},        {"WASHINGTON", "WA"},
    {"WEST VIRGINIA", "WV"},  {"WISCONSIN", "WI"},       {"WYOMING", "WY"},
};

// The first strings must match the items in the label of (7,11) exactly, or a choice there stays a
// digit.
const NameAndCode kNumberNames[] = {{"1", "One"}, {"2", "Two"}, {"3", "Three"}};

// The pointers the notifications carry in their parameter.
template <class T>
T* Pointed(long param)
{
    // The long is converted to pointer width before the cast. T has to fit the message:
    // NotifyDropList takes a CStringList when a list starts and a CString when an item is
    // selected.
    return reinterpret_cast<T*>(static_cast<intptr_t>(param));
}

// Replaces text by the second of the pair whose first it equals exactly.
template <size_t N>
void Rewrite(CString* text, const NameAndCode (&pairs)[N])
{
    // Text that matches no pair is left as it is. With kNumberNames "2" becomes "Two"; with
    // kStates "OHIO" becomes "OH".
    for (const NameAndCode& pair : pairs) {
        if (*text == pair.name) {
            *text = pair.code;
            // Stopping here keeps the new text from being compared with the remaining pairs.
            return;
        }
    }
}

void AddRandomItems(CStringList* list)
{
    list->AddTail("Rnd # of Items");
    // Seeding from the tick count on every call lets the number of items differ from one opening
    // to the next.
    srand(GetTickCount());
    // The count runs from 1 to 20. If rand() gives 45, 45 % 20 + 1 is 6, and the list gets the
    // heading plus "Dyn Item 0" to "Dyn Item 5".
    const int count = rand() % 20 + 1;
    for (int i = 0; i < count; ++i) {
        CString item;
        item.Format("Dyn Item %d", i);
        list->AddTail(item);
    }
}

void AddOtherColours(CStringList* list, const char* current)
{
    for (const char* colour : {"Red", "Green", "Blue"}) {
        // A null current text counts as empty and so excludes nothing. The match is
        // case-sensitive: "Red" leaves Green and Blue, while "red" would leave all three.
        if (std::strcmp(colour, current ? current : "") != 0)
            list->AddTail(colour);
    }
}

} // namespace

void CCellTypeDemoGrid::SetupDroplistSection()
{
    StartSection(kHeadingRow, "Droplist");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetSectionTitle(3, kHeadingRow, "Hide");
    SetSectionTitle(5, kHeadingRow, "Dynamic");
    SetSectionTitle(7, kHeadingRow, "Change");
    SetSectionTitle(9, kHeadingRow, "Editable");
    SetRowHeight(14, 24);
    SetupDroplistBasic();
    SetupDroplistHidden();
    SetupDroplistBehaviours();
}

// Column 1: lists of 3, 20 and 5 items in several looks, and one with a bitmap.
void CCellTypeDemoGrid::SetupDroplistBasic()
{
    CVekCell cell;
    cell.SetCellType(kDropListType);
    // The type goes onto all four rows in one call; the calls below then add each row's own text,
    // items and look.
    SetCellRange(1, 11, 1, 14, &cell);
    QuickSetText(1, 11, "One");
    QuickSetLabelText(1, 11, kThreeItems);
    QuickSetText(1, 12, "Two");
    QuickSetLabelText(1, 12, kTwentyItems);
    QuickSetAlignment(1, 12, 36);
    QuickSetText(1, 13, "Three");
    QuickSetLabelText(1, 13, kFiveItems);
    QuickSetFont(1, 13, &m_largeFont);
    QuickSetAlignment(1, 13, 2);
    QuickSetText(1, 14, "Image");
    QuickSetLabelText(1, 14, "Image\nBitmap\nGraphic\n");
    QuickSetBitmap(1, 14, &m_listBitmap);
}

// Column 3: the button shows on the current cell only.
void CCellTypeDemoGrid::SetupDroplistHidden()
{
    CVekCell cell;
    cell.SetCellType(kDropListType);
    // This style is set on the shared cell before the range is stored, so all three rows receive
    // it.
    cell.SetCellTypeEx(DROPLIST_CURRENTONLY);
    SetCellRange(3, 11, 3, 13, &cell);
    QuickSetText(3, 11, "One");
    QuickSetLabelText(3, 11, kThreeItems);
    QuickSetText(3, 12, "Two");
    QuickSetLabelText(3, 12, kTwentyItems);
    QuickSetBackColor(3, 12, RGB(0, 255, 0));
    QuickSetText(3, 13, "Three");
    QuickSetLabelText(3, 13, kFiveItems);
    QuickSetTextColor(3, 13, RGB(255, 0, 0));
}

// Columns 5, 7 and 9: lists the notifications fill or whose choice they rewrite,
// and an editable list.
void CCellTypeDemoGrid::SetupDroplistBehaviours()
{
    struct Entry {
        int col;
        long row;
        // A null text or label means the matching setter is skipped. Three entries have no label
        // because NotifyDropList supplies their items when the list opens.
        const char* text;
        const char* label;
        long param;
    };
    static const Entry kEntries[] = {
        {5, 11, nullptr, nullptr, kRandomList}, {5, 12, "Red", nullptr, kOtherColours},
        {7, 11, "One", "1\n2\n3\n", kNumberWords}, {7, 12, "<state>", nullptr, kStateCodes},
        {9, 11, "One", kThreeItems, kEditable},
    };
    for (const Entry& e : kEntries) {
        CVekCell cell;
        // The cell is read, changed and stored whole, so the parameter goes in together with the
        // type, text and items.
        GetCell(e.col, e.row, &cell);
        cell.SetCellType(kDropListType);
        cell.SetParam(e.param);
        if (e.text)
            cell.SetText(e.text);
        if (e.label)
            cell.SetLabelText(e.label);
        SetCell(e.col, e.row, &cell);
    }
}

// Fills the lists built when they open and rewrites the choices of (7,11) and
// (7,12).
int CCellTypeDemoGrid::NotifyDropList(int col, long row, long msg, long param)
{
    CVekCell cell;
    if (GetCell(col, row, &cell) != 0)
        return 1;
    // The behaviour hangs on the cell's parameter, not its position, so a list can be moved by
    // changing only its entry in kEntries.
    const long kind = cell.GetParam();
    // A zero parameter is turned away here and in the select branch, because both go on to use it
    // as a pointer.
    if (msg == CTN_DROPLIST_START && param) {
        auto* list = Pointed<CStringList>(param);
        if (kind == kRandomList)
            AddRandomItems(list);
        else if (kind == kOtherColours)
            AddOtherColours(list, cell.GetText());
        else if (kind == kStateCodes)
            for (const NameAndCode& state : kStates)
                list->AddTail(state.name);
    } else if (msg == CTN_DROPLIST_SELECT && param) {
        // The chosen text is changed in place through the pointer; the cell itself is not stored
        // here. Choosing "TEXAS" in (7,12) turns the text into "TX".
        auto* text = Pointed<CString>(param);
        if (kind == kNumberWords)
            Rewrite(text, kNumberNames);
        else if (kind == kStateCodes)
            Rewrite(text, kStates);
    }
    return 1;
}
