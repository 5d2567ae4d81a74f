// CVekTab: the sheet tab strip at the bottom left of the control.
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "platform/base/CString.h"
#include "platform/gdi/CFont.h"

class CVekTab : public CVekChildWnd {
public:
    static constexpr int kMaxTabs = 64;

    CVekTab();

    CWnd m_scrollBar;  // scrolls the tabs (id 100)
    CFont m_font;      // tab labels
    CString m_tabLabel[kMaxTabs];
    int m_tabWidth[kMaxTabs] = {};
    int m_tabId[kMaxTabs] = {};
    COLORREF m_tabTextColor[kMaxTabs] = {};
    COLORREF m_tabBackColor[kMaxTabs] = {};
    COLORREF m_tabCurTextColor[kMaxTabs] = {};
    COLORREF m_tabCurBackColor[kMaxTabs] = {};
    int m_tabCount = 0;
    int m_scrollOffset = 0;
    int m_maxScrollOffset = 0;
    int m_currentTab = 0;
    int m_scrollWidth = 0;
    int m_canSize = 0;
    int m_isSizing = 0;
};
