#include "platform/controls/DialogUnits.h"

#include "platform/controls/SavedDC.h"
#include "platform/controls/UiFont.h"
#include "platform/gdi/CDC.h"

namespace platform {

CSize DialogBaseUnits(const char* face, int pointSize)
{
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return CSize(6, 13);
    SavedDC saved(dc);
    dc.SelectObject(UiFont(face, pointSize));
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    CSize extent = dc.GetTextExtent(kAlphabet, 52);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    int width = (extent.cx / 26 + 1) / 2;
    int height = metrics.tmHeight > 0 ? metrics.tmHeight : extent.cy;
    return CSize(width > 0 ? width : 6, height > 0 ? height : 13);
}

} // namespace platform
