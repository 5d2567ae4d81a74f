/*
 * Builds the print and print set-up dialogs from templates made in code and carries the user's
 * choices back to the caller. The print dialog writes to the caller's string, while the set-up
 * dialog edits its own copy of the settings, which the caller fetches with Result.
 */
#include "platform/framework/PageSetupDialog.h"

#include "platform/controls/EditStyles.h"

namespace platform {

void AddFileField(DialogTemplate& t, int id, CRect r) { t.Edit(id, "", r, ES_AUTOHSCROLL); }

// The path goes in as the initial text and comes out changed only when OK is pressed with a
// non-blank name. It must not be null.
BOOL RunPrintDialog(CString* outputPath, CWnd* parent)
{
    DialogTemplate t;
    t.caption = "Print";
    t.rect = CRect(0, 0, 240, 80);
    t.Static(-1, "Printer: PDF file", CRect(7, 7, 233, 17));
    t.Static(-1, "Print to:", CRect(7, 26, 45, 36));
    AddFileField(t, PageSetupDialog::kOutputId, CRect(47, 24, 233, 37));
    t.Static(-1, "Pages: all", CRect(7, 44, 120, 54));
    t.Button(IDOK, "OK", CRect(126, 60, 176, 74), true);
    t.Button(IDCANCEL, "Cancel", CRect(183, 60, 233, 74));

    class PrintDialog : public CDialog {
    public:
        PrintDialog(const DialogTemplate& t, CWnd* parent, CString* path) : CDialog(t, parent), m_path(path) {}
        BOOL OnInitDialog() override
        {
            SetDlgItemText(PageSetupDialog::kOutputId, *m_path);
            return TRUE;
        }
        void OnOK() override
        {
            CString path = GetDlgItemText(PageSetupDialog::kOutputId);
            path.Trim();
            // Returning without EndDialog keeps the dialog open until a name is entered or the
            // user cancels.
            if (path.IsEmpty())
                return;
            *m_path = path;
            EndDialog(IDOK);
        }

    private:
        // Borrowed from the caller; it has to stay valid while the dialog runs.
        CString* m_path;
    };
    PrintDialog dialog(t, parent, outputPath);
    return dialog.DoModal() == IDOK;
}

} // namespace platform

PageSetupDialog::PageSetupDialog(const PageSetup& setup, CWnd* parent) : m_setup(setup)
{
    m_pParentWnd = parent;
    DialogTemplate t;
    t.caption = "Print Setup";
    t.rect = CRect(0, 0, 240, 110);
    t.Static(-1, "Paper:", CRect(7, 9, 60, 19));
    t.Static(kPaperId, "", CRect(62, 9, 110, 19));
    t.Button(kA4Id, "A&4", CRect(120, 7, 170, 21));
    t.Button(kLetterId, "&Letter", CRect(177, 7, 227, 21));
    t.Static(-1, "Orientation:", CRect(7, 31, 60, 41));
    t.Static(kOrientationId, "", CRect(62, 31, 110, 41));
    t.Button(kPortraitId, "&Portrait", CRect(120, 29, 170, 43));
    t.Button(kLandscapeId, "L&andscape", CRect(177, 29, 227, 43));
    t.Static(-1, "Print to:", CRect(7, 56, 45, 66));
    platform::AddFileField(t, kOutputId, CRect(47, 54, 227, 67));
    t.Button(IDOK, "OK", CRect(120, 88, 170, 102), true);
    t.Button(IDCANCEL, "Cancel", CRect(177, 88, 227, 102));
    SetTemplate(t);
}

void PageSetupDialog::ShowChoices()
{
    SetDlgItemText(kPaperId, m_setup.PaperName());
    SetDlgItemText(kOrientationId, m_setup.landscape ? "Landscape" : "Portrait");
}

// The field shows the effective path, default included, so pressing OK without editing stores that
// default as an explicit path.
BOOL PageSetupDialog::OnInitDialog()
{
    ShowChoices();
    SetDlgItemText(kOutputId, m_setup.OutputPath());
    return TRUE;
}

// The choice buttons change m_setup at once, even if the dialog is cancelled later, so Result is
// meaningful only after IDOK. Other commands, OK and Cancel among them, go to the base class.
BOOL PageSetupDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kA4Id: m_setup.paper = PageSetup::A4; break;
    case kLetterId: m_setup.paper = PageSetup::Letter; break;
    case kPortraitId: m_setup.landscape = false; break;
    case kLandscapeId: m_setup.landscape = true; break;
    default: return CDialog::OnCommand(wParam, lParam);
    }
    ShowChoices();
    return TRUE;
}

void PageSetupDialog::OnOK()
{
    CString path = GetDlgItemText(kOutputId);
    path.Trim();
    // Unlike in the print dialog, a blank field doesn't block OK: the former path stays and the
    // other choices still apply.
    if (!path.IsEmpty())
        m_setup.outputPath = path;
    EndDialog(IDOK);
}
