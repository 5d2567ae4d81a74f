// CVekBufferDC: a memory context with the cell area's off-screen buffer selected
// into it for the guard's lifetime (the previous bitmap is selected back on the way
// out). get() is null when the cell area paints directly: mode other than 1, no
// buffer, or a context that could not be made.
#pragma once

#include <optional>

#include "grid/celltype/VekSelectedObject.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"

class CVekBufferDC {
public:
    CVekBufferDC(CBitmap* bitmap, int mode)
    {
        if (mode != 1 || !bitmap || !m_dc.CreateCompatibleDC(nullptr))
            return;
        m_selected.emplace(&m_dc, bitmap);
        m_ready = m_selected->Selected();
    }
    CVekBufferDC(const CVekBufferDC&) = delete;
    CVekBufferDC& operator=(const CVekBufferDC&) = delete;
    CDC* get() { return m_ready ? &m_dc : nullptr; }

private:
    CDC m_dc;
    std::optional<CVekSelectedObject<CBitmap>> m_selected;
    bool m_ready = false;
};
