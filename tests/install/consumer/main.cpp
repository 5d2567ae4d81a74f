// A tiny application built against the installed Zorvel package.
#include <cstdio>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#if defined(HAVE_ZORVEL_GRID) && __has_include("grid/control/VekCtrl.h")
#include "grid/control/VekCtrl.h"
#endif

int main()
{
    CRect rect(0, 0, 10, 20);
    CString text;
    text.Format("%d x %d", rect.Width(), rect.Height());
    if (text != "10 x 20")
        return 1;
    std::printf("consumer ok\n");
    return 0;
}
