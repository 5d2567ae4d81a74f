/*
 * Picks the buttons for a box type, then either runs the box as a modal dialog or, on an
 * unattended host, reports it on stderr and answers at once. The button set and the cancel answer
 * depend on the type alone, and MessageBoxDialog asks the same two functions, so what is drawn,
 * what a click returns and what Esc returns stay in step.
 */
#include "platform/controls/MessageBox.h"

#include <cstdio>

#include "platform/controls/MessageBoxDialog.h"
#include "platform/host/Host.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

namespace platform {

int MessageBoxButtons(UINT type, MessageBoxButton* buttons, int capacity)
{
    static const MessageBoxButton kOk[] = {{IDOK, "OK"}};
    static const MessageBoxButton kOkCancel[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    static const MessageBoxButton kAbort[] = {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    static const MessageBoxButton kYesNoCancel[] = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    static const MessageBoxButton kYesNo[] = {{IDYES, "&Yes"}, {IDNO, "&No"}};
    static const MessageBoxButton kRetry[] = {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    static const MessageBoxButton kTry[] = {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"},
                                            {IDCONTINUE, "&Continue"}};
    const MessageBoxButton* set = kOk;
    int count = 1;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: set = kOkCancel; count = 2; break;
    case MB_ABORTRETRYIGNORE: set = kAbort; count = 3; break;
    case MB_YESNOCANCEL: set = kYesNoCancel; count = 3; break;
    case MB_YESNO: set = kYesNo; count = 2; break;
    case MB_RETRYCANCEL: set = kRetry; count = 2; break;
    case MB_CANCELTRYCONTINUE: set = kTry; count = 3; break;
    // A plain OK box and unlisted types keep the lone OK set above.
    default: break;
    }
    // Copies at most capacity entries but returns the full count, so a caller that loops to the
    // count needs room for 3, the largest set.
    for (int i = 0; i < count && i < capacity; ++i)
        buttons[i] = set[i];
    return count;
}

int MessageBoxCancelId(UINT type)
{
    MessageBoxButton buttons[3];
    int count = MessageBoxButtons(type, buttons, 3);
    for (int i = 0; i < count; ++i)
        if (buttons[i].id == IDCANCEL)
            return IDCANCEL;
    // Without a Cancel button only the lone OK box has an answer; Yes/No and Abort/Retry/Ignore
    // give 0.
    return count == 1 ? IDOK : 0;
}

} // namespace platform

namespace platform {
namespace {
int g_unattendedBoxes = 0;
} // namespace

int UnattendedBoxCount() { return g_unattendedBoxes; }

} // namespace platform

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    if (platform::GetHost().Unattended()) {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "Error", text ? text : "");
        ++platform::g_unattendedBoxes;
        const int answer = platform::MessageBoxCancelId(type);
        return answer ? answer : IDOK;
    }
    // A stale owner is dropped rather than refused, so the message still appears.
    if (owner && !::IsWindow(owner))
        owner = nullptr;
    MessageBoxDialog box(text ? text : "", caption ? caption : "Error", type, CWnd::FromHandle(owner));
    INT_PTR result = box.DoModal();
    // A negative result means the dialog did not run; callers see it as 0.
    return result < 0 ? 0 : static_cast<int>(result);
}
