/*
 * Turns a button's parameter into an action, either launching a program through WinExec or showing
 * a modal message box; ActOnButtonClick drops the result of both.
 */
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
    // A null owner gives a box without an owner window.
    return MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, "Cell Type Notification", MB_OK);
}

void ActOnButtonClick(CWnd* owner, long param, long calculatorParam, long notepadParam)
{
    if (param == calculatorParam)
        StartDemoProgram(kCalculatorProgram);
    else if (param == notepadParam)
        StartDemoProgram(kNotepadProgram);
    else
        ShowNotification(owner, kClickedText);
}
