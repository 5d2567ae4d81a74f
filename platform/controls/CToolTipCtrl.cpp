/*
 * Creates the tooltip window and passes its settings on as TTM_ messages. The two state queries
 * take another path: they look up the control's state object by window handle and ask it directly.
 */
#include "platform/controls/CToolTipCtrl.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ToolTipControl.h"
#include "platform/window/WindowApi.h"

BOOL CToolTipCtrl::Create(CWnd* owner, DWORD style)
{
    platform::RegisterControlClasses();
    // The window starts with no size and without WS_VISIBLE unless style adds it. The extended
    // styles keep it on top and stop it from taking activation.
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, platform::kToolTipClass, "",
                    WS_POPUP | style, 0, 0, 0, 0, owner ? owner->GetSafeHwnd() : nullptr, nullptr);
}

int CToolTipCtrl::SetMaxTipWidth(int width)
{
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width));
}

int CToolTipCtrl::GetMaxTipWidth() const { return static_cast<int>(SendMessage(TTM_GETMAXTIPWIDTH)); }

void CToolTipCtrl::SetDelayTime(DWORD which, int time)
{
    // The time travels in the low word, so -1 is sent as 0xFFFF and larger times must fit 16 bits.
    SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(static_cast<WORD>(time), 0));
}

UINT CToolTipCtrl::GetDelayTime(DWORD which) const { return static_cast<UINT>(SendMessage(TTM_GETDELAYTIME, which)); }

void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }

void CToolTipCtrl::Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate)); }

BOOL CToolTipCtrl::IsActive() const
{
    auto control = platform::ctl::ControlState<platform::ctl::ToolTipControl>::Find(m_hWnd);
    // A window without a state object is reported as inactive.
    return control && control->Active();
}

BOOL CToolTipCtrl::IsShowing() const
{
    auto control = platform::ctl::ControlState<platform::ctl::ToolTipControl>::Find(m_hWnd);
    return control && control->Shown();
}
