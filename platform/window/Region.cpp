/*
 * Wraps a cairo region handle in value semantics, so update and visible regions can be copied,
 * moved and combined like plain values. The constructors and assignments keep one rule the other
 * methods rely on: m_region is non-null and owned by exactly one Region, which destroys it.
 * Rectangles come in as left, top, right, bottom and are converted to cairo's origin and size;
 * empty or inverted ones are filtered out before cairo sees them.
 */
#include "platform/window/Region.h"

#include <cairo.h>

namespace platform::win {

namespace {

// The right and bottom edges are exclusive, so {10, 20, 30, 50} becomes x 10, y 20, width 20,
// height 30.
cairo_rectangle_int_t ToCairo(const RECT& r)
{
    return cairo_rectangle_int_t{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Inverted rectangles count as empty too, which keeps negative widths and heights away from cairo.
bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

} // namespace

Region::Region() : m_region(cairo_region_create()) {}

Region::Region(const RECT& rect) : m_region(nullptr)
{
    if (IsEmptyRect(rect)) {
        m_region = cairo_region_create();
        return;
    }
    cairo_rectangle_int_t r = ToCairo(rect);
    m_region = cairo_region_create_rectangle(&r);
}

// Copies the region, so the caller keeps ownership of its own handle; null gives an empty region.
Region::Region(const cairo_region_t* copyOf)
    : m_region(copyOf ? cairo_region_copy(copyOf) : cairo_region_create())
{
}

Region::Region(const Region& other) : m_region(cairo_region_copy(other.m_region)) {}

// The source gets a fresh empty region instead of null, so it can still be used, assigned to and
// destroyed.
Region::Region(Region&& other) noexcept : m_region(other.m_region) { other.m_region = cairo_region_create(); }

Region& Region::operator=(const Region& other)
{
    if (this != &other) {
        // The copy is made before the old handle is destroyed, and replacing the handle leaves
        // pointers taken earlier from Raw() stale.
        cairo_region_t* copy = cairo_region_copy(other.m_region);
        cairo_region_destroy(m_region);
        m_region = copy;
    }
    return *this;
}

Region& Region::operator=(Region&& other) noexcept
{
    // After the swap the source holds this object's former region and frees it in its own
    // destructor.
    std::swap(m_region, other.m_region);
    return *this;
}

Region::~Region() { cairo_region_destroy(m_region); }

bool Region::IsEmpty() const { return cairo_region_is_empty(m_region); }

CRect Region::Extents() const
{
    if (IsEmpty())
        return CRect();
    cairo_rectangle_int_t r;
    cairo_region_get_extents(m_region, &r);
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

std::vector<CRect> Region::Rects() const
{
    std::vector<CRect> out;
    int n = cairo_region_num_rectangles(m_region);
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(m_region, i, &r);
        out.emplace_back(r.x, r.y, r.x + r.width, r.y + r.height);
    }
    return out;
}

bool Region::Contains(POINT p) const { return cairo_region_contains_point(m_region, p.x, p.y); }

bool Region::Equals(const Region& other) const { return cairo_region_equal(m_region, other.m_region); }

void Region::Clear()
{
    cairo_region_destroy(m_region);
    m_region = cairo_region_create();
}

void Region::Add(const RECT& rect)
{
    if (IsEmptyRect(rect))
        return;
    cairo_rectangle_int_t r = ToCairo(rect);
    cairo_region_union_rectangle(m_region, &r);
}

void Region::Add(const Region& other) { cairo_region_union(m_region, other.m_region); }

void Region::Subtract(const RECT& rect)
{
    if (IsEmptyRect(rect))
        return;
    cairo_rectangle_int_t r = ToCairo(rect);
    cairo_region_subtract_rectangle(m_region, &r);
}

void Region::Subtract(const Region& other) { cairo_region_subtract(m_region, other.m_region); }

void Region::Intersect(const RECT& rect)
{
    // Unlike Add and Subtract, an empty rectangle can't be skipped here: intersecting with nothing
    // must leave nothing.
    if (IsEmptyRect(rect)) {
        Clear();
        return;
    }
    cairo_rectangle_int_t r = ToCairo(rect);
    cairo_region_intersect_rectangle(m_region, &r);
}

void Region::Intersect(const Region& other) { cairo_region_intersect(m_region, other.m_region); }

void Region::Translate(int dx, int dy) { cairo_region_translate(m_region, dx, dy); }

} // namespace platform::win
