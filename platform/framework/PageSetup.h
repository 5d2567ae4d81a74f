// The page set-up the application prints with: paper size and orientation in
// points (1/72 inch), margins, and the file printed pages go to.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

struct PageSetup {
    enum Paper { A4 = 0, Letter = 1 };
    Paper paper = A4;
    bool landscape = false;
    int margin = 36;          // points on every side
    CString outputPath;       // empty: a default file beside the settings

    CSize PageSize() const;   // points, orientation applied
    CRect PrintableRect() const;
    CString OutputPath() const;
    const char* PaperName() const { return paper == A4 ? "A4" : "Letter"; }
};
