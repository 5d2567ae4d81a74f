/*
 * Reads a box through the active window and its child windows, in a step queued on the screen. The
 * call must come before the code that opens the box, and seen must outlive the step, which keeps
 * only the pointer.
 */
#include "DemoNotificationBox.h"

#include "platform/base/VirtualKeys.h"
#include "platform/window/WindowApi.h"

void AnswerNextBox(HeadlessScreen& screen, SeenBox* seen, CWnd* owner, const char* picture)
{
    screen.Script([&screen, seen, owner, picture] {
        CWnd* box = CWnd::FromHandle(::GetActiveWindow());
        // With no active window, or the owner itself active, seen stays as it was and no key is
        // sent.
        if (!box || box == owner)
            return;
        seen->shown = box->IsWindowVisible() != FALSE;
        seen->ownerDisabled = owner && !owner->IsWindowEnabled();
        CString caption;
        box->GetWindowText(caption);
        seen->caption = caption.GetString();
        for (CWnd* child = box->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            CString text;
            child->GetWindowText(text);
            seen->texts += std::string(text.GetString()) + "\n";
        }
        if (picture)
            screen.SaveScreenshot(picture);
        screen.PressKey(VK_RETURN);
    });
}
