// The handle table, reference counting and stock objects of the drawing layer.
#include "platform/gdi/GdiObjects.h"

#include <array>
#include <unordered_set>

#include "platform/base/SysColors.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPalette.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"
#include "platform/gdi/FontResolver.h"

namespace platform::gdi {

namespace {

std::unordered_set<GdiObj*>& Table()
{
    static std::unordered_set<GdiObj*> table;
    return table;
}

void Free(GdiObj* o)
{
    if (o->owner)
        o->owner->m_hObject = nullptr;
    // Out of the table before the memory goes, so that a lookup made while the destructor runs
    // already fails.
    Table().erase(o);
    delete o;
}

} // namespace

// Runs before temp is destroyed, so the kept wrapper goes without a handle to the object that is
// being deleted.
GdiObj::~GdiObj()
{
    if (temp)
        temp->m_hObject = nullptr;
}

COLORREF BrushObj::Color() const
{
    return sysColor >= 0 ? GetSysColor(sysColor) : color;
}

HGDIOBJ Register(GdiObj* obj)
{
    Table().insert(obj);
    return HandleOf(obj);
}

GdiObj* Lookup(HGDIOBJ h)
{
    if (!h)
        return nullptr;
    auto* o = reinterpret_cast<GdiObj*>(h);
    return Table().count(o) ? o : nullptr;
}

BOOL Destroy(HGDIOBJ h)
{
    GdiObj* o = Lookup(h);
    if (!o || o->stock)
        return FALSE;
    // A retained object stays in the table and usable by its contexts; Release frees it when refs
    // falls to 0. The wrapper is detached now, so it can take a new object meanwhile.
    if (o->refs > 0) {
        o->deletePending = true;
        if (o->owner)
            o->owner->m_hObject = nullptr;
        o->owner = nullptr;
        return TRUE;
    }
    Free(o);
    return TRUE;
}

void Retain(GdiObj* o) { ++o->refs; }

void Release(GdiObj* o)
{
    // Reaching 0 alone frees nothing: an object deselected but not deleted lives on for its next
    // use.
    if (--o->refs == 0 && o->deletePending)
        Free(o);
}

ObjRef& ObjRef::operator=(const ObjRef& r)
{
    // Retain before release: on self-assignment to the last reference of an object marked for
    // deletion, the other order would free it before it is retained again.
    if (r.m_o)
        Retain(r.m_o);
    if (m_o)
        Release(m_o);
    m_o = r.m_o;
    return *this;
}

BOOL Adopt(CGdiObject& wrapper, GdiObj* obj)
{
    // DeleteObject comes first, while m_hObject still names the old object; setting the new handle
    // earlier would delete the new one.
    wrapper.DeleteObject();
    wrapper.m_hObject = Register(obj);
    obj->owner = &wrapper;
    return TRUE;
}

CGdiObject* WrapperOf(GdiObj* obj)
{
    if (!obj)
        return nullptr;
    if (obj->owner)
        return obj->owner;
    // The wrapper is owned by the object it stands for, so callers must neither delete it nor keep
    // it past the object's life.
    if (!obj->temp) {
        switch (obj->type) {
        case OBJ_PEN: obj->temp = std::make_unique<CPen>(); break;
        case OBJ_BRUSH: obj->temp = std::make_unique<CBrush>(); break;
        case OBJ_FONT: obj->temp = std::make_unique<CFont>(); break;
        case OBJ_BITMAP: obj->temp = std::make_unique<CBitmap>(); break;
        case OBJ_REGION: obj->temp = std::make_unique<CRgn>(); break;
        // Whatever has no case above is wrapped as a palette, so a new object type needs its own
        // case.
        default: obj->temp = std::make_unique<CPalette>(); break;
        }
        obj->temp->m_hObject = HandleOf(obj);
    }
    return obj->temp.get();
}

namespace {

GdiObj* MakeBrush(UINT style, COLORREF color)
{
    auto* b = new BrushObj;
    b->style = style;
    b->color = color;
    return b;
}

GdiObj* MakePen(int style, COLORREF color)
{
    auto* p = new PenObj;
    p->style = style;
    p->color = color;
    return p;
}

GdiObj* MakeStockFont(int index)
{
    LOGFONT lf{};
    lf.lfWeight = index == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
    bool fixed = index == OEM_FIXED_FONT || index == ANSI_FIXED_FONT || index == SYSTEM_FIXED_FONT;
    // By the platform's rule a negative height asks for the character height and a positive one
    // for the whole cell: 11 pixels of letter here, 16 of cell for the others.
    lf.lfHeight = index == DEFAULT_GUI_FONT ? -11 : 16;
    lf.lfPitchAndFamily = fixed ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
    const char* face = fixed ? "Courier New" : (index == DEFAULT_GUI_FONT ? "MS Shell Dlg" : "System");
    snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
    return MakeFont(lf);
}

GdiObj* MakeStock(int index)
{
    switch (index) {
    case WHITE_BRUSH: return MakeBrush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return MakeBrush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return MakeBrush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return MakeBrush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return MakeBrush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return MakeBrush(BS_NULL, 0);
    case WHITE_PEN: return MakePen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN: return MakePen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN: return MakePen(PS_NULL, 0);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT: return MakeStockFont(index);
    case DEFAULT_PALETTE: return new PaletteObj;
    default: return nullptr;
    }
}

} // namespace

GdiObj* Stock(int index)
{
    static std::array<GdiObj*, DEFAULT_GUI_FONT + 1> stock{};
    if (index < 0 || index > DEFAULT_GUI_FONT)
        return nullptr;
    // Made on first request. An index with no object, such as 9, stays null in the array and is
    // tried again each time.
    if (!stock[index]) {
        GdiObj* o = MakeStock(index);
        if (!o)
            return nullptr;
        o->stock = true;
        Register(o);
        stock[index] = o;
    }
    return stock[index];
}

BitmapObj* DefaultBitmap()
{
    static BitmapObj* bitmap = [] {
        auto* b = new BitmapObj;
        b->stock = true;
        b->mono = true;
        b->width = b->height = 1;
        // The pixel starts as 0, which is black, and so already fits the pure black-or-white rule
        // of mono bitmaps.
        b->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
        Register(b);
        return b;
    }();
    return bitmap;
}

} // namespace platform::gdi
