/*
 * Maximises a document window each time it is shown, once the framework has handled the message;
 * hiding it changes nothing.
 */
#include "app/CChildFrame.h"

void CChildFrame::OnShowWindow(BOOL show, UINT status)
{
    CMDIChildWnd::OnShowWindow(show, status);
    if (show)
        MDIMaximize();
}
