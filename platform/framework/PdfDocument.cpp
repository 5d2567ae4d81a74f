/*
 * Writes pictures as pages of a PDF file through cairo. The constructor opens the file, AddPage
 * paints one bitmap per page, and Finish, or else the destructor, completes it. Errors stay in
 * cairo's status, which IsOk reads, so callers can check after any step.
 */
#include "platform/framework/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/gdi/CairoAccess.h"

// The context is declared after the surface so that it is destroyed first.
struct PdfDocument::Impl {
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextDeleter {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    std::unique_ptr<cairo_t, ContextDeleter> cr;
    bool finished = false;
};

PdfDocument::PdfDocument(const char* path, CSize pagePoints) : m_impl(std::make_unique<Impl>())
{
    // Bad arguments leave the surface null, which makes IsOk false.
    if (!path || !*path || pagePoints.cx <= 0 || pagePoints.cy <= 0)
        return;
    m_impl->surface.reset(cairo_pdf_surface_create(path, pagePoints.cx, pagePoints.cy));
    if (cairo_surface_status(m_impl->surface.get()) != CAIRO_STATUS_SUCCESS)
        return;
    m_impl->cr.reset(cairo_create(m_impl->surface.get()));
}

PdfDocument::~PdfDocument() { Finish(); }

bool PdfDocument::IsOk() const
{
    return m_impl->surface && cairo_surface_status(m_impl->surface.get()) == CAIRO_STATUS_SUCCESS && m_impl->cr &&
           cairo_status(m_impl->cr.get()) == CAIRO_STATUS_SUCCESS;
}

bool PdfDocument::AddPage(CDC& dc, int scale)
{
    cairo_surface_t* picture = platform::SurfaceFromDC(dc.GetSafeHdc());
    if (!IsOk() || m_impl->finished || !picture || scale <= 0)
        return false;
    // Pending drawing must reach the picture's pixels before they are used as a source.
    cairo_surface_flush(picture);
    cairo_t* cr = m_impl->cr.get();
    cairo_save(cr);
    // At scale 2, a picture 1190 pixels wide covers 595 points.
    cairo_scale(cr, 1.0 / scale, 1.0 / scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_show_page(cr);
    return IsOk();
}

bool PdfDocument::Finish()
{
    if (!m_impl->surface || m_impl->finished)
        return IsOk();
    // Taken before the context is released, since IsOk is false without one; so only the first
    // call reports the outcome.
    bool ok = IsOk();
    m_impl->cr.reset();
    cairo_surface_finish(m_impl->surface.get());
    ok = ok && cairo_surface_status(m_impl->surface.get()) == CAIRO_STATUS_SUCCESS;
    m_impl->finished = true;
    return ok;
}
