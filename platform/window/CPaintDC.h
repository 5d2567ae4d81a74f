// CPaintDC: the context of a paint handler (BeginPaint on construction, EndPaint
// on destruction), clipped to the region being painted.
#pragma once

#include "platform/gdi/CDC.h"
#include "platform/window/WindowTypes.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};
