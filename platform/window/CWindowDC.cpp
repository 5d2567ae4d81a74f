/*
 * Holds a whole-window context for the object's lifetime, detaching it from the base before the
 * release.
 */
#include "platform/window/CWindowDC.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    if (HDC hdc = ::GetWindowDC(m_hWnd))
        Attach(hdc);
}

CWindowDC::~CWindowDC()
{
    if (HDC hdc = Detach())
        ::ReleaseDC(m_hWnd, hdc);
}
