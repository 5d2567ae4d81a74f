// CVekMemColumn: the stored records of one data column of the memory data source,
// indexed by physical row (a row keeps its physical row when rows are sorted).
//
// Each record is a 16-byte slot: its profile id and value kind, and 12 bytes that
// hold a short text, a number, a reference into the column's text arena, or the
// index of a rare entry (for records with labels, masks, parameters, joins, extra
// memory or backups, and for values the slot cannot hold). Slots live in pages that
// are allocated on first use; texts in arena chunks that are freed as a whole.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "grid/model/VekCellPacker.h"

class CVekCell;
class CVekCellProfiles;

struct VekSlot {
    uint32_t head = 0;  // profile id << 8 | kind byte; 0 when nothing is stored
    char value[12] = {};
};
static_assert(sizeof(VekSlot) == 16, "a slot is 16 bytes");

class CVekMemColumn {
public:
    CVekMemColumn();
    // Frees what the stored records own (backups and extra memory).
    ~CVekMemColumn();
    CVekMemColumn(const CVekMemColumn&) = delete;
    CVekMemColumn& operator=(const CVekMemColumn&) = delete;

    // The stored record at a physical row, or none.
    const VekSlot* Find(uint32_t row) const
    {
        const size_t page = row >> kPageBits;
        if (page >= m_pages.size() || !m_pages[page])
            return nullptr;
        const VekSlot* slot = &m_pages[page][row & kPageMask];
        return slot->head ? slot : nullptr;
    }
    // The slots of physical rows from `row` to the end of its page (*count of them,
    // empty ones included); none when that page holds nothing.
    const VekSlot* Run(uint32_t row, uint32_t* count) const
    {
        const size_t page = row >> kPageBits;
        *count = kPageMask + 1 - (row & kPageMask);
        if (page >= m_pages.size() || !m_pages[page])
            return nullptr;
        return &m_pages[page][row & kPageMask];
    }
    // Stores a record under an acquired profile id; returns the id the row's record
    // had before (none when it had none). The old record's owned memory is not freed.
    uint32_t Store(uint32_t row, uint32_t profile, const CVekCell& cell);
    // Deletes the record and what it owns; returns its profile id (none when empty).
    uint32_t Delete(uint32_t row);
    // Gives back the profile of every record (before the column goes away).
    void ReleaseProfiles(CVekCellProfiles& profiles) const;

    uint32_t ProfileOf(const VekSlot& slot) const
    {
        const uint32_t field = slot.head >> kProfileShift;
        return field == kProfileInRare ? RareProfile(slot) : field;
    }
    VekValue ValueOf(const VekSlot& slot) const
    {
        if ((slot.head & kKindMask) != kInlineKind)
            return StoredValueOf(slot);
        return {slot.value, (slot.head & kLengthMask) >> kLengthShift, 0.0};
    }
    const VekCellRare* RareOf(const VekSlot& slot) const;
    // The length of the slot's text when it is kept in the slot under this profile
    // (the common case a scan tests first); -1 otherwise.
    static int InlineLength(const VekSlot& slot, uint32_t profile)
    {
        if ((slot.head & ~kLengthMask) != (profile << kProfileShift | kInlineKind))
            return -1;
        return static_cast<int>((slot.head & kLengthMask) >> kLengthShift);
    }
    // Adds the record onto cell as merging the stored record would.
    void MergeInto(const VekSlot& slot, const CVekCellProfiles& profiles, CVekCell* cell) const;

private:
    static constexpr unsigned kPageBits = 12;
    static constexpr uint32_t kPageMask = (1u << kPageBits) - 1;
    // The slot's head: profile id (or kProfileInRare), then the kind byte: value
    // kind in the low three bits, then the length of an inline text.
    static constexpr unsigned kProfileShift = 8;
    static constexpr uint32_t kProfileInRare = 0xFFFFFF;
    static constexpr uint32_t kKindMask = 0x7;
    static constexpr uint32_t kInlineKind = 1;
    static constexpr unsigned kLengthShift = 3;
    static constexpr uint32_t kLengthMask = 0xF << kLengthShift;

    uint32_t RareProfile(const VekSlot& slot) const;
    VekValue StoredValueOf(const VekSlot& slot) const;

    VekSlot& SlotAt(uint32_t row);
    void PackValue(VekSlot& slot, const CVekCell& cell, uint32_t profile);
    bool PackInArena(VekSlot& slot, const VekValue& value, bool withNumber);
    void PackRare(VekSlot& slot, const CVekCell& cell, uint32_t profile);
    void DropValue(VekSlot& slot, bool freeOwned);
    uint32_t AppendToArena(const char* bytes, size_t length, const double* number);
    const char* ArenaAt(uint32_t offset) const;
    void CompactArena();

    std::vector<std::unique_ptr<VekSlot[]>> m_pages;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    size_t m_chunkUsed = 0;  // bytes used in the last chunk
    size_t m_arenaLive = 0;
    size_t m_arenaGarbage = 0;
    std::vector<VekCellRare> m_rare;
    std::vector<uint32_t> m_freeRare;
};
