// CVekMemColumn: packing records into slots (top), the text arena (middle) and
// reading slots back (bottom).
#include "grid/model/VekMemColumn.h"

#include <cassert>
#include <cstring>

#include "grid/model/VekCell.h"
#include "grid/model/VekCellProfiles.h"

namespace {

// Value kinds.
enum Kind : uint32_t {
    kNoValue = 0,     // the record has no value (CELLPROP_TEXT clear)
    kInline = 1,      // up to twelve text bytes in the slot, number 0
    // Negative zero also lands here, because its bits are not all clear.
    kNumber = 2,      // a number, no text
    kArena = 3,       // text in the arena, number 0
    kArenaNumber = 4, // number and text in the arena
    // Also takes a text too long for one chunk, or one that comes when the arena has no chunk left
    // to give.
    kRare = 5,        // value and rare properties in a rare entry
};
constexpr size_t kMaxInline = sizeof(VekSlot::value);

constexpr unsigned kChunkBits = 16;
constexpr size_t kChunkSize = size_t{1} << kChunkBits;
// 32 - 16 leaves 16 bits for the chunk index, so 65,536 chunks of 65,536 bytes use up the 32-bit
// offset exactly.
constexpr size_t kMaxChunks = size_t{1} << (32 - kChunkBits);
// The arena is rebuilt when more than this much of it is garbage (and more than is live).
constexpr size_t kCompactAfter = 4 * kChunkSize;

// An empty slot has head 0 and so reads as kNoValue too; test the head first to tell the two
// apart.
Kind KindOf(const VekSlot& slot) { return static_cast<Kind>(slot.head & 0x7); }

// Compares bits because -0.0 == 0.0 holds: the kinds that drop the number read back as +0.0, which
// would lose the sign.
bool IsPositiveZero(double number)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    return bits == 0;
}

// Fills the first eight value bytes, as offset and text length for arena kinds or as the entry
// index for kRare. memcpy is used because the bytes are a char array without a promised alignment
// for integers.
void Put32(VekSlot& slot, uint32_t first, uint32_t second)
{
    std::memcpy(slot.value, &first, 4);
    std::memcpy(slot.value + 4, &second, 4);
}

uint32_t First32(const VekSlot& slot)
{
    uint32_t value = 0;
    std::memcpy(&value, slot.value, 4);
    return value;
}

uint32_t Second32(const VekSlot& slot)
{
    uint32_t value = 0;
    std::memcpy(&value, slot.value + 4, 4);
    return value;
}

} // namespace

CVekMemColumn::CVekMemColumn() = default;

CVekMemColumn::~CVekMemColumn()
{
    // Entries given back earlier were reset and have used false, so each block still held is freed
    // once.
    for (VekCellRare& rare : m_rare) {
        if (rare.used)
            CVekCellPacker::FreeOwned(&rare);
    }
}

// ---------------------------------------------------------------------------
// Storing

VekSlot& CVekMemColumn::SlotAt(uint32_t row)
{
    // The high bits of the row choose a page and the low bits a slot in it. Pages are allocated on
    // first use, so a gap of unused rows costs little more than null pointers. A slot's address
    // stays valid when m_pages grows, since just the page pointers move.
    const size_t page = row >> kPageBits;
    if (page >= m_pages.size())
        m_pages.resize(page + 1);
    if (!m_pages[page])
        m_pages[page] = std::make_unique<VekSlot[]>(size_t{1} << kPageBits);
    return m_pages[page][row & kPageMask];
}

// Returns the profile id the slot held before, or kNone. The counts are not changed here, so the
// caller has to release that id.
uint32_t CVekMemColumn::Store(uint32_t row, uint32_t profile, const CVekCell& cell)
{
    VekSlot& slot = SlotAt(row);
    uint32_t old = CVekCellProfiles::kNone;
    if (slot.head) {
        // The id must be read before the value is dropped: a large id lives in the rare entry,
        // which DropValue resets. The false leaves the old entry's backup and extra memory
        // allocated, unlike in Delete.
        old = ProfileOf(slot);
        DropValue(slot, false);
    }
    PackValue(slot, cell, profile);
    // With 300,000 bytes of garbage, over the limit of 262,144, the arena is rebuilt if 200,000
    // bytes are live but not if 1,000,000 are. That keeps the copying in proportion to the room
    // won back.
    if (m_arenaGarbage > kCompactAfter && m_arenaGarbage > m_arenaLive)
        CompactArena();
    return old;
}

uint32_t CVekMemColumn::Delete(uint32_t row)
{
    const size_t page = row >> kPageBits;
    if (page >= m_pages.size() || !m_pages[page])
        return CVekCellProfiles::kNone;
    VekSlot& slot = m_pages[page][row & kPageMask];
    if (!slot.head)
        return CVekCellProfiles::kNone;
    const uint32_t id = ProfileOf(slot);
    DropValue(slot, true);
    // Head 0 marks the slot as free. Without it a later compaction would copy the dropped text as
    // if it were live.
    slot.head = 0;
    return id;
}

// Gives back one count per occupied slot but leaves the slots as they are, so a second call would
// release the same ids again.
void CVekMemColumn::ReleaseProfiles(CVekCellProfiles& profiles) const
{
    for (const auto& page : m_pages) {
        if (!page)
            continue;
        for (size_t i = 0; i <= kPageMask; ++i) {
            if (page[i].head)
                profiles.Release(ProfileOf(page[i]));
        }
    }
}

void CVekMemColumn::PackValue(VekSlot& slot, const CVekCell& cell, uint32_t profile)
{
    static_assert(kInline == kInlineKind && kRare <= kKindMask, "the kinds fit the kind bits");
    // The head has too few bits for ids from kProfileInRare on, so such a cell goes to a rare
    // entry even if its value is plain.
    if (profile >= kProfileInRare || CVekCellPacker::NeedsRare(cell)) {
        PackRare(slot, cell, profile);
        return;
    }
    const uint32_t id = profile << kProfileShift;
    if (!cell.IsPropertySet(CELLPROP_TEXT)) {
        // The kind adds nothing to the head here, but ids start at 1, so the head is still
        // non-zero and the slot counts as occupied.
        slot.head = id | kNoValue;
        return;
    }
    const VekValue value = CVekCellPacker::ValueOf(cell);
    const bool zero = IsPositiveZero(value.number);
    // A record's text comes from C strings and number formatting: it holds no '\0',
    // so the stored bytes read as the C string readers see.
    assert(!std::memchr(value.text, 0, value.length) && "a cell text holds no NUL");
    // An empty text with number 0 also goes here with length 0, which keeps it apart from a cell
    // without a value. "Total" is stored as five bytes with length 5.
    if (zero && value.length <= kMaxInline) {
        std::memcpy(slot.value, value.text, value.length);
        slot.head = id | static_cast<uint32_t>(value.length) << kLengthShift | kInline;
    } else if (value.length == 0) {
        std::memcpy(slot.value, &value.number, sizeof value.number);
        slot.head = id | kNumber;
    } else if (PackInArena(slot, value, !zero)) {
        slot.head = id | (zero ? kArena : kArenaNumber);
    } else {
        // PackInArena refused before touching the slot, so the rare entry can take the value
        // instead.
        PackRare(slot, cell, profile);
    }
}

void CVekMemColumn::PackRare(VekSlot& slot, const CVekCell& cell, uint32_t profile)
{
    uint32_t index = 0;
    if (m_freeRare.empty()) {
        index = static_cast<uint32_t>(m_rare.size());
        m_rare.emplace_back();
    } else {
        index = m_freeRare.back();
        m_freeRare.pop_back();
    }
    VekCellRare& rare = m_rare[index];
    CVekCellPacker::RareOf(cell, &rare);
    rare.used = true;
    rare.profile = profile;
    // The field value kProfileInRare serves as a marker that the real id is in the entry; smaller
    // ids are kept in both places.
    const uint32_t field = profile >= kProfileInRare ? kProfileInRare : profile;
    Put32(slot, index, 0);
    slot.head = field << kProfileShift | kRare;
}

// Gives back the room behind the slot but leaves its head alone, so the caller must rewrite the
// head before the slot is read or the arena compacted.
void CVekMemColumn::DropValue(VekSlot& slot, bool freeOwned)
{
    switch (KindOf(slot)) {
    case kArena:
    case kArenaNumber: {
        // The slot records the text length alone, so the eight bytes of a number stored in front
        // are added: a 20-byte text with a number gives back 28.
        const size_t bytes = Second32(slot) + (KindOf(slot) == kArenaNumber ? sizeof(double) : 0);
        m_arenaLive -= bytes;
        m_arenaGarbage += bytes;
        break;
    }
    case kRare: {
        const uint32_t index = First32(slot);
        if (freeOwned)
            CVekCellPacker::FreeOwned(&m_rare[index]);
        // Resetting also clears used and the owned pointers, so the destructor passes over the
        // entry until it is handed out again.
        m_rare[index] = VekCellRare();
        m_freeRare.push_back(index);
        break;
    }
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Arena: pieces never cross a chunk; an offset is chunk << 16 | position.

bool CVekMemColumn::PackInArena(VekSlot& slot, const VekValue& value, bool withNumber)
{
    const size_t bytes = value.length + (withNumber ? sizeof(double) : 0);
    // A text of 65,530 bytes fits alone, but with a number it needs 65,538 and is refused.
    if (bytes > kChunkSize)
        return false;
    if (m_chunks.empty() || m_chunkUsed + bytes > kChunkSize) {
        if (m_chunks.size() >= kMaxChunks)
            return false;
        // The unused tail of the full chunk can no longer be filled, so it counts as garbage: with
        // 65,000 bytes used, a piece of 600 abandons 536.
        m_arenaGarbage += m_chunks.empty() ? 0 : kChunkSize - m_chunkUsed;
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(kChunkSize));
        m_chunkUsed = 0;
    }
    const uint32_t offset = AppendToArena(value.text, value.length, withNumber ? &value.number : nullptr);
    Put32(slot, offset, static_cast<uint32_t>(value.length));
    return true;
}

uint32_t CVekMemColumn::AppendToArena(const char* bytes, size_t length, const double* number)
{
    // Position 100 in the third chunk gives 2 << 16 | 100 = 131,172. The position stays below
    // 65,536 because pieces are never empty and a full chunk makes PackInArena open a new one.
    const uint32_t offset = static_cast<uint32_t>((m_chunks.size() - 1) << kChunkBits | m_chunkUsed);
    char* at = m_chunks.back().get() + m_chunkUsed;
    if (number) {
        std::memcpy(at, number, sizeof *number);
        at += sizeof *number;
    }
    std::memcpy(at, bytes, length);
    const size_t used = length + (number ? sizeof *number : 0);
    m_chunkUsed += used;
    m_arenaLive += used;
    return offset;
}

const char* CVekMemColumn::ArenaAt(uint32_t offset) const
{
    return m_chunks[offset >> kChunkBits].get() + (offset & (kChunkSize - 1));
}

// Copies every live piece into fresh chunks and drops the old ones.
void CVekMemColumn::CompactArena()
{
    std::vector<std::unique_ptr<char[]>> old;
    // The old chunks stay alive in this local until the method returns, as the pieces are copied
    // out of them. Every offset changes, so a VekValue that points into the arena is invalid
    // afterwards.
    old.swap(m_chunks);
    m_chunkUsed = 0;
    m_arenaLive = 0;
    m_arenaGarbage = 0;
    auto oldAt = [&old](uint32_t offset) { return old[offset >> kChunkBits].get() + (offset & (kChunkSize - 1)); };
    for (auto& page : m_pages) {
        if (!page)
            continue;
        for (size_t i = 0; i <= kPageMask; ++i) {
            VekSlot& slot = page[i];
            const Kind kind = KindOf(slot);
            // Only the offset and length are rewritten below; the head keeps its kind, length bits
            // and profile.
            if (!slot.head || (kind != kArena && kind != kArenaNumber))
                continue;
            const char* from = oldAt(First32(slot));
            VekValue value;
            if (kind == kArenaNumber) {
                std::memcpy(&value.number, from, sizeof value.number);
                from += sizeof value.number;
            }
            value.text = from;
            value.length = Second32(slot);
            // Live pieces took this much room before, so they fit again.
            PackInArena(slot, value, kind == kArenaNumber);
        }
    }
}

// ---------------------------------------------------------------------------
// Reading

uint32_t CVekMemColumn::RareProfile(const VekSlot& slot) const
{
    return m_rare[First32(slot)].profile;
}

VekValue CVekMemColumn::StoredValueOf(const VekSlot& slot) const
{
    // The defaults, an empty text and 0, are the answer for kNoValue.
    VekValue value;
    switch (KindOf(slot)) {
    case kInline:
        // The text points into the slot, the arena or a rare entry, so it lasts only until that
        // storage changes. It has no closing NUL in the slot or arena, so readers must go by
        // length.
        value.text = slot.value;
        value.length = (slot.head & kLengthMask) >> kLengthShift;
        break;
    case kNumber: std::memcpy(&value.number, slot.value, sizeof value.number); break;
    case kArena:
        value.text = ArenaAt(First32(slot));
        value.length = Second32(slot);
        break;
    case kArenaNumber: {
        const char* at = ArenaAt(First32(slot));
        std::memcpy(&value.number, at, sizeof value.number);
        value.text = at + sizeof value.number;
        value.length = Second32(slot);
        break;
    }
    case kRare: {
        const VekCellRare& rare = m_rare[First32(slot)];
        value.text = rare.text.data();
        value.length = rare.text.size();
        value.number = rare.number;
        break;
    }
    default: break;
    }
    return value;
}

const VekCellRare* CVekMemColumn::RareOf(const VekSlot& slot) const
{
    // The pointer refers into the m_rare vector, so storing another cell may invalidate it.
    return KindOf(slot) == kRare ? &m_rare[First32(slot)] : nullptr;
}

void CVekMemColumn::MergeInto(const VekSlot& slot, const CVekCellProfiles& profiles, CVekCell* cell) const
{
    // A null rare pointer tells the packer that the slot has a profile and a value but no rare
    // properties.
    CVekCellPacker::MergeInto(cell, profiles.Get(ProfileOf(slot)), ValueOf(slot), RareOf(slot));
}
