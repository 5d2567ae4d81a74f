// CCmdTarget: an object that commands are routed to. A command id travels with
// code CN_COMMAND (carry it out) or CN_UPDATE_COMMAND_UI (extra is the CCmdUI to
// enable or check). With a handler-info pointer the target only answers whether it
// would handle the command. Overrides handle their ids and pass the rest to the
// base class, which routes further (frame → view → document → application).
#pragma once

#include "platform/base/Types.h"
#include "platform/framework/FrameworkIds.h"

struct AFX_CMDHANDLERINFO {
    void* target;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info);

protected:
    // For overrides: runs action unless the call only asks for a handler.
    template <class Action>
    static BOOL RunCommand(AFX_CMDHANDLERINFO* info, Action&& action)
    {
        if (!info)
            action();
        return TRUE;
    }
};
