/*
 * Keeps one copy of each distinct cell profile in a hash map and hands out a small counted id for
 * it. Acquire finds or adds the entry and Release drops it at count zero, so each acquired id
 * needs one matching release. The vectors for pointers and counts share the index id - 1. The
 * pointers lead to the map's own keys, which unordered_map leaves in place when it rehashes.
 */
#include "grid/model/VekCellProfiles.h"

#include <cassert>
#include <functional>

#include "grid/model/VekCell.h"

short VekCellProfile::DataType() const
{
    return (flags & CELLPROP_DATATYPE) ? dataType : CELLDATA_STRING;
}

size_t CVekCellProfiles::Hash::operator()(const VekCellProfile& p) const
{
    size_t h = 1469598103934665603ull;
    auto mix = [&h](size_t value) { h = (h ^ value) * 1099511628211ull; };
    mix(static_cast<size_t>(p.flags));
    mix(static_cast<size_t>(p.readOnly));
    mix(static_cast<size_t>(p.cellType));
    mix(static_cast<size_t>(p.cellTypeEx));
    mix(static_cast<size_t>(p.themePart));
    mix(p.textColor);
    mix(p.backColor);
    mix(p.hTextColor);
    mix(p.hBackColor);
    mix(static_cast<size_t>(p.decimals));
    // Three shorts share one word. The unsigned casts stop a negative border from spreading its
    // sign over dataType: -1 becomes 0xFFFF in bits 16 to 31.
    mix(static_cast<size_t>(p.dataType) << 32 | static_cast<size_t>(static_cast<unsigned short>(p.border)) << 16 |
        static_cast<unsigned short>(p.alignment));
    mix(p.useThemes);
    std::hash<const void*> ptr;
    mix(ptr(p.borderPen));
    mix(ptr(p.font));
    mix(ptr(p.bitmap));
    mix(ptr(p.format));
    mix(ptr(p.style));
    return h;
}

uint32_t CVekCellProfiles::Acquire(const VekCellProfile& profile)
{
    // Comparing with the last profile first saves hashing every field when neighbouring cells look
    // alike.
    if (m_lastId != kNone && m_profiles[m_lastId - 1] && *m_profiles[m_lastId - 1] == profile) {
        ++m_refs[m_lastId - 1];
        return m_lastId;
    }
    auto [it, added] = m_ids.try_emplace(profile, kNone);
    if (added) {
        if (m_freeIds.empty()) {
            m_profiles.push_back(nullptr);
            m_refs.push_back(0);
            it->second = static_cast<uint32_t>(m_profiles.size());
        } else {
            it->second = m_freeIds.back();
            m_freeIds.pop_back();
        }
        m_profiles[it->second - 1] = &it->first;
    }
    m_lastId = it->second;
    ++m_refs[m_lastId - 1];
    return m_lastId;
}

void CVekCellProfiles::Release(uint32_t id)
{
    assert(id != kNone && m_refs[id - 1] > 0 && "a profile is released more often than acquired");
    if (--m_refs[id - 1] != 0)
        return;
    // The key must be looked up through m_profiles before that pointer is cleared, and erasing
    // destroys the key it points to.
    m_ids.erase(m_ids.find(*m_profiles[id - 1]));
    m_profiles[id - 1] = nullptr;
    m_freeIds.push_back(id);
    // The id may soon stand for another profile, so the shortcut in Acquire must not keep it.
    if (m_lastId == id)
        m_lastId = kNone;
}

void CVekCellProfiles::Clear()
{
    m_ids.clear();
    m_profiles.clear();
    m_refs.clear();
    m_freeIds.clear();
    m_lastId = kNone;
}
