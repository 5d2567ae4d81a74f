/*
 * Ties a wrapper to the object it holds from both sides, the handle in m_hObject and the object's
 * owner pointer, so that one wrapper at a time is responsible for deleting a non-stock object.
 */
#include "platform/gdi/CGdiObject.h"

#include <cstring>

#include "platform/gdi/GdiObjects.h"

using namespace platform::gdi;

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    GdiObj* o = Lookup(handle);
    // An object owned by another wrapper is refused, or both would delete it.
    if (m_hObject || !o || (o->owner && o->owner != this))
        return FALSE;
    m_hObject = handle;
    // Stock objects are shared, so they record no owner.
    if (!o->stock)
        o->owner = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    if (GdiObj* o = Lookup(h); o && o->owner == this)
        o->owner = nullptr;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detaching first leaves the wrapper empty whatever the deletion returns.
    HGDIOBJ h = Detach();
    GdiObj* o = Lookup(h);
    if (!o)
        return FALSE;
    return o->stock ? TRUE : Destroy(h);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    GdiObj* o = Stock(index);
    if (!o)
        return FALSE;
    // Done after the lookup, so a bad index keeps the current object.
    DeleteObject();
    m_hObject = HandleOf(o);
    return TRUE;
}

int CGdiObject::GetObject(int count, LPVOID buffer) const { return ::GetObject(m_hObject, count, buffer); }

UINT CGdiObject::GetObjectType() const { return ::GetObjectType(m_hObject); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) { return WrapperOf(Lookup(handle)); }
