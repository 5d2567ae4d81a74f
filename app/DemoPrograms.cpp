#include "app/DemoPrograms.h"

#include "platform/base/Process.h"
#include "platform/controls/MessageBox.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowStyles.h"

UINT StartDemoProgram(const char* name)
{
    return WinExec(name, SW_SHOW);
}

int ShowNotification(CWnd* owner, const char* text)
{
    return MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, "Cell Type Notification", MB_OK);
}
