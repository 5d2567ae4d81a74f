/*
 * Hands out fonts by face, height and weight, making each on first request and reusing it
 * afterwards. Get looks the cut face name up with Find, takes a place from Slot only for a new
 * font, and stamps the entry with a rising counter. Slot compares those stamps to choose the entry
 * to replace.
 */
#include "grid/celltype/VekFontCache.h"

#include "platform/gdi/CFont.h"
#include "platform/gdi/GdiTypes.h"

namespace {

// The platform's face field holds 31 bytes; a cut never splits a character.
std::string FaceKey(const char* face)
{
    std::string key = face ? face : "";
    if (key.size() <= LF_FACESIZE - 1)
        return key;
    // key[n] is the first byte dropped. If a two-byte character fills bytes 30 and 31, byte 31 is
    // a continuation, so n steps back to 30 and the whole character goes.
    size_t n = LF_FACESIZE - 1;
    while (n > 0 && (static_cast<unsigned char>(key[n]) & 0xC0) == 0x80)
        --n;
    key.resize(n);
    return key;
}

} // namespace

CVekFontCache::CVekFontCache(int capacity) : m_capacity(capacity < 2 ? 2 : capacity) {}

CVekFontCache::~CVekFontCache() = default;

CFont* CVekFontCache::Get(const char* face, int height, int weight)
{
    const std::string key = FaceKey(face);
    Entry* entry = Find(key, height, weight);
    if (!entry) {
        // Made before a place is taken, so a failure drops no cached font and leaves no empty
        // entry.
        auto font = std::make_unique<CFont>();
        if (!font->CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, key.c_str()))
            return nullptr;
        entry = &Slot();
        entry->face = key;
        entry->height = height;
        entry->weight = weight;
        entry->font = std::move(font);
    }
    entry->used = ++m_clock;
    return entry->font.get();
}

void CVekFontCache::Clear()
{
    m_entries.clear();
}

CVekFontCache::Entry* CVekFontCache::Find(const std::string& face, int height, int weight)
{
    for (Entry& e : m_entries) {
        if (e.height == height && e.weight == weight && e.face == face)
            return &e;
    }
    return nullptr;
}

// A new entry, or the least recently used one when the cache is full (never the
// most recent: the capacity is at least 2).
CVekFontCache::Entry& CVekFontCache::Slot()
{
    if (static_cast<int>(m_entries.size()) < m_capacity) {
        // Growth may move the entries, but each font lives behind its own pointer, so fonts
        // already handed out stay where they are.
        m_entries.emplace_back();
        return m_entries.back();
    }
    Entry* oldest = &m_entries.front();
    for (Entry& e : m_entries) {
        if (e.used < oldest->used)
            oldest = &e;
    }
    return *oldest;
}
