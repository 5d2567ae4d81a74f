/*
 * Opens a paint cycle on construction and ends it if the context is still attached on destruction.
 */
#include "platform/window/CPaintDC.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    if (HDC hdc = ::BeginPaint(m_hWnd, &m_ps))
        Attach(hdc);
}

CPaintDC::~CPaintDC()
{
    if (Detach())
        ::EndPaint(m_hWnd, &m_ps);
}
