// CCmdUI: the user-interface item of one command during an update pass (a menu
// item, a toolbar button, a status bar pane). Targets enable, check or retitle it;
// DoUpdate asks a target and disables items whose command nobody handles.
#pragma once

#include "platform/base/Types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;     // the menu holding the item (menu updates)
    CMenu* m_pSubMenu = nullptr;  // the pop-up the item opens, if any
    CWnd* m_pOther = nullptr;     // the bar holding the item (bar updates)
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE);
    virtual void SetText(LPCTSTR text);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};
