// VekDrawSettings: the sheet settings the standard drawing reads, taken from the
// owning control's current sheet, or the sheet defaults for a type that belongs to
// no control yet.
#pragma once

#include "grid/control/VekCtrl.h"

struct VekDrawSettings {
    int textMargin = 4;
    int threeDWidth = 1;
    BOOL showGridLines = TRUE;
    BOOL enableCellOverlap = TRUE;
    int currentCellMode = 1;
    CFont* defFont = nullptr;
    CPen* defBorderPen = nullptr;
};

inline VekDrawSettings DrawSettingsOf(const CVekCtrl* ctrl)
{
    VekDrawSettings s;
    if (!ctrl || !ctrl->m_GI)
        return s;
    const CVekGridInfo* gi = ctrl->m_GI;
    s.textMargin = gi->m_textMargin;
    s.threeDWidth = gi->m_threeDWidth;
    s.showGridLines = gi->m_showGridLines;
    s.enableCellOverlap = gi->m_enableCellOverlap;
    s.currentCellMode = gi->m_currentCellMode;
    s.defFont = gi->m_defFont;
    s.defBorderPen = gi->m_defBorderPen;
    return s;
}
