/*
 * Holds the fixed table of classes, parts and highest states, and answers lookups against it. A
 * class list is resolved to a ThemeClass when a theme is opened; later calls use that value to
 * check part and state before drawing. The painters rely on these limits, so a new state here
 * needs a matching look there.
 */
#include "platform/theme/ThemeCatalog.h"

#include <vector>

namespace zorvel_theme {

namespace {

struct ClassInfo {
    const char* name;
    ThemeClass themeClass;
    std::vector<PartInfo> parts;
};

// Built on first use and never changed afterwards, so the PartInfo pointers handed out by FindPart
// stay valid while the program runs.
const std::vector<ClassInfo>& Classes()
{
    static const std::vector<ClassInfo> classes = {
        {"TAB", ThemeClass::Tab, {{1, 5, false}}},
        {"LISTVIEW", ThemeClass::ListView, {{1, 6, false}}},
        {"TASKBAR", ThemeClass::TaskBar, {{3, 1, false}, {4, 1, false}, {7, 1, false}, {8, 1, false}}},
        {"EXPLORERBAR", ThemeClass::ExplorerBar,
         {{1, 1, false}, {4, 3, true}, {5, 1, false}, {9, 1, false}, {12, 1, false}}},
        {"WINDOW", ThemeClass::Window, {{11, 1, false}}},
        {"COMBOBOX", ThemeClass::ComboBox, {{1, 4, false}}},
        {"BUTTON", ThemeClass::Button, {{1, 5, true}, {2, 8, true}, {3, 12, true}}},
        {"SPIN", ThemeClass::Spin, {{1, 4, false}, {2, 4, false}}},
        {"SCROLLBAR", ThemeClass::ScrollBar, {{1, 16, false}}},
        {"PROGRESS", ThemeClass::Progress, {{1, 1, false}, {3, 1, false}}},
        {"TRACKBAR", ThemeClass::TrackBar, {{3, 5, true}, {4, 5, true}}},
    };
    return classes;
}

// Only the text is folded to upper case, and only for a to z, so the table's names must be written
// in capitals. Both sides must end together: neither "TA" nor "TABS" matches "TAB".
bool SameName(const std::u16string& text, size_t begin, size_t end, const char* name)
{
    size_t i = begin;
    for (; i < end && *name; ++i, ++name) {
        char16_t ch = text[i];
        if (ch >= u'a' && ch <= u'z')
            ch = static_cast<char16_t>(ch - u'a' + u'A');
        if (ch != static_cast<char16_t>(*name))
            return false;
    }
    return i == end && *name == '\0';
}

// Blanks around a list item are not part of the name.
void Trim(const std::u16string& text, size_t& begin, size_t& end)
{
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
}

} // namespace

bool ThemeCatalog::ClassFromList(const std::u16string& classList, ThemeClass& found)
{
    size_t begin = 0;
    // The order of the caller's list decides, not the table's: "foo; tab ;BUTTON" yields Tab. The
    // last item sets end to size(), so begin becomes size() + 1 and the loop stops.
    while (begin <= classList.size()) {
        size_t end = classList.find(u';', begin);
        if (end == std::u16string::npos)
            end = classList.size();
        size_t first = begin;
        size_t last = end;
        Trim(classList, first, last);
        for (const ClassInfo& info : Classes()) {
            // An item that is empty after trimming is skipped, so ";;" and a trailing ';' do no
            // harm.
            if (first < last && SameName(classList, first, last, info.name)) {
                found = info.themeClass;
                return true;
            }
        }
        begin = end + 1;
    }
    return false;
}

const PartInfo* ThemeCatalog::FindPart(ThemeClass themeClass, int part)
{
    for (const ClassInfo& info : Classes()) {
        if (info.themeClass != themeClass)
            continue;
        for (const PartInfo& candidate : info.parts)
            if (candidate.part == part)
                return &candidate;
    }
    return nullptr;
}

bool ThemeCatalog::IsValid(ThemeClass themeClass, int part, int state)
{
    const PartInfo* info = FindPart(themeClass, part);
    // State 0 passes for every listed part; button part 2 accepts 0 to 8 and refuses 9.
    return info && state >= 0 && state <= info->maxState;
}

} // namespace zorvel_theme
