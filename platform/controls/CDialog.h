// CDialog: a dialog built from a template described in code (registered as a
// resource id, or given directly). DoModal creates the dialog over its owner,
// disables the owner, runs a local message loop until EndDialog and returns the
// value passed to it (-1 when the dialog could not be created or the loop saw
// WM_QUIT). Create makes a modeless dialog instead: it returns at once, the
// application's message loop runs it, DestroyWindow ends it; it shows itself when
// its template has WS_VISIBLE. Enter presses the default button, Esc cancels, Tab
// moves the focus between tab stops (for a modeless dialog as long as the loop
// offers its messages to PreTranslateMessage).
#pragma once

#include <memory>
#include <vector>

#include "platform/controls/DialogTemplate.h"
#include "platform/window/CWnd.h"

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    CDialog(const DialogTemplate& dialogTemplate, CWnd* parent);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    using CWnd::Create;
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    void EndDialog(int result);
    // Called once the items exist; TRUE puts the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Dialog units to pixels with the template's font.
    void MapDialogRect(LPRECT rect) const;
    CString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, LPCTSTR text);
    CWnd* GetDefaultButton() const;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnClose() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnNcDestroy() override;

    const DialogTemplate& Template() const { return m_template; }

protected:
    void SetTemplate(const DialogTemplate& dialogTemplate);
    CWnd* m_pParentWnd = nullptr;

private:
    HWND OwnerWindow() const;
    BOOL CreateModeless();
    bool LoadTemplate();
    bool CreateDialogWindow(HWND owner);
    bool CreateItems();
    CWnd* MakeItem(const DialogItem& item);
    CRect PlaceOnScreen(HWND owner, CSize size) const;
    int RunDialogLoop();
    bool HandleDialogKey(const MSG& msg);
    void MoveFocus(bool backwards);

    UINT m_templateId = 0;
    bool m_hasTemplate = false;
    DialogTemplate m_template;
    std::vector<std::unique_ptr<CWnd>> m_items;
    bool m_endRequested = false;
    bool m_modal = false;
    int m_result = -1;
};
