/*
 * Ends command routing: what no override took is answered FALSE, unhandled.
 */
#include "platform/framework/CCmdTarget.h"

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    (void)id;
    (void)code;
    (void)extra;
    (void)info;
    return FALSE;
}
