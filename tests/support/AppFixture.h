// An application started on the headless host with its settings in a scratch
// directory, and helpers that look at its frame, menus and dialogs. Each
// program's fixture derives from this one and says which application it starts
// and what its main frame is.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CMDIFrameWnd.h"
#include "platform/framework/CWinApp.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

class AppFixture : public ::testing::Test, public HeadlessScreen {
protected:
    AppFixture() : HeadlessScreen(1024, 768) { dir.UseAsConfigHome(); }
    ~AppFixture() override { StopApp(); }

    // Starts made: InitInstance must succeed, then the loop runs.
    void StartApp(std::unique_ptr<CWinApp> made);
    void StopApp();
    // Sends a command to the main frame as a menu choice would, then runs.
    void Command(UINT id);
    void Pump() { app->PumpPending(); }

    CMDIFrameWnd* Frame() const { return static_cast<CMDIFrameWnd*>(app->m_pMainWnd); }
    std::vector<CMDIChildWnd*> Children() const;
    std::vector<std::string> MenuBarItems() const;
    // The pop-up at these positions of the menu bar (one or two levels deep).
    HMENU SubMenu(int index, int subIndex = -1) const;
    static std::string WindowText(CWnd* wnd);
    // The active top-level window (a dialog or message box during a modal loop).
    static CWnd* ActiveWindow();
    // All texts of a window's children, each followed by a newline.
    static std::string DialogTexts(CWnd* dialog);
    // Notes the caption and texts of the next modal box and closes it with OK.
    void AnswerBox(std::string* texts);
    // Clicks a button of the active dialog.
    void ClickDialogButton(int id);

    ScratchDir dir;
    std::unique_ptr<CWinApp> app;
};
