/*
 * Checks and normalises a pen's style, width and colour before a new pen object is adopted by the
 * wrapper; the LOGPEN form feeds the same path.
 */
#include "platform/gdi/CPen.h"

#include "platform/gdi/GdiObjects.h"

using namespace platform::gdi;

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    int kind = style & PS_STYLE_MASK;
    if (kind > PS_INSIDEFRAME || width < 0)
        return FALSE;
    auto* p = new PenObj;
    p->style = kind;
    // A width of 0 becomes one pixel.
    p->width = width < 1 ? 1 : width;
    // Keeps the red, green and blue bytes and drops the top one.
    p->color = color & 0xFFFFFF;
    return Adopt(*this, p);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    if (!logPen)
        return FALSE;
    return CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

int CPen::GetLogPen(LOGPEN* logPen) const { return GetObject(sizeof(LOGPEN), logPen) ? TRUE : FALSE; }

CPen* CPen::FromHandle(HPEN handle) { return Wrap<CPen>(PenOf(reinterpret_cast<HGDIOBJ>(handle))); }
