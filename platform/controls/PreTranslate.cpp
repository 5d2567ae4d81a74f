/*
 * Climbs from the message's window through its parents until a PreTranslateMessage takes the
 * message.
 */
#include "platform/controls/PreTranslate.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

namespace platform {

BOOL WalkPreTranslateTree(HWND stop, MSG* msg)
{
    if (!msg)
        return FALSE;
    // The handle is checked on every round because a handler may have destroyed windows.
    for (HWND hwnd = msg->hwnd; hwnd && ::IsWindow(hwnd); hwnd = ::GetParent(hwnd)) {
        CWnd* wnd = CWnd::FromHandle(hwnd);
        if (wnd && wnd->PreTranslateMessage(msg))
            return TRUE;
        // GetParent returns the owner of a pop-up, so the climb must end at a window without
        // WS_CHILD or it would go on into the owner. A handle without a CWnd ends it too.
        if (hwnd == stop || !(wnd ? wnd->GetStyle() & WS_CHILD : 0))
            break;
    }
    return FALSE;
}

} // namespace platform
