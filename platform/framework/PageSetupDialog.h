// PageSetupDialog: the Print Setup dialog — paper (A4 or Letter), orientation and
// the PDF file printed pages go to.
#pragma once

#include "platform/controls/CDialog.h"
#include "platform/framework/PageSetup.h"

class PageSetupDialog : public CDialog {
public:
    static constexpr int kPaperId = 1101;
    static constexpr int kA4Id = 1102;
    static constexpr int kLetterId = 1103;
    static constexpr int kOrientationId = 1104;
    static constexpr int kPortraitId = 1105;
    static constexpr int kLandscapeId = 1106;
    static constexpr int kOutputId = 1107;

    PageSetupDialog(const PageSetup& setup, CWnd* parent);
    const PageSetup& Result() const { return m_setup; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void ShowChoices();
    PageSetup m_setup;
};

namespace platform {

// The print dialog: the PDF file to print to. FALSE when cancelled.
BOOL RunPrintDialog(CString* outputPath, CWnd* parent);
// A single-line field for a file name.
void AddFileField(DialogTemplate& t, int id, CRect r);

} // namespace platform
