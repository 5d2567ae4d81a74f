// The header every WM_NOTIFY message of a control starts with.
#pragma once

#include "platform/window/WindowTypes.h"

struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
typedef NMHDR* LPNMHDR;
