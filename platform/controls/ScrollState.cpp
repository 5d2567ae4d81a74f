/*
 * Applies and reports scroll settings field by field under the SCROLLINFO mask. Set works in the
 * order range, page, positions, because each step is limited by the one before it.
 */
#include "platform/controls/ScrollState.h"

#include <algorithm>

#include "platform/window/WindowStyles.h"

namespace platform::ctl {

int ScrollState::Limit() const
{
    // Range 0 to 100 with page 10 gives 91; page 0 gives 100. The 64-bit arithmetic keeps extreme
    // ranges from overflowing.
    const long long span = static_cast<long long>(m_max) - m_page + (m_page > 0 ? 1 : 0);
    return static_cast<int>(std::max<long long>(m_min, span));
}

int ScrollState::ClampPos(int pos) const { return std::clamp(pos, m_min, Limit()); }

int ScrollState::Set(const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        m_min = info.nMin;
        m_max = std::max(info.nMin, info.nMax);
    }
    // The page is limited even when SIF_PAGE is absent, since a narrower range can leave the old
    // page too large.
    const long long size = static_cast<long long>(m_max) - m_min + 1;
    if (info.fMask & SIF_PAGE)
        m_page = static_cast<UINT>(std::min<long long>(info.nPage, size));
    else
        m_page = static_cast<UINT>(std::min<long long>(m_page, size));
    if (info.fMask & SIF_POS)
        m_pos = info.nPos;
    m_pos = ClampPos(m_pos);
    m_trackPos = ClampPos(m_trackPos);
    return m_pos;
}

BOOL ScrollState::Get(SCROLLINFO& info) const
{
    if (!(info.fMask & SIF_ALL))
        return FALSE;
    if (info.fMask & SIF_RANGE) {
        info.nMin = m_min;
        info.nMax = m_max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = m_page;
    if (info.fMask & SIF_POS)
        info.nPos = m_pos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = m_trackPos;
    return TRUE;
}

} // namespace platform::ctl
