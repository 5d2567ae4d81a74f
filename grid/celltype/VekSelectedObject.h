// CVekSelectedObject: selects a pen, brush, font or bitmap into a device context
// and selects the previous object back when the guard goes away. A null object
// selects nothing.
#pragma once

#include "platform/gdi/CDC.h"

template <class T>
class CVekSelectedObject {
public:
    CVekSelectedObject(CDC* dc, T* object) : m_dc(dc && object ? dc : nullptr)
    {
        if (m_dc)
            m_old = m_dc->SelectObject(object);
    }
    ~CVekSelectedObject()
    {
        if (m_dc && m_old)
            m_dc->SelectObject(m_old);
    }
    CVekSelectedObject(const CVekSelectedObject&) = delete;
    CVekSelectedObject& operator=(const CVekSelectedObject&) = delete;
    // True when the object went in (the context gave back the one it replaced).
    bool Selected() const { return m_old != nullptr; }

private:
    CDC* m_dc;
    T* m_old = nullptr;
};
