/*
 * Measures a font's average letter width and its height in a memory device context and keeps the
 * answer per face and point size, so later calls for the same pair only look it up.
 */
#include "platform/controls/DialogUnits.h"

#include <map>
#include <string>

#include "platform/controls/SavedDC.h"
#include "platform/controls/UiFont.h"
#include "platform/gdi/CDC.h"

namespace platform {

namespace {

CSize Measure(const char* face, int pointSize)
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
    // The extent covers 52 letters, so dividing by 26 gives twice the average and the rest rounds:
    // 338 / 26 = 13, (13 + 1) / 2 = 7.
    int width = (extent.cx / 26 + 1) / 2;
    int height = metrics.tmHeight > 0 ? metrics.tmHeight : extent.cy;
    return CSize(width > 0 ? width : 6, height > 0 ? height : 13);
}

} // namespace

CSize DialogBaseUnits(const char* face, int pointSize)
{
    // Measured once per face and size: every dialog item maps its rectangle.
    static auto& cache = *new std::map<std::pair<std::string, int>, CSize>();
    // A null face shares the key of an empty one, as std::string cannot be built from null.
    std::pair<std::string, int> key(face ? face : "", pointSize);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Measure(face, pointSize)).first;
    return it->second;
}

} // namespace platform
