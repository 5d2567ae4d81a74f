// CCellTypeDemoGrid: the grid every document view shows. It creates its fonts and
// bitmaps when the control is set up and fills its one sheet with a catalogue of
// examples, one section per kind of cell, each under a light grey heading row
// whose name stands in the side heading.
#pragma once

#include "grid/control/VekCtrl.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CFont.h"

class CCellTypeDemoGrid : public CVekCtrl {
public:
    CCellTypeDemoGrid() = default;
    // Members go in reverse order: the bitmaps, then the fonts, then the control.
    ~CCellTypeDemoGrid() override = default;

    // Creates the fonts and bitmaps, makes the Arial font the default and runs
    // the sheet set-up.
    void OnSetup() override;
    // The sheet set-up. It only sets values, so running it again (the control
    // calls it after OnSetup as well) leaves the sheet as it was.
    void OnSetupDone() override;

    // Writes a section heading row: grey cells with navy bold text across the
    // sheet, and the section's name in the side heading.
    void SetSectionHeading(long row, const char* text);

    CFont m_arialFont;
    CFont m_boldFont;
    CFont m_largeFont;
    CFont m_largeBoldFont;
    CFont m_timesFont;
    CBitmap m_listBitmap;
    CBitmap m_cellBitmap;

private:
    void CreateFonts();
    void ApplyGeneralSettings();
    void SetupStandardSection();
    void SetupStandardBasics();
    void SetupStandardTextStyles();
};
