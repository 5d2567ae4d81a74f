// The platform's free functions on drawing objects.
#include <array>
#include <cstring>

#include "platform/base/SysColors.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiObjects.h"

using namespace platform::gdi;

namespace {

template <class T>
int CopyOut(const T& value, int count, LPVOID buffer)
{
    if (!buffer)
        return sizeof(T);
    // All or nothing: a buffer too small for the whole record gets no bytes and the result is 0.
    if (count < static_cast<int>(sizeof(T)))
        return 0;
    memcpy(buffer, &value, sizeof(T));
    return sizeof(T);
}

int Describe(GdiObj* o, int count, LPVOID buffer)
{
    switch (o->type) {
    case OBJ_PEN: {
        auto* p = static_cast<PenObj*>(o);
        return CopyOut(LOGPEN{static_cast<UINT>(p->style), POINT{p->width, 0}, p->color}, count, buffer);
    }
    case OBJ_BRUSH: {
        auto* b = static_cast<BrushObj*>(o);
        // Color() resolves a system-colour brush now, so the record holds the colour at the time
        // of the call.
        return CopyOut(LOGBRUSH{b->style, b->Color(), 0}, count, buffer);
    }
    case OBJ_FONT: return CopyOut(static_cast<FontObj*>(o)->lf, count, buffer);
    case OBJ_BITMAP: {
        auto* b = static_cast<BitmapObj*>(o);
        WORD bpp = b->mono ? 1 : 32;
        // Monochrome rows are reported in whole 16-bit words: 17 pixels give (32 / 16) * 2 = 4
        // bytes, although the surface itself keeps 32 bits a pixel.
        LONG widthBytes = b->mono ? ((b->width + 15) / 16) * 2 : b->width * 4;
        return CopyOut(BITMAP{0, b->width, b->height, widthBytes, 1, bpp, nullptr}, count, buffer);
    }
    case OBJ_PAL: return CopyOut(WORD{0}, count, buffer);
    default: return 0;
    }
}

} // namespace

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product of two ints fits 64 bits, so only the quotient can leave the int range. 7 * 1 /
    // 2 has q = 3 and r = 1; 2 * 1 reaches 2, so the result is 4, and -7 gives -4.
    long long p = static_cast<long long>(a) * b;
    long long q = p / c, r = p % c;
    // Rounds halves away from zero.
    if (2 * (r < 0 ? -r : r) >= (c < 0 ? -static_cast<long long>(c) : c))
        q += ((p < 0) != (c < 0)) ? -1 : 1;
    // A quotient outside the int range gives -1, the same value as division by zero.
    if (q > 0x7FFFFFFFLL || q < -0x7FFFFFFFLL - 1)
        return -1;
    return static_cast<int>(q);
}

HGDIOBJ GetStockObject(int index) { return HandleOf(Stock(index)); }

HBRUSH GetSysColorBrush(int index)
{
    static std::array<BrushObj*, COLOR_COUNT> brushes{};
    if (index < 0 || index >= COLOR_COUNT)
        return nullptr;
    if (!brushes[index]) {
        auto* b = new BrushObj;
        b->sysColor = index;
        // The stock mark makes DeleteObject leave the brush alone, so the pointer cached per index
        // stays valid.
        b->stock = true;
        Register(b);
        brushes[index] = b;
    }
    return reinterpret_cast<HBRUSH>(HandleOf(brushes[index]));
}

BOOL DeleteObject(HGDIOBJ object)
{
    GdiObj* o = Lookup(object);
    if (!o)
        return FALSE;
    // Stock objects report success but stay alive; Destroy would answer FALSE for them.
    if (o->stock)
        return TRUE;
    if (o->owner)
        o->owner->m_hObject = nullptr;
    o->owner = nullptr;
    return Destroy(object);
}

int GetObject(HGDIOBJ object, int count, LPVOID buffer)
{
    GdiObj* o = Lookup(object);
    return o ? Describe(o, count, buffer) : 0;
}

DWORD GetObjectType(HGDIOBJ object)
{
    GdiObj* o = Lookup(object);
    return o ? o->type : 0;
}
