// SavedDC: saves a device context's state for one scope and restores it on the way
// out, so every selected object and colour a drawing function sets is undone.
#pragma once

#include "platform/gdi/CDC.h"

class SavedDC {
public:
    explicit SavedDC(CDC& dc) : m_dc(dc), m_id(dc.SaveDC()) {}
    ~SavedDC() { m_dc.RestoreDC(m_id); }
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    CDC& m_dc;
    int m_id;
};
