// The objects behind drawing handles, and the table of live handles. A handle is
// the address of its object; every call validates it against the table, so a
// stale or made-up handle fails instead of crashing. Objects selected into a
// context (or kept by a saved state) are retained; deleting one then only marks it,
// and it goes when the last context lets go of it.
#pragma once

#include <string>

#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/CairoPtrAccess.h"
#include "platform/gdi/GdiTypes.h"

namespace platform::gdi {

struct GdiObj {
    explicit GdiObj(DWORD t) : type(t) {}
    virtual ~GdiObj();
    DWORD type;
    bool stock = false;
    bool deletePending = false;
    int refs = 0;
    CGdiObject* owner = nullptr;        // the wrapper that holds the handle
    std::unique_ptr<CGdiObject> temp;   // a wrapper made for FromHandle-style answers
};

struct PenObj : GdiObj {
    PenObj() : GdiObj(OBJ_PEN) {}
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct BrushObj : GdiObj {
    BrushObj() : GdiObj(OBJ_BRUSH) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int sysColor = -1;         // a system-colour brush follows the current colour
    SurfacePtr pattern;        // BS_PATTERN: a copy of the bitmap's pixels
    bool monoPattern = false;  // black/white pattern mapped to text/background colours
    COLORREF Color() const;
};

struct FontObj : GdiObj {
    FontObj() : GdiObj(OBJ_FONT) {}
    LOGFONT lf{};
    FontDescPtr desc;          // resolved at creation
    int ascent = 0, descent = 0, aveWidth = 0, maxWidth = 0, emPixels = 0;
    uint64_t serial = 0;       // tells cached layouts of different fonts apart
};

struct BitmapObj : GdiObj {
    BitmapObj() : GdiObj(OBJ_BITMAP) {}
    SurfacePtr surface;        // CAIRO_FORMAT_RGB24
    int width = 0, height = 0;
    bool mono = false;         // pixels are pure black (0) or white (1)
    HDC selectedInto = nullptr;
};

struct RgnObj : GdiObj {
    RgnObj() : GdiObj(OBJ_REGION), region(cairo_region_create()) {}
    RegionPtr region;
};

struct PaletteObj : GdiObj {
    PaletteObj() : GdiObj(OBJ_PAL) {}
};

// Adds obj to the table and returns its handle.
HGDIOBJ Register(GdiObj* obj);
// The live object of a handle, or null.
GdiObj* Lookup(HGDIOBJ h);
template <class T>
T* LookupAs(HGDIOBJ h, DWORD type)
{
    GdiObj* o = Lookup(h);
    return o && o->type == type ? static_cast<T*>(o) : nullptr;
}
inline PenObj* PenOf(HGDIOBJ h) { return LookupAs<PenObj>(h, OBJ_PEN); }
inline BrushObj* BrushOf(HGDIOBJ h) { return LookupAs<BrushObj>(h, OBJ_BRUSH); }
inline FontObj* FontOf(HGDIOBJ h) { return LookupAs<FontObj>(h, OBJ_FONT); }
inline BitmapObj* BitmapOf(HGDIOBJ h) { return LookupAs<BitmapObj>(h, OBJ_BITMAP); }
inline RgnObj* RgnOf(HGDIOBJ h) { return LookupAs<RgnObj>(h, OBJ_REGION); }
inline HGDIOBJ HandleOf(const GdiObj* o) { return reinterpret_cast<HGDIOBJ>(const_cast<GdiObj*>(o)); }

// Deletes the object (or marks it while it is retained). FALSE for stock objects
// and unknown handles.
BOOL Destroy(HGDIOBJ h);
void Retain(GdiObj* o);
void Release(GdiObj* o);

// A counted reference to a selected object; copying retains.
class ObjRef {
public:
    ObjRef() = default;
    explicit ObjRef(GdiObj* o) : m_o(o) { if (m_o) Retain(m_o); }
    ObjRef(const ObjRef& r) : ObjRef(r.m_o) {}
    ObjRef& operator=(const ObjRef& r);
    ~ObjRef() { if (m_o) Release(m_o); }
    GdiObj* get() const { return m_o; }
    HGDIOBJ handle() const { return HandleOf(m_o); }

private:
    GdiObj* m_o = nullptr;
};

// Gives the wrapper a new object (deleting what it held) and returns TRUE.
BOOL Adopt(CGdiObject& wrapper, GdiObj* obj);
// The wrapper to answer for an object: its owner, or a kept wrapper of its type.
CGdiObject* WrapperOf(GdiObj* obj);

// The wrapper to hand back for an object, of the caller's class: its owner when
// that is one, else a wrapper the object keeps.
template <class T>
T* Wrap(GdiObj* o)
{
    if (!o)
        return nullptr;
    if (T* owner = dynamic_cast<T*>(o->owner))
        return owner;
    if (!dynamic_cast<T*>(o->temp.get())) {
        o->temp = std::make_unique<T>();
        o->temp->m_hObject = HandleOf(o);
    }
    return static_cast<T*>(o->temp.get());
}

// The stock object of an index, or null.
GdiObj* Stock(int index);
// A stock 1 x 1 monochrome bitmap, the initial bitmap of memory contexts.
BitmapObj* DefaultBitmap();

} // namespace platform::gdi
