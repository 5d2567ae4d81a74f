// MessageBox: the platform's modal message box. The type's MB_ bits choose the
// buttons, the icon and the default button; the result is the id of the button
// chosen (IDOK, IDCANCEL, IDYES, ...). Esc and closing the box answer Cancel when
// the box has one (OK for a box with only OK); 0 when the box could not be shown.
// On an unattended host (nobody can answer) the caption and text go to stderr and
// the box answers as Esc would.
#pragma once

#include "platform/controls/DialogTypes.h"
#include "platform/window/WindowTypes.h"

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);

namespace platform {

// The buttons of a box type, in order, as (id, label) pairs.
struct MessageBoxButton {
    int id;
    const char* label;
};
int MessageBoxButtons(UINT type, MessageBoxButton* buttons, int capacity);
// The answer of Esc or the close box: IDCANCEL when present, IDOK for a lone OK,
// 0 when the box cannot be dismissed that way.
int MessageBoxCancelId(UINT type);
// Boxes an unattended host reported on stderr instead of showing them.
int UnattendedBoxCount();

} // namespace platform
