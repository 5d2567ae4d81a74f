// FrameCmdUI: an update item that only records what the handlers decided, used to
// ask whether a command is enabled before it is carried out.
#pragma once

#include "platform/framework/CCmdUI.h"

class FrameCmdUI : public CCmdUI {
public:
    bool enabled = true;
    int checked = 0;
    void Enable(BOOL on = TRUE) override
    {
        enabled = on != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check = 1) override { checked = check; }
    void SetText(LPCTSTR) override {}
};
