// CStatic: the platform's static control — a line or block of text (SS_LEFT,
// SS_CENTER, SS_RIGHT, '&' marks underlined unless SS_NOPREFIX) or, with SS_ICON,
// the application's icon, on the dialog face colour.
#pragma once

#include "platform/window/CWnd.h"

class CStatic : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    UINT OnGetDlgCode() override;
};
