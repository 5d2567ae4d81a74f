// Region: a set of pixels made of rectangles (a cairo region), the window layer's
// representation of update and visible regions. Value semantics.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"

struct _cairo_region;
typedef struct _cairo_region cairo_region_t;

namespace platform::win {

class Region {
public:
    Region();
    explicit Region(const RECT& rect);
    explicit Region(const cairo_region_t* copyOf);
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(const Region& other);
    Region& operator=(Region&& other) noexcept;
    ~Region();

    bool IsEmpty() const;
    CRect Extents() const;
    std::vector<CRect> Rects() const;
    bool Contains(POINT p) const;
    bool Equals(const Region& other) const;

    void Clear();
    void Add(const RECT& rect);
    void Add(const Region& other);
    void Subtract(const RECT& rect);
    void Subtract(const Region& other);
    void Intersect(const RECT& rect);
    void Intersect(const Region& other);
    void Translate(int dx, int dy);

    cairo_region_t* Raw() const { return m_region; }

private:
    cairo_region_t* m_region;
};

} // namespace platform::win
