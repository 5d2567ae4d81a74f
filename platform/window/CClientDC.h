// CClientDC: a context on a window's client area for drawing outside a paint
// handler (GetDC on construction, ReleaseDC on destruction).
#pragma once

#include "platform/gdi/CDC.h"
#include "platform/window/WindowTypes.h"

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};
