/*
 * Builds a message box as a dialog template in pixels, sized around its measured text, and turns
 * clicks into the box's result. The constructor lays everything out before a window exists; later
 * OnInitDialog sets the focus, OnPaint draws the icon into the rectangle the layout reserved, and
 * OnCommand and OnCancel end the dialog with a button id. The type in m_type drives all of these
 * steps.
 */
#include "platform/controls/MessageBoxDialog.h"

#include <algorithm>

#include "platform/controls/MessageBox.h"
#include "platform/controls/SavedDC.h"
#include "platform/controls/StockIcons.h"
#include "platform/controls/UiFont.h"
#include "platform/gdi/CDC.h"
#include "platform/host/Host.h"
#include "platform/window/CPaintDC.h"

namespace {

constexpr int kMargin = 12;
constexpr int kIcon = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

CRect MeasureText(LPCTSTR text, int maxWidth)
{
    CDC dc;
    CRect r(0, 0, maxWidth, 0);
    // With no device context to measure in, a rough size stands in: a limit of 1200 gives 600 by
    // 16.
    if (!dc.CreateCompatibleDC(nullptr))
        return CRect(0, 0, maxWidth / 2, 16);
    SavedDC saved(dc);
    dc.SelectObject(platform::UiFont());
    // DT_CALCRECT draws nothing and fits r to the wrapped text. DT_NOPREFIX matches the
    // SS_NOPREFIX of the label, so an & counts as a visible character in both.
    dc.DrawText(text, -1, r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    return r;
}

} // namespace

// m_type has to be set before Layout runs, which reads it for the buttons and the icon.
MessageBoxDialog::MessageBoxDialog(LPCTSTR text, LPCTSTR caption, UINT type, CWnd* owner) : m_type(type)
{
    m_pParentWnd = owner;
    SetTemplate(Layout(text, caption));
}

DialogTemplate MessageBoxDialog::Layout(LPCTSTR text, LPCTSTR caption)
{
    DialogTemplate t;
    t.caption = caption;
    t.pixels = true;
    platform::MessageBoxButton buttons[3];
    int count = platform::MessageBoxButtons(m_type, buttons, 3);
    bool icon = IconForMessageBox(m_type) != StockIcon::None;
    int screenWidth = platform::GetHost().WorkArea().Width();
    // Text wraps at five eighths of the work area, 1200 for a width of 1920, but never below 200.
    CRect textSize = MeasureText(text, std::max(200, screenWidth * 5 / 8));
    int textLeft = kMargin + (icon ? kIcon + kMargin : 0);
    // Three buttons take 3 * 75 + 2 * 6 = 237.
    int buttonsWidth = count * kButtonWidth + (count - 1) * kButtonGap;
    int width = std::max(textLeft + textSize.Width() + kMargin, buttonsWidth + 2 * kMargin);
    int bodyHeight = std::max<int>(textSize.Height(), icon ? kIcon : 0);
    int buttonTop = kMargin + bodyHeight + kMargin;
    m_iconRect = icon ? CRect(kMargin, kMargin, kMargin + kIcon, kMargin + kIcon) : CRect();
    // Centres text shorter than the icon: a height of 16 beside 32 starts at 12 + 8 = 20.
    int textTop = kMargin + std::max(0, (bodyHeight - textSize.Height()) / 2);
    t.Static(0xFFFF, text, CRect(textLeft, textTop, textLeft + textSize.Width(), textTop + textSize.Height()),
             SS_LEFT | SS_NOPREFIX);
    // The default-button bits become an index from 0, held to the last button: asking for the
    // third of two gives index 1.
    int defaultIndex = std::min(static_cast<int>((m_type & MB_DEFMASK) >> 8), count - 1);
    int x = (width - buttonsWidth) / 2;
    for (int i = 0; i < count; ++i) {
        t.Button(buttons[i].id, buttons[i].label, CRect(x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight),
                 i == defaultIndex);
        x += kButtonWidth + kButtonGap;
    }
    t.rect = CRect(0, 0, width, buttonTop + kButtonHeight + kMargin);
    return t;
}

BOOL MessageBoxDialog::OnInitDialog()
{
    if (CWnd* button = GetDefaultButton())
        button->SetFocus();
    // FALSE tells the dialog code that the focus is already set and must be left alone.
    return FALSE;
}

BOOL MessageBoxDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    // Goes through OnCancel because this id can arrive in a box that has no Cancel button.
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    platform::MessageBoxButton buttons[3];
    int count = platform::MessageBoxButtons(m_type, buttons, 3);
    for (int i = 0; i < count; ++i) {
        if (buttons[i].id == id) {
            EndDialog(id);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// For a box with no cancel answer, such as Yes/No, the id is 0 and the box stays open.
void MessageBoxDialog::OnCancel()
{
    int id = platform::MessageBoxCancelId(m_type);
    if (id != 0)
        EndDialog(id);
}

void MessageBoxDialog::OnPaint()
{
    CPaintDC dc(this);
    DrawStockIcon(dc, IconForMessageBox(m_type), m_iconRect);
}
