// The test application started on the headless host (see support/AppFixture.h).
#pragma once

#include "TestApp.h"
#include "support/AppFixture.h"

class AppTest : public AppFixture {
protected:
    void StartApp() { AppFixture::StartApp(std::make_unique<TestApp>()); }

    TestMainFrame* Main() const { return static_cast<TestMainFrame*>(Frame()); }
    std::string PaneText(int index) const { return Main()->m_wndStatusBar.GetPaneText(index).GetString(); }
};
