// A test application started on the headless host with its settings in a scratch
// directory, and helpers that look at its frames, menus and bars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TestApp.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

class AppTest : public ::testing::Test, public HeadlessScreen {
protected:
    AppTest() : HeadlessScreen(1024, 768) { dir.UseAsConfigHome(); }
    ~AppTest() override { StopApp(); }

    void StartApp();
    void StopApp();
    // Sends a command to the main frame as a menu choice would, then runs.
    void Command(UINT id);
    void Pump() { app->PumpPending(); }

    TestMainFrame* Main() const { return app->MainFrame(); }
    std::vector<CMDIChildWnd*> Children() const;
    std::vector<std::string> MenuBarItems() const;
    std::string PaneText(int index) const;
    std::string WindowText(CWnd* wnd) const;
    // The active top-level window (a dialog or message box during a modal loop).
    static CWnd* ActiveWindow();
    // All static texts of a window's children, joined by newlines.
    static std::string DialogTexts(CWnd* dialog);
    void ClickDialogButton(int id);

    ScratchDir dir;
    std::unique_ptr<TestApp> app;
};
