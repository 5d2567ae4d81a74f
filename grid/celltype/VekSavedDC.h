// CVekSavedDC: saves a device context's state for the lifetime of the guard and
// restores it on the way out, so a drawing step cannot leak pens, fonts, colours or
// clipping into the next one.
#pragma once

#include "platform/gdi/CDC.h"

class CVekSavedDC {
public:
    explicit CVekSavedDC(CDC* dc) : m_dc(dc), m_saved(dc ? dc->SaveDC() : 0) {}
    ~CVekSavedDC()
    {
        if (m_dc && m_saved > 0)
            m_dc->RestoreDC(m_saved);
    }
    CVekSavedDC(const CVekSavedDC&) = delete;
    CVekSavedDC& operator=(const CVekSavedDC&) = delete;

private:
    CDC* m_dc;
    int m_saved;
};
