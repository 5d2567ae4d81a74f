/*
 * Turns character art into the bytes of a BMP file or into pixels on a device context. Both paths
 * look each letter up in one constant palette but treat problems differently: the encoder gives up
 * with an empty result, while drawing skips the pixel. A '.' becomes white in the file, which has
 * no transparency.
 */
#include "app/PixelArt.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/CDC.h"

namespace zorvel {

namespace {

struct PaletteEntry {
    char letter;
    unsigned char r, g, b;
};

// The sixteen classic colours.
const PaletteEntry kPalette[] = {
    {'k', 0, 0, 0},       {'r', 128, 0, 0},   {'g', 0, 128, 0},     {'o', 128, 128, 0},
    {'n', 0, 0, 128},     {'p', 128, 0, 128}, {'t', 0, 128, 128},   {'s', 192, 192, 192},
    {'d', 128, 128, 128}, {'R', 255, 0, 0},   {'G', 0, 255, 0},     {'Y', 255, 255, 0},
    {'B', 0, 0, 255},     {'M', 255, 0, 255}, {'C', 0, 255, 255},   {'w', 255, 255, 255},
};

// Case matters: 'r' is (128, 0, 0) and 'R' is (255, 0, 0). '.' is not in the table, so callers
// deal with it first.
const PaletteEntry* Lookup(char letter)
{
    for (const PaletteEntry& entry : kPalette) {
        if (entry.letter == letter)
            return &entry;
    }
    return nullptr;
}

// Lowest byte first, as BMP requires: 2835 (0x0B13) in 4 bytes gives 13 0B 00 00.
void PutLE(std::vector<unsigned char>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// The order and width of the fields are fixed by the format: 14 bytes of file header, then 40 of
// picture header, so pixels start at byte 54.
void PutHeaders(std::vector<unsigned char>& out, int width, int height, uint32_t imageSize)
{
    const uint32_t offset = 14 + 40;
    out.push_back('B');
    out.push_back('M');
    PutLE(out, offset + imageSize, 4);
    PutLE(out, 0, 4);
    PutLE(out, offset, 4);
    PutLE(out, 40, 4);
    PutLE(out, static_cast<uint32_t>(width), 4);
    PutLE(out, static_cast<uint32_t>(height), 4);  // positive: rows stored bottom-up
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4);  // no compression
    PutLE(out, imageSize, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
}

} // namespace

std::vector<unsigned char> EncodeBmp(const PixelArt& art)
{
    if (art.rows.empty() || !art.rows[0])
        return {};
    const int width = static_cast<int>(std::strlen(art.rows[0]));
    const int height = static_cast<int>(art.rows.size());
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16, width 16 needs 48
    // and stays 48.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<unsigned char> out;
    PutHeaders(out, width, height, static_cast<uint32_t>(stride * height));
    for (int y = height - 1; y >= 0; --y) {
        const char* row = art.rows[static_cast<size_t>(y)];
        // Rows are checked as they are reached; a bad one discards the bytes already written.
        if (!row || static_cast<int>(std::strlen(row)) != width)
            return {};
        for (int x = 0; x < width; ++x) {
            const PaletteEntry* colour = Lookup(row[x] == '.' ? 'w' : row[x]);
            if (!colour)
                return {};
            // BMP stores blue first.
            out.insert(out.end(), {colour->b, colour->g, colour->r});
        }
        out.insert(out.end(), static_cast<size_t>(stride - width * 3), 0);
    }
    return out;
}

void DrawPixelArt(CDC& dc, const PixelArt& art, CPoint origin)
{
    for (size_t y = 0; y < art.rows.size(); ++y) {
        const char* row = art.rows[y];
        for (int x = 0; row && row[x]; ++x) {
            const PaletteEntry* colour = row[x] == '.' ? nullptr : Lookup(row[x]);
            if (colour)
                dc.SetPixel(origin.x + x, origin.y + static_cast<int>(y), RGB(colour->r, colour->g, colour->b));
        }
    }
}

} // namespace zorvel
