// Which classes, parts and states the module draws, and which of them leave parts
// of their rectangle untouched (partly transparent).
#pragma once

#include <string>

namespace zorvel_theme {

enum class ThemeClass { Tab, ListView, TaskBar, ExplorerBar, Window, ComboBox, Button, Spin, ScrollBar, Progress,
                        TrackBar };

struct PartInfo {
    int part;
    int maxState;      // states 0 (the part's default look) .. maxState are drawn
    bool transparent;  // the look does not cover the whole rectangle
};

class ThemeCatalog {
public:
    // The first known class of a ';'-separated list, compared without case.
    static bool ClassFromList(const std::u16string& classList, ThemeClass& found);
    // Null for a part the class does not have.
    static const PartInfo* FindPart(ThemeClass themeClass, int part);
    static bool IsValid(ThemeClass themeClass, int part, int state);
};

} // namespace zorvel_theme
