// CDC: lifecycle, surfaces, object selection and the saved attribute states.
#include "platform/gdi/CDC.h"

#include "platform/gdi/DCState.h"

using namespace platform::gdi;

namespace {

// Finds the attribute that holds the selected object of a type. A bitmap has a slot only in a
// memory context, so selecting one into a window context fails; regions have none and go through
// SelectClipRgn.
ObjRef* SlotFor(CDC::State* st, DWORD type)
{
    switch (type) {
    case OBJ_PEN: return &st->attrs.pen;
    case OBJ_BRUSH: return &st->attrs.brush;
    case OBJ_FONT: return &st->attrs.font;
    case OBJ_BITMAP: return st->memory ? &st->attrs.bitmap : nullptr;
    case OBJ_PAL: return &st->attrs.palette;
    default: return nullptr;
    }
}

// Makes the selected bitmap's surface the drawing target and marks the bitmap as taken by this
// context. Stock bitmaps stay unmarked, so the default one can sit in many contexts at once.
void BindBitmap(CDC::State* st)
{
    BitmapObj* b = st->bitmap();
    if (b && !b->stock)
        b->selectedInto = st->handle();
    st->SetSurface(b ? b->surface.get() : nullptr);
}

// Selects o; returns the previous object of its kind, or null when o cannot be
// selected (or the previous object went away with the swap).
GdiObj* Select(CDC::State* st, GdiObj* o)
{
    if (!st || !o)
        return nullptr;
    ObjRef* slot = SlotFor(st, o->type);
    if (!slot)
        return nullptr;
    if (o->type == OBJ_BITMAP) {
        auto* b = static_cast<BitmapObj*>(o);
        // A bitmap can be selected into one context at a time. The StateOf test lets it through
        // when the recorded context no longer exists.
        if (b->selectedInto && b->selectedInto != st->handle() && StateOf(b->selectedInto))
            return nullptr;
        // Frees the outgoing bitmap for selection into another context.
        if (BitmapObj* old = st->bitmap(); old && old != b && old->selectedInto == st->handle())
            old->selectedInto = nullptr;
    }
    GdiObj* old = slot->get();
    // Must be worked out before the slot changes: if the slot holds the last reference to an
    // object waiting for deletion, the assignment destroys it, and returning old would hand out a
    // dangling pointer.
    bool oldGoes = old && old != o && old->deletePending && old->refs == 1;
    *slot = ObjRef(o);
    if (o->type == OBJ_BITMAP)
        BindBitmap(st);
    return oldGoes ? nullptr : old;
}

} // namespace

CDC::CDC() = default;

CDC::~CDC()
{
    // An owner destroys the state; any other wrapper just unregisters itself, so that the state
    // does not point at a dead object.
    if (m_ownsState) {
        DeleteDC();
    } else if (State* st = Any(); st && st->wrapper == this) {
        st->wrapper = nullptr;
    }
}

CDC::State* CDC::Any() const { return StateOf(m_hDC); }

// Drawing needs a Cairo context and asks through here, while attribute calls use Any and work on a
// context that has no surface yet.
CDC::State* CDC::Ready() const
{
    State* st = Any();
    return st && st->cr ? st : nullptr;
}

CDC* CDC::FromHandle(HDC hdc)
{
    State* st = StateOf(hdc);
    if (!st)
        return nullptr;
    if (st->wrapper)
        return st->wrapper;
    // Made once and then reused, so repeated calls return the same pointer. It does not own the
    // state, which in turn keeps it alive.
    if (!st->temp) {
        st->temp = std::make_unique<CDC>();
        st->temp->m_hDC = hdc;
    }
    return st->temp.get();
}

// Borrows a handle without owning its state, and fails if this object already holds one. The first
// wrapper attached becomes the one FromHandle returns; later ones do not displace it.
BOOL CDC::Attach(HDC hdc)
{
    State* st = StateOf(hdc);
    if (m_hDC || !st)
        return FALSE;
    m_hDC = hdc;
    m_ownsState = false;
    if (!st->wrapper)
        st->wrapper = this;
    return TRUE;
}

// Lets go of the handle without destroying the state, even an owned one. The caller then has to
// end it with the free DeleteDC.
HDC CDC::Detach()
{
    HDC h = m_hDC;
    if (State* st = Any(); st && st->wrapper == this)
        st->wrapper = nullptr;
    m_hDC = nullptr;
    m_ownsState = false;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    // The model context is only checked for being alive; none of its attributes are copied.
    if (m_hDC || (dc && !dc->Any()))
        return FALSE;
    auto* st = new State;
    st->memory = true;
    st->wrapper = this;
    st->attrs.bitmap = ObjRef(DefaultBitmap());
    // Reads the bitmap slot, so the slot has to be filled first.
    BindBitmap(st);
    m_hDC = st->handle();
    m_ownsState = true;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    State* st = Any();
    if (!st)
        return FALSE;
    // Unregistering comes first, so that the test below sees only another wrapper.
    if (st->wrapper == this)
        st->wrapper = nullptr;
    bool owned = m_ownsState;
    m_hDC = nullptr;
    m_ownsState = false;
    // A borrowing wrapper destroys the state only if no other wrapper is registered; otherwise it
    // merely lets go of the handle.
    if (owned || !st->wrapper) {
        // The kept wrapper must not delete the state again.
        if (st->temp)
            st->temp->m_hDC = nullptr;
        // This may destroy the very object the method runs on, when that is the kept wrapper, so
        // no member may be touched afterwards.
        delete st;
    }
    return TRUE;
}

BOOL CDC::AttachSurface(cairo_surface_t* surface, POINT origin, const cairo_region_t* clip)
{
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return FALSE;
    State* st = Any();
    // A memory context takes its surface from the selected bitmap and refuses one from outside.
    if (st && st->memory)
        return FALSE;
    // The first call creates an owned state. Later calls reuse it, so selected objects and colours
    // survive a change of surface.
    if (!st) {
        st = new State;
        st->wrapper = this;
        m_hDC = st->handle();
        m_ownsState = true;
    }
    // Comes before origin and visible change, since drawing held back belongs to the clip it was
    // made under.
    st->ClipChanged();
    st->origin = origin;
    st->visible = CopyRegion(clip);
    st->SetSurface(surface);
    return TRUE;
}

void CDC::DetachSurface()
{
    if (State* st = Any(); st && !st->memory) {
        st->SetSurface(nullptr);
        st->ClipChanged();
        st->visible.reset();
    }
}

int CDC::GetDeviceCaps(int index) const
{
    State* st = Any();
    if (!st)
        return 0;
    switch (index) {
    case HORZRES: return st->SurfaceWidth();
    case VERTRES: return st->SurfaceHeight();
    case BITSPIXEL: return st->memory && st->bitmap() && st->bitmap()->mono ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_STRETCHDIB | RC_DI_BITMAP;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}

CPen* CDC::SelectObject(CPen* pen) { return pen ? Wrap<CPen>(Select(Any(), PenOf(pen->m_hObject))) : nullptr; }

CBrush* CDC::SelectObject(CBrush* brush)
{
    return brush ? Wrap<CBrush>(Select(Any(), BrushOf(brush->m_hObject))) : nullptr;
}

CFont* CDC::SelectObject(CFont* font) { return font ? Wrap<CFont>(Select(Any(), FontOf(font->m_hObject))) : nullptr; }

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return bitmap ? Wrap<CBitmap>(Select(Any(), BitmapOf(bitmap->m_hObject))) : nullptr;
}

int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    GdiObj* o = Lookup(object);
    // A region has no previous object to give back: the result is SelectClipRgn's status cast to a
    // handle, which must not be selected again.
    if (o && o->type == OBJ_REGION) {
        CRgn* rgn = Wrap<CRgn>(o);
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(SelectClipRgn(rgn)));
    }
    return HandleOf(Select(Any(), o));
}

CGdiObject* CDC::SelectStockObject(int index) { return WrapperOf(Select(Any(), Stock(index))); }

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return object ? WrapperOf(Select(Any(), Lookup(object->m_hObject))) : nullptr;
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL)
{
    GdiObj* o = palette ? LookupAs<GdiObj>(palette->m_hObject, OBJ_PAL) : nullptr;
    return Wrap<CPalette>(Select(Any(), o));
}

UINT CDC::RealizePalette() { return Any() ? 0 : GDI_ERROR; }

CPen* CDC::GetCurrentPen() const { return Any() ? Wrap<CPen>(Any()->attrs.pen.get()) : nullptr; }
CBrush* CDC::GetCurrentBrush() const { return Any() ? Wrap<CBrush>(Any()->attrs.brush.get()) : nullptr; }
CFont* CDC::GetCurrentFont() const { return Any() ? Wrap<CFont>(Any()->attrs.font.get()) : nullptr; }
CBitmap* CDC::GetCurrentBitmap() const { return Any() ? Wrap<CBitmap>(Any()->attrs.bitmap.get()) : nullptr; }

int CDC::SaveDC()
{
    State* st = Any();
    if (!st)
        return 0;
    st->saved.push_back(st->attrs);
    // The level is the new depth of the stack, so the first save returns 1 and 0 is free to mean
    // failure.
    return static_cast<int>(st->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    State* st = Any();
    if (!st || savedDC == 0)
        return FALSE;
    int depth = static_cast<int>(st->saved.size());
    // Negative values count back from the newest save: at depth 3, -1 gives level 3, -3 gives
    // level 1, and -4 gives 0, which is refused.
    int level = savedDC > 0 ? savedDC : depth + savedDC + 1;
    if (level < 1 || level > depth)
        return FALSE;
    GdiObj* oldBitmap = st->attrs.bitmap.get();
    // Drawing held back stays pending across a restore that leaves the clip as it is.
    const cairo_region_t* now = st->attrs.clip.get();
    const cairo_region_t* then = st->saved[level - 1].clip.get();
    if ((now != nullptr) != (then != nullptr) || (now && !cairo_region_equal(now, then)))
        st->ClipChanged();
    st->attrs = st->saved[level - 1];
    // Drops the restored level and those above it: RestoreDC(2) at depth 3 leaves one saved state.
    st->saved.resize(level - 1);
    if (st->memory && st->attrs.bitmap.get() != oldBitmap) {
        if (auto* b = static_cast<BitmapObj*>(oldBitmap); b && b->selectedInto == st->handle())
            b->selectedInto = nullptr;
        // Restoring the attributes does not move the drawing target, so the surface is bound
        // again.
        BindBitmap(st);
    }
    return TRUE;
}

namespace {

// Sets one attribute and returns its old value, or zero when the context is missing or the value
// invalid. The colour setters test the context themselves because zero is black, a valid old
// colour; they need CLR_INVALID.
template <class T>
T Swap(CDC::State* st, T DCAttributes::*field, T value, bool valid)
{
    if (!st || !valid)
        return T{};
    T old = st->attrs.*field;
    st->attrs.*field = value;
    return old;
}

} // namespace

COLORREF CDC::SetTextColor(COLORREF color)
{
    return Any() ? Swap(Any(), &DCAttributes::textColor, color & 0xFFFFFF, true) : CLR_INVALID;
}
COLORREF CDC::GetTextColor() const { return Any() ? Any()->attrs.textColor : CLR_INVALID; }
COLORREF CDC::SetBkColor(COLORREF color)
{
    return Any() ? Swap(Any(), &DCAttributes::bkColor, color & 0xFFFFFF, true) : CLR_INVALID;
}
COLORREF CDC::GetBkColor() const { return Any() ? Any()->attrs.bkColor : CLR_INVALID; }

int CDC::SetBkMode(int mode) { return Swap(Any(), &DCAttributes::bkMode, mode, mode == OPAQUE || mode == TRANSPARENT); }
int CDC::GetBkMode() const { return Any() ? Any()->attrs.bkMode : 0; }
int CDC::SetROP2(int mode) { return Swap(Any(), &DCAttributes::rop2, mode, mode >= R2_BLACK && mode <= R2_WHITE); }
int CDC::GetROP2() const { return Any() ? Any()->attrs.rop2 : 0; }
int CDC::SetPolyFillMode(int mode)
{
    return Swap(Any(), &DCAttributes::polyFillMode, mode, mode == ALTERNATE || mode == WINDING);
}
int CDC::GetPolyFillMode() const { return Any() ? Any()->attrs.polyFillMode : 0; }
int CDC::SetStretchBltMode(int mode)
{
    return Swap(Any(), &DCAttributes::stretchMode, mode, mode >= BLACKONWHITE && mode <= HALFTONE);
}
int CDC::GetStretchBltMode() const { return Any() ? Any()->attrs.stretchMode : 0; }

// Written out rather than sent through Swap, since 0 is a valid alignment and failure has to be
// GDI_ERROR.
UINT CDC::SetTextAlign(UINT flags)
{
    State* st = Any();
    if (!st)
        return GDI_ERROR;
    UINT old = st->attrs.textAlign;
    st->attrs.textAlign = flags;
    return old;
}

UINT CDC::GetTextAlign() const { return Any() ? Any()->attrs.textAlign : GDI_ERROR; }

CPoint CDC::GetCurrentPosition() const { return Any() ? CPoint(Any()->attrs.pos) : CPoint(); }

HDC CreateCompatibleDC(HDC hdc)
{
    // A dead handle is refused here because FromHandle would turn it into null, which means the
    // screen.
    if (hdc && !StateOf(hdc))
        return nullptr;
    CDC dc;
    if (!dc.CreateCompatibleDC(CDC::FromHandle(hdc)))
        return nullptr;
    // Detaching keeps the local wrapper's destructor from deleting the new state.
    return dc.Detach();
}

BOOL DeleteDC(HDC hdc)
{
    CDC::State* st = StateOf(hdc);
    if (!st)
        return FALSE;
    // Going through the registered wrapper also clears its m_hDC, so it is not left holding a dead
    // handle.
    if (CDC* owner = st->wrapper) {
        return owner->DeleteDC();
    }
    CDC dc;
    // With no wrapper registered, the local one registers itself and its DeleteDC then destroys
    // the state.
    dc.Attach(hdc);
    return dc.DeleteDC();
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    CDC* dc = CDC::FromHandle(hdc);
    return dc ? dc->SelectObject(object) : nullptr;
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground)
{
    CDC* dc = CDC::FromHandle(hdc);
    GdiObj* o = LookupAs<GdiObj>(reinterpret_cast<HGDIOBJ>(palette), OBJ_PAL);
    if (!dc || !o)
        return nullptr;
    return reinterpret_cast<HPALETTE>(dc->SelectObject(HandleOf(o)));
}

UINT RealizePalette(HDC hdc) { return StateOf(hdc) ? 0 : GDI_ERROR; }

int GetDeviceCaps(HDC hdc, int index)
{
    CDC* dc = CDC::FromHandle(hdc);
    return dc ? dc->GetDeviceCaps(index) : 0;
}
