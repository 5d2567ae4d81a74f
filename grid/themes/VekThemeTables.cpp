/*
 * Holds two fixed tables that translate the grid's drawing codes into a visual-style class name
 * with a part and a state number, and hands out one of them by style. A code is a part bit ORed
 * with state bits: 0x16 is ThemeCell (0x10) with ThemeStateCurrent (2) and ThemeStateSelected (4).
 * Bit 0x10 also serves as ThemeStatePressed, so 0x8010 is a pressed push button, not a cell. Both
 * tables list the same codes in the same ascending order. Some combinations have no row, such as
 * 0x44, a selected side heading.
 */
#include "grid/themes/VekThemeTables.h"

#include <iterator>

namespace {

// Cells as tab items, headings on task-bar bands, the corner as window frame.
const VekThemeRow kStyle1[] = {
    {0x11, u"TAB", 1, 1},        {0x12, u"TAB", 1, 3},        {0x14, u"TAB", 1, 2},
    {0x16, u"TAB", 1, 5},        {0x18, u"TAB", 1, 4},        {0x21, u"TASKBAR", 3, 0},
    {0x22, u"TASKBAR", 7, 0},    {0x41, u"TASKBAR", 4, 0},    {0x42, u"TASKBAR", 8, 0},
    {0x81, u"WINDOW", 11, 0},    {0x101, u"COMBOBOX", 1, 0},  {0x102, u"COMBOBOX", 1, 0},
    {0x104, u"COMBOBOX", 1, 0},  {0x106, u"COMBOBOX", 1, 0},  {0x201, u"BUTTON", 3, 1},
    {0x202, u"BUTTON", 3, 2},    {0x204, u"BUTTON", 3, 3},    {0x208, u"BUTTON", 3, 4},
    {0x401, u"BUTTON", 3, 5},    {0x402, u"BUTTON", 3, 6},    {0x404, u"BUTTON", 3, 7},
    {0x408, u"BUTTON", 3, 8},    {0x801, u"BUTTON", 3, 9},    {0x802, u"BUTTON", 3, 10},
    {0x804, u"BUTTON", 3, 11},   {0x808, u"BUTTON", 3, 12},   {0x1001, u"BUTTON", 2, 1},
    {0x1002, u"BUTTON", 2, 2},   {0x1004, u"BUTTON", 2, 3},   {0x2001, u"BUTTON", 2, 5},
    {0x2002, u"BUTTON", 2, 6},   {0x2004, u"BUTTON", 2, 7},   {0x4001, u"BUTTON", 2, 5},
    {0x4002, u"BUTTON", 2, 6},   {0x4004, u"BUTTON", 2, 7},   {0x8001, u"BUTTON", 1, 1},
    {0x8002, u"BUTTON", 1, 2},   {0x8004, u"BUTTON", 1, 5},   {0x8010, u"BUTTON", 1, 3},
    {0x10001, u"SPIN", 1, 1},    {0x10002, u"SPIN", 1, 2},    {0x10004, u"SPIN", 1, 2},
    {0x10010, u"SPIN", 1, 3},    {0x20001, u"SPIN", 2, 1},    {0x20002, u"SPIN", 2, 2},
    {0x20004, u"SPIN", 2, 2},    {0x20010, u"SPIN", 2, 3},    {0x40001, u"PROGRESS", 3, 0},
    {0x40002, u"PROGRESS", 3, 0}, {0x40004, u"PROGRESS", 3, 0}, {0x40006, u"PROGRESS", 3, 0},
    {0x80001, u"PROGRESS", 1, 1}, {0x80002, u"PROGRESS", 1, 1}, {0x80004, u"PROGRESS", 1, 1},
    {0x80006, u"PROGRESS", 1, 1},
};

// Cells as list items, headings and drop buttons on explorer-bar panels, spin
// buttons as scroll arrows. Check, radio and push buttons are as in style 1.
const VekThemeRow kStyle2[] = {
    {0x11, u"LISTVIEW", 1, 1},      {0x12, u"LISTVIEW", 1, 3},      {0x14, u"LISTVIEW", 1, 2},
    {0x16, u"LISTVIEW", 1, 5},      {0x18, u"LISTVIEW", 1, 4},      {0x21, u"EXPLORERBAR", 5, 0},
    {0x22, u"EXPLORERBAR", 9, 0},   {0x41, u"EXPLORERBAR", 1, 0},   {0x42, u"EXPLORERBAR", 9, 0},
    {0x81, u"EXPLORERBAR", 5, 0},   {0x101, u"EXPLORERBAR", 4, 1},  {0x102, u"EXPLORERBAR", 4, 2},
    {0x104, u"EXPLORERBAR", 4, 3},  {0x106, u"EXPLORERBAR", 4, 3},  {0x201, u"BUTTON", 3, 1},
    {0x202, u"BUTTON", 3, 2},       {0x204, u"BUTTON", 3, 3},       {0x208, u"BUTTON", 3, 4},
    {0x401, u"BUTTON", 3, 5},       {0x402, u"BUTTON", 3, 6},       {0x404, u"BUTTON", 3, 7},
    {0x408, u"BUTTON", 3, 8},       {0x801, u"BUTTON", 3, 9},       {0x802, u"BUTTON", 3, 10},
    {0x804, u"BUTTON", 3, 11},      {0x808, u"BUTTON", 3, 12},      {0x1001, u"BUTTON", 2, 1},
    {0x1002, u"BUTTON", 2, 2},      {0x1004, u"BUTTON", 2, 3},      {0x2001, u"BUTTON", 2, 5},
    {0x2002, u"BUTTON", 2, 6},      {0x2004, u"BUTTON", 2, 7},      {0x4001, u"BUTTON", 2, 5},
    {0x4002, u"BUTTON", 2, 6},      {0x4004, u"BUTTON", 2, 7},      {0x8001, u"BUTTON", 1, 1},
    {0x8002, u"BUTTON", 1, 2},      {0x8004, u"BUTTON", 1, 5},      {0x8010, u"BUTTON", 1, 3},
    {0x10001, u"SCROLLBAR", 1, 1},  {0x10002, u"SCROLLBAR", 1, 2},  {0x10004, u"SCROLLBAR", 1, 2},
    {0x10010, u"SCROLLBAR", 1, 3},  {0x20001, u"SCROLLBAR", 1, 5},  {0x20002, u"SCROLLBAR", 1, 6},
    {0x20004, u"SCROLLBAR", 1, 6},  {0x20010, u"SCROLLBAR", 1, 7},  {0x40001, u"EXPLORERBAR", 12, 0},
    {0x40002, u"EXPLORERBAR", 12, 0}, {0x40004, u"EXPLORERBAR", 12, 0}, {0x40006, u"EXPLORERBAR", 12, 0},
    {0x80001, u"EXPLORERBAR", 1, 0}, {0x80002, u"EXPLORERBAR", 1, 0}, {0x80004, u"EXPLORERBAR", 1, 0},
    {0x80006, u"EXPLORERBAR", 1, 0},
};

// A row added to one table needs its counterpart in the other and a new count here. Only the sizes
// are checked: a mistyped or repeated code that keeps the count at 55 still compiles.
static_assert(std::size(kStyle1) == 55 && std::size(kStyle2) == 55);

} // namespace

// The rows are static, so the pointer stays valid for the whole run and must not be freed. The
// tables have no closing row; count, written on both paths, is the only mark of their end.
const VekThemeRow* GetThemeRows(int style, size_t& count)
{
    // The argument does not match the number in the array's name: 1 selects kStyle2.
    if (style == 1) {
        count = std::size(kStyle2);
        return kStyle2;
    }
    // Every other value, such as 0, 2 or a negative number, ends here, so the result is never
    // null.
    count = std::size(kStyle1);
    return kStyle1;
}
