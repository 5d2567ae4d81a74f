/*
 * Keeps bar and frame linked: registered on attach, removed when the window is destroyed or,
 * failing that, in the destructor.
 */
#include "platform/framework/CControlBar.h"

#include "platform/framework/CFrameWnd.h"

CControlBar::~CControlBar()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
}

void CControlBar::Attach(CFrameWnd* frame, DWORD style)
{
    m_dwStyle = style;
    m_pDockSite = frame;
    if (frame)
        frame->AddControlBar(this);
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
    CWnd::OnDestroy();
}

// Does nothing, so the bar object outlives its window.
void CControlBar::PostNcDestroy() {}
