// DCSelect: selects a drawing object into a device context for the length of a
// scope and puts the previous one back.
#pragma once

#include "platform/gdi/CDC.h"

namespace platform::ctl {

class DCSelect {
public:
    DCSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(object ? ::SelectObject(dc, object) : nullptr) {}
    ~DCSelect()
    {
        if (m_old)
            ::SelectObject(m_dc, m_old);
    }
    DCSelect(const DCSelect&) = delete;
    DCSelect& operator=(const DCSelect&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

} // namespace platform::ctl
