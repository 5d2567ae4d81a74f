// The Zorvel application started on the headless host (see support/AppFixture.h).
#pragma once

#include "app/CMainFrame.h"
#include "app/CZorvelApp.h"
#include "app/CZorvelView.h"
#include "support/AppFixture.h"

class ZorvelTest : public AppFixture {
protected:
    void StartApp() { AppFixture::StartApp(std::make_unique<CZorvelApp>()); }

    // The cast is unchecked, so the frame must be a CMainFrame.
    CMainFrame* Main() const { return static_cast<CMainFrame*>(Frame()); }
    static CZorvelView* ViewOf(CMDIChildWnd* child)
    {
        // Null for a null child or an active view of another class, so check before use.
        return child ? dynamic_cast<CZorvelView*>(child->GetActiveView()) : nullptr;
    }
};
