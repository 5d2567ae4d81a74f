/*
 * Registers the window classes of the edit box, list box, scroll bar and tooltip, each tied to its
 * control's window procedure. A static flag makes the work happen on the first call alone.
 */
#include "platform/controls/ControlClasses.h"

#include "platform/controls/EditControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/controls/ScrollBarControl.h"
#include "platform/controls/ToolTipControl.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowStyles.h"

namespace platform {

namespace {

void Register(const char* name, WNDPROC proc, UINT style, LPCTSTR cursor)
{
    // Zeroed, so fields not set here, such as the background brush, stay null.
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hCursor = ::LoadCursor(nullptr, cursor);
    wc.lpszClassName = name;
    ::RegisterClass(&wc);
}

} // namespace

void RegisterControlClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before registering, so a nested call would return too.
    done = true;
    Register("EDIT", ctl::EditWndProc, CS_DBLCLKS, IDC_IBEAM);
    Register("LISTBOX", ctl::ListBoxWndProc, CS_DBLCLKS, IDC_ARROW);
    Register("SCROLLBAR", ctl::ScrollBarWndProc, CS_DBLCLKS, IDC_ARROW);
    Register(kToolTipClass, ctl::ToolTipWndProc, CS_SAVEBITS, IDC_ARROW);
}

} // namespace platform
