// CVekCTDateTimePicker: a cell that holds a date as its text and shows a drop-down
// button. The button, Enter or Ctrl+Down on the current cell pops up a month
// calendar under the cell; a day (or the calendar's today link) chosen there is
// written back into the cell as text, Esc or a click elsewhere closes it unchanged.
//
// The application sees two notifications: CTN_DATETIME_SETUP with the calendar's
// settings before it is sized and shown (it may change the look, the months shown
// and the font), and CTN_DATETIME_SELECTED with the chosen date and its text before
// the text is stored (it may replace the text).
//
// A non-zero cell parameter marks a date that is not confirmed yet: such cells are
// drawn grey, and opening the calendar confirms them (the parameter becomes 0).
//
//   VekCTDateTimePicker.cpp          construction, conversions, input, sizes
//   VekCTDateTimePickerDraw.cpp      drawing the cell and its button
//   VekCTDateTimePickerCalendar.cpp  the calendar pop-up and its modal loop
#pragma once

#include "grid/celltype/VekCellType.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"
#include "platform/locale/COleDateTime.h"

class CMonthCalCtrl;

// Notification codes (OnCellTypeNotify's msg).
constexpr long CTN_DATETIME_SELECTED = 200;
constexpr long CTN_DATETIME_SETUP = 201;

// Extended style: only the current cell shows the button.
constexpr long DATETIME_CURRENTONLY = 0x200;

// The calendar's settings, passed with CTN_DATETIME_SETUP; what the application
// leaves here is applied to the calendar.
struct VekDateTimeSettings {
    DWORD style;              // only the bits 0x1C: week numbers, no today circle, no today link
    int firstDayOfWeek;       // 0 = Monday .. 6 = Sunday
    int monthDelta;           // months scrolled per click
    int monthsAcross;
    int monthsDown;
    LOGFONT font;
    COLORREF backColor;       // around the months
    COLORREF textColor;       // the days
    COLORREF monthBackColor;
    COLORREF titleTextColor;
    COLORREF titleBackColor;
    COLORREF trailingTextColor;  // days of the neighbouring months
    COleDateTime date;        // the cell's date as read from its text
};

// The chosen date and the text that will be stored, passed with
// CTN_DATETIME_SELECTED; the application may replace the text.
struct VekDateTimeResult {
    COleDateTime date;
    CString text;
};

class CVekCTDateTimePicker : public CVekCellType {
public:
    CVekCTDateTimePicker();
    ~CVekCTDateTimePicker() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    int GetEditArea(RECT* rect) override;
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    BOOL OnDClicked(int col, long row, RECT* rect, POINT* point) override;
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    BOOL OnKeyDown(int col, long row, UINT* vcKey) override;
    BOOL OnCharDown(int col, long row, UINT* vcKey) override;
    void OnKillFocus(int col, long row, CVekCell* cell) override;
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;

    // The date part in the user's short date form; "Invalid DateTime" for an
    // invalid date, "" for a null one.
    virtual void DateToText(const COleDateTime* date, CString* text);
    // false (and an invalid date) when the text is not a date.
    virtual bool TextToDate(const CString* text, COleDateTime* date);
    // Moves rect (screen coordinates), keeping its size, into the area the calendar
    // may use: the monitor under the mouse, its work area unless the control's
    // top-level window stays on top.
    virtual void KeepOnScreen(RECT* rect);

    // Pops up the calendar for the current cell and returns when it has closed.
    // Does nothing while a calendar is open already.
    void ShowCalendar();
    bool IsCalendarOpen() const { return m_popupOpen != FALSE; }

    int m_btnWidth;
    BOOL m_btnDown = FALSE;
    CRect m_btnRect;
    int m_downCol = -1;
    long m_downRow = -1;
    CPen m_facePen;
    CBrush m_faceBrush;
    BOOL m_popupOpen = FALSE;

private:
    enum class Outcome { Cancel, Accept };
    struct Popup;

    bool OnButton(const RECT* rect, const POINT* point) const;
    void DrawButtonClassic(CDC* dc, const CRect& button, const CRect& inner);
    void ConfirmDate(int col, long row);
    bool CreateCalendar(CMonthCalCtrl& calendar, int col, long row);
    void ApplySettings(CMonthCalCtrl& calendar, Popup& popup);
    void SizeCalendar(CMonthCalCtrl& calendar, int across, int down, int fontHeight);
    Outcome RunCalendarLoop(CMonthCalCtrl& calendar, Popup& popup);
    void StoreDate(int col, long row, const COleDateTime& date);

    // While a calendar is open: cleared by the destructor, so the modal loop knows
    // when the type went away under it.
    bool* m_alive = nullptr;
};
