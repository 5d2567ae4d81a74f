// PrintScaleOf: the factor a cell type multiplies its drawing sizes by — the
// control's print scale on a printer context, 1 on the screen.
#pragma once

#include "grid/control/VekCtrl.h"
#include "platform/gdi/CDC.h"

inline double PrintScaleOf(const CVekCtrl* ctrl, CDC* dc)
{
    if (!dc || !dc->IsPrinting() || !ctrl || !ctrl->m_print)
        return 1.0;
    return ctrl->m_print->m_scaleX;
}
