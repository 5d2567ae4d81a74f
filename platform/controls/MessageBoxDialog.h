// MessageBoxDialog: the dialog behind MessageBox — an icon, the wrapped text and a
// row of buttons, sized to its contents.
#pragma once

#include "platform/controls/CDialog.h"

class MessageBoxDialog : public CDialog {
public:
    MessageBoxDialog(LPCTSTR text, LPCTSTR caption, UINT type, CWnd* owner);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;
    void OnPaint() override;

private:
    DialogTemplate Layout(LPCTSTR text, LPCTSTR caption);

    UINT m_type;
    CRect m_iconRect;
};
