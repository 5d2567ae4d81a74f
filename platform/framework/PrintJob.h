// The printing steps of a view: preparation (the print dialog), printing every
// page to a PDF file, and the print preview.
#pragma once

#include "platform/base/Types.h"

class CDC;
class CView;
struct CPrintInfo;

namespace platform {

// Shows the print dialog unless the run is a preview or a direct print; FALSE
// when the user cancels.
BOOL PreparePrintJob(CView* view, CPrintInfo* info);
// Prints the view's pages to the PDF file chosen in the print dialog (or the
// page set-up's file for a direct print). FALSE when cancelled or failed (after
// an error box).
BOOL PrintView(CView* view, bool direct);
// Shows the print preview of the view's pages.
void PreviewView(CView* view);
// Draws page info->m_nCurPage of the view into dc (white paper, then the view's
// preparation and OnPrint); FALSE when the view stopped the run.
BOOL RenderPage(CView* view, CDC& dc, CPrintInfo* info);

} // namespace platform
