// CCellTypeDemoGrid: the grid every document view shows. It creates its fonts and
// bitmaps when the control is set up and fills its first sheet with a catalogue of
// examples, one section per kind of cell, each under a light grey heading row
// whose name stands in the side heading. A second sheet with the grid's own
// defaults is a tab away.
#pragma once

#include "grid/celltype/VekAdvProgressType.h"
#include "grid/celltype/VekAutoFontType.h"
#include "grid/celltype/VekButtonType.h"
#include "grid/celltype/VekCTDateTimePicker.h"
#include "grid/celltype/VekEllipsisType.h"
#include "grid/celltype/VekLabeledType.h"
#include "grid/celltype/VekMarqueeType.h"
#include "grid/celltype/VekMultiFontType.h"
#include "grid/celltype/VekNoteType.h"
#include "grid/celltype/VekPieChartType.h"
#include "grid/celltype/VekProgressType.h"
#include "grid/celltype/VekRadioType.h"
#include "grid/celltype/VekSliderType.h"
#include "grid/celltype/VekSortArrowType.h"
#include "grid/celltype/VekSpinButtonType.h"
#include "grid/control/VekCtrl.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CFont.h"

class CCellTypeDemoGrid : public CVekCtrl {
public:
    CCellTypeDemoGrid() = default;
    // Closes an open editor and destroys the window first, while the cell types,
    // fonts and bitmaps that paint its cells still exist (losing the focus on the
    // way out repaints a cell); then the members go in reverse order: the
    // bitmaps, the fonts, the types, and the control last.
    ~CCellTypeDemoGrid() override;

    // Creates the fonts and bitmaps, makes the Arial font the default, registers
    // the seventeen cell types and runs the sheet set-up.
    void OnSetup() override;
    // The sheet set-up. It only sets values, so running it again (the control
    // calls it after OnSetup as well) leaves the sheet as it was.
    void OnSetupDone() override;

    // The events the example cells answer (DemoEvents.cpp).
    void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, int processed) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, int processed) override;
    void OnCharDown(UINT* vcKey, int processed) override;
    int OnCellTypeNotify(long typeId, int col, long row, long msg, long param) override;
    int OnEditFinish(int col, long row, CWnd* edit, const char* text, int cancelFlag) override;
    int OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow) override;
    void OnMenuCommand(int col, long row, int section, int item) override;

    // The second sheet and the tabs that switch between the sheets (DemoSheets.cpp).
    void OnSheetSetup(int sheetNumber) override;
    void OnTabSelected(int tabId) override;

    // Writes a section heading row: grey cells with navy bold text across the
    // sheet, and the section's name in the side heading.
    void SetSectionHeading(long row, const char* text);
    // A cell may be edited in place when its parameter is 120 or its label is
    // exactly "CELLTYPE_IS_EDITABLE".
    static bool IsEditableCell(CVekCell* cell);

    // The cell types of the sections, in registration order; each is followed by
    // the index AddCellType gave it.

    // "Radio Button"
    CVekRadioType m_radioType;
    int m_radioIndex = 0;

    // "Date Time"
    CVekCTDateTimePicker m_dateTimeType;
    int m_dateTimeIndex = 0;

    // "Push Button"
    CVekButtonType m_buttonType;
    int m_buttonIndex = 0;

    // "Ellipsis Button"
    CVekEllipsisType m_ellipsisType;
    int m_ellipsisIndex = 0;

    // "Spin Button"
    CVekSpinButtonType m_spinType;
    int m_spinIndex = 0;

    // "Slider"
    CVekSliderType m_sliderType;
    int m_sliderIndex = 0;

    // "Sort Arrow"
    CVekSortArrowType m_sortArrowType;
    int m_sortArrowIndex = 0;

    // "Progress Bars", Basic
    CVekProgressType m_progressType;
    int m_progressIndex = 0;

    // "Progress Bars", More Styles: default, 100 levels, bottom to top
    CVekAdvProgressType m_advProgressType1;
    int m_advProgressIndex1 = 0;
    CVekAdvProgressType m_advProgressType2;
    int m_advProgressIndex2 = 0;
    CVekAdvProgressType m_advProgressType3;
    int m_advProgressIndex3 = 0;

    // "Multi-Font"
    CVekMultiFontType m_multiFontType;
    int m_multiFontIndex = 0;

    // "Auto Size Font"
    CVekAutoFontType m_autoFontType;
    int m_autoFontIndex = 0;

    // "Note"
    CVekNoteType m_noteType;
    int m_noteIndex = 0;

    // "Labeled"
    CVekLabeledType m_labeledType;
    int m_labeledIndex = 0;

    // "Marquee"
    CVekMarqueeType m_marqueeType;
    int m_marqueeIndex = 0;

    // "Pie Chart"
    CVekPieChartType m_pieChartType;
    int m_pieChartIndex = 0;

    CFont m_arialFont;
    CFont m_boldFont;
    CFont m_largeFont;
    CFont m_largeBoldFont;
    CFont m_timesFont;
    CBitmap m_listBitmap;
    CBitmap m_cellBitmap;

private:
    void CreateFonts();
    void RegisterCellTypes();
    void ApplyGeneralSettings();
    void SetupSheetTabs();
    // Heading row, 10-pixel spacer row, sub-section titles and their joins.
    void StartSection(long headingRow, const char* name);
    void SetSectionTitle(int col, long headingRow, const char* text, int joinTo = -1);

    // One set-up per section (one file per section, app/Demo*Section.cpp).
    void SetupStandardSection();
    void SetupStandardBasics();
    void SetupStandardTextStyles();
    void SetupDroplistSection();
    void SetupDroplistBasic();
    void SetupDroplistHidden();
    void SetupDroplistBehaviours();
    void SetupCheckboxSection();
    void SetupCheckboxStyles();
    void SetupCheckboxMoreStyles();
    void SetupRadioSection();
    void SetupDateTimeSection();
    void SetupPushButtonSection();
    void SetupEllipsisSection();
    void SetupSpinSection();
    void SetupSliderSection();
    void SetupArrowSection();
    void SetupSortArrowSection();
    void SetupProgressSection();
    void SetupMultiFontSection();
    void SetupAutoFontSection();
    void SetupNoteSection();
    void SetupLabeledSection();
    void SetupMarqueeSection();
    void SetupPieChartSection();
    void SetPieLegend(int col, long row, const char* text, const char* label, COLORREF color);
    void SetPieChart(int col, int dataCol);

    // The per-type part of OnCellTypeNotify, beside each section's set-up; each
    // returns the notification's answer.
    int NotifyDropList(int col, long row, long msg, long param);
    int NotifyCheckBox(int col, long row, long msg, long param);
    int NotifyDateTime(int col, long row, long msg, long param);
    int NotifyButton(int col, long row, long msg, long param);
    int NotifyEllipsis(int col, long row, long msg, long param);
    int NotifySpin(int col, long row, long msg, long param);
    int NotifySlider(int col, long row, long msg, long param);
    // Progress bars step by their parameter on clicks (delta +1 or -1 times it).
    bool IsProgressType(long typeIndex) const;
    void StepProgress(int col, long row, int direction);
};
