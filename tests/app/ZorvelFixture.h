// The Zorvel application started on the headless host with its settings in a
// scratch directory, and helpers that look at its windows and menus.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/CZorvelApp.h"
#include "app/CZorvelView.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

class CMDIChildWnd;

class ZorvelTest : public ::testing::Test, public HeadlessScreen {
protected:
    ZorvelTest() : HeadlessScreen(1024, 768) { dir.UseAsConfigHome(); }
    ~ZorvelTest() override { StopApp(); }

    void StartApp();
    void StopApp();
    // A command sent to the main frame as a menu choice sends it, then the loop runs.
    void Command(UINT id);
    void Pump() { app->PumpPending(); }

    CMainFrame* Main() const { return app->MainFrame(); }
    std::vector<CMDIChildWnd*> Children() const;
    static CZorvelView* ViewOf(CMDIChildWnd* child);
    std::vector<std::string> MenuBarItems() const;
    // The pop-up at these positions of the menu bar (one or two levels deep).
    HMENU SubMenu(int index, int subIndex = -1) const;
    static std::string WindowText(CWnd* wnd);
    static std::string DialogTexts(CWnd* dialog);
    // Notes the texts of the next modal box and closes it with OK.
    void AnswerBox(std::string* texts);

    ScratchDir dir;
    std::unique_ptr<CZorvelApp> app;
};
