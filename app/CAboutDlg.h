// CAboutDlg: the About box (dialog 100).
#pragma once

#include "app/AppIds.h"
#include "platform/controls/CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};
