#include "platform/gdi/DrawBatch.h"

namespace platform::gdi {

namespace {

struct PendingFill {
    CDC::State* owner = nullptr;
    COLORREF color = 0;
};

PendingFill g_pending;
bool g_collecting = true;

void SetColor(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

} // namespace

void AddToPendingFill(CDC::State* st, COLORREF color, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    if (g_pending.owner != st || g_pending.color != color) {
        FlushPendingFill();
        // Cairo() also sets the clip up: from now until the flush the clip of st
        // stays as it is (every change to it flushes first).
        cairo_t* cr = st->Cairo();
        if (!cr)
            return;
        cairo_new_path(cr);
        g_pending.owner = st;
        g_pending.color = color;
    }
    cairo_rectangle(st->cr.get(), x, y, width, height);
}

void EndOfDrawingCall()
{
    if (!g_collecting)
        FlushPendingFill();
}

void FlushPendingFill()
{
    CDC::State* st = g_pending.owner;
    if (!st)
        return;
    g_pending.owner = nullptr;
    cairo_t* cr = st->cr.get();
    if (!cr)
        return;
    SetColor(cr, g_pending.color);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void FlushPendingFillOf(const CDC::State* st)
{
    if (st && g_pending.owner == st)
        FlushPendingFill();
}

bool HasPendingFill(const CDC::State* st) { return st && g_pending.owner == st; }

void SetFillCollecting(bool on)
{
    FlushPendingFill();
    g_collecting = on;
}

bool FillCollecting() { return g_collecting; }

} // namespace platform::gdi
