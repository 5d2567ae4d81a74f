/*
 * Holds a client-area context for the object's lifetime; a null window asks for the screen's
 * context.
 */
#include "platform/window/CClientDC.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    if (HDC hdc = ::GetDC(m_hWnd))
        Attach(hdc);
}

CClientDC::~CClientDC()
{
    if (HDC hdc = Detach())
        ::ReleaseDC(m_hWnd, hdc);
}
