// CChildFrame: a document window; it opens maximised.
#pragma once

#include "platform/framework/CMDIChildWnd.h"

class CChildFrame : public CMDIChildWnd {
public:
    void OnShowWindow(BOOL show, UINT status) override;
};
