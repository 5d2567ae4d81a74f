// CWindowDC: a context on a whole window, frame included (GetWindowDC on
// construction, ReleaseDC on destruction).
#pragma once

#include "platform/gdi/CDC.h"
#include "platform/window/WindowTypes.h"

class CWnd;

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
