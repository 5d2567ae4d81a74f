/*
 * Keeps one process-wide table of system metrics, indexed by the SM_ constants. ClassicMetrics
 * fills it at static initialisation and again on every reset, so a reset discards all values set
 * since. Reads and writes share the same range check.
 */
#include "platform/base/SysMetrics.h"

#include <array>

namespace {

std::array<int, SM_COUNT> ClassicMetrics()
{
    // Value-initialised, so an index with no line below reads as 0, the same answer
    // GetSystemMetrics gives for an index out of range.
    std::array<int, SM_COUNT> m{};
    m[SM_CXSCREEN] = 1920;
    m[SM_CYSCREEN] = 1080;
    m[SM_CXVSCROLL] = 16;
    m[SM_CYHSCROLL] = 16;
    m[SM_CYCAPTION] = 19;
    m[SM_CXBORDER] = 1;
    m[SM_CYBORDER] = 1;
    m[SM_CXDLGFRAME] = 3;
    m[SM_CYDLGFRAME] = 3;
    m[SM_CYVTHUMB] = 16;
    m[SM_CXHTHUMB] = 16;
    m[SM_CXICON] = 32;
    m[SM_CYICON] = 32;
    m[SM_CXCURSOR] = 32;
    m[SM_CYCURSOR] = 32;
    m[SM_CYMENU] = 19;
    m[SM_CXFULLSCREEN] = 1920;
    m[SM_CYFULLSCREEN] = 1040;
    m[SM_MOUSEPRESENT] = 1;
    m[SM_CYVSCROLL] = 16;
    m[SM_CXHSCROLL] = 16;
    m[SM_CXMIN] = 112;
    m[SM_CYMIN] = 27;
    m[SM_CXSIZE] = 18;
    m[SM_CYSIZE] = 18;
    m[SM_CXFRAME] = 4;
    m[SM_CYFRAME] = 4;
    m[SM_CXMINTRACK] = 112;
    m[SM_CYMINTRACK] = 27;
    m[SM_CXDOUBLECLK] = 4;
    m[SM_CYDOUBLECLK] = 4;
    m[SM_CXICONSPACING] = 75;
    m[SM_CYICONSPACING] = 75;
    m[SM_CXEDGE] = 2;
    m[SM_CYEDGE] = 2;
    m[SM_CXSMICON] = 16;
    m[SM_CYSMICON] = 16;
    m[SM_CYSMCAPTION] = 15;
    // 1928 and 1048 are SM_CXFULLSCREEN and SM_CYFULLSCREEN plus 8, twice the frame of 4; nothing
    // recomputes them when those entries change.
    m[SM_CXMAXIMIZED] = 1928;
    m[SM_CYMAXIMIZED] = 1048;
    m[SM_CXDRAG] = 4;
    m[SM_CYDRAG] = 4;
    m[SM_CXMENUCHECK] = 13;
    m[SM_CYMENUCHECK] = 13;
    m[SM_MOUSEWHEELPRESENT] = 1;
    m[SM_CMONITORS] = 1;
    return m;
}

std::array<int, SM_COUNT> g_metrics = ClassicMetrics();

} // namespace

int GetSystemMetrics(int index)
{
    if (index < 0 || index >= SM_COUNT)
        return 0;
    return g_metrics[static_cast<size_t>(index)];
}

namespace platform {

void SetSystemMetric(int index, int value)
{
    // An index out of range is dropped silently.
    if (index >= 0 && index < SM_COUNT)
        g_metrics[static_cast<size_t>(index)] = value;
}

void ResetSystemMetrics() { g_metrics = ClassicMetrics(); }

} // namespace platform
