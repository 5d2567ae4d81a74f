// CVekCellProfiles: the shared part of stored records. Most cells of a sheet look
// alike (the same mask, colours, alignment, font, cell type …), so the memory data
// source keeps each distinct combination once and gives its cells a small id.
// Profiles are counted; one no cell uses any more is forgotten and its id reused.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/Types.h"

class CPen;
class CFont;
class CBitmap;
class CVekCell;
class CVekCellFormat;

// The properties of a record that cells commonly share. A field whose mask bit is
// clear holds its zero value, so records that read alike share one profile.
struct VekCellProfile {
    long flags = 0;
    long readOnly = 0;
    long cellType = 0;
    long cellTypeEx = 0;
    long themePart = 0;
    COLORREF textColor = 0;
    COLORREF backColor = 0;
    COLORREF hTextColor = 0;
    COLORREF hBackColor = 0;
    int decimals = 0;
    short dataType = 0;
    short border = 0;
    short alignment = 0;
    bool useThemes = true;
    CPen* borderPen = nullptr;
    CFont* font = nullptr;
    CBitmap* bitmap = nullptr;
    CVekCellFormat* format = nullptr;
    CVekCell* style = nullptr;

    bool operator==(const VekCellProfile&) const = default;
    // The value kind as the record reports it.
    short DataType() const;
};

class CVekCellProfiles {
public:
    // Ids run from 1; 0 stands for no profile.
    static constexpr uint32_t kNone = 0;

    // The id of a profile equal to this one (counted once more).
    uint32_t Acquire(const VekCellProfile& profile);
    void AddRef(uint32_t id) { ++m_refs[id - 1]; }
    void Release(uint32_t id);
    const VekCellProfile& Get(uint32_t id) const { return *m_profiles[id - 1]; }
    // Forgets every profile at once.
    void Clear();

private:
    struct Hash {
        size_t operator()(const VekCellProfile& profile) const;
    };

    std::unordered_map<VekCellProfile, uint32_t, Hash> m_ids;
    std::vector<const VekCellProfile*> m_profiles;  // id - 1 → key in m_ids (none when free)
    std::vector<uint32_t> m_refs;
    std::vector<uint32_t> m_freeIds;
    uint32_t m_lastId = kNone;  // consecutive stores mostly repeat one profile
};
