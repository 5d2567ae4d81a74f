// CVekFontCache: fonts of one face, height and weight, made once and kept, for cell
// types that change fonts in mid-draw (markup tags, fitting a text to its cell).
// Making a font measures it, which costs far more than selecting one. The cache
// holds a bounded number of fonts and drops the least recently used one to make
// room; the font handed out last is never the one dropped, so a caller may keep
// it selected while it asks for the next.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFont;

class CVekFontCache {
public:
    explicit CVekFontCache(int capacity = 64);
    ~CVekFontCache();
    CVekFontCache(const CVekFontCache&) = delete;
    CVekFontCache& operator=(const CVekFontCache&) = delete;

    // The font of that face (cut to the platform's 31 characters), height (the
    // platform's height rule) and weight, ANSI character set, default precision,
    // quality and pitch; null when the platform made none. Valid until the cache
    // has handed out `capacity` other fonts, or is cleared or destroyed.
    CFont* Get(const char* face, int height, int weight);
    void Clear();
    int Size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        std::string face;
        int height = 0;
        int weight = 0;
        uint64_t used = 0;
        std::unique_ptr<CFont> font;
    };
    Entry* Find(const std::string& face, int height, int weight);
    Entry& Slot();

    std::vector<Entry> m_entries;
    int m_capacity;
    uint64_t m_clock = 0;
};
