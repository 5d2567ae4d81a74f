/*
 * Derives page size, printable area and output file from the stored settings on each call.
 */
#include "platform/framework/PageSetup.h"

#include <glib.h>

CSize PageSetup::PageSize() const
{
    CSize size = paper == A4 ? CSize(595, 842) : CSize(612, 792);
    return landscape ? CSize(size.cy, size.cx) : size;
}

CRect PageSetup::PrintableRect() const
{
    CSize size = PageSize();
    int m = margin < 0 ? 0 : margin;
    // Margins that would leave no area are dropped: 300 points a side exceeds A4's 595, so the
    // full page is used.
    if (2 * m >= size.cx || 2 * m >= size.cy)
        m = 0;
    return CRect(m, m, size.cx - m, size.cy - m);
}

CString PageSetup::OutputPath() const
{
    if (!outputPath.IsEmpty())
        return outputPath;
    const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    CString dir = documents ? documents : g_get_home_dir();
    return dir + "/print.pdf";
}
