// Driving a modeless dialog on the headless host as a user does: messages pass
// PreTranslateMessage first (as the application's loop offers them, so Enter,
// Esc and Tab reach the dialog), and clicks land on the dialog's real items.
#pragma once

#include <string>

#include "platform/window/WindowTypes.h"

class HeadlessScreen;

namespace testsupport {

// Runs the queue until it is empty, through PreTranslateMessage.
void PumpWithDialogs();

class DialogDriver {
public:
    DialogDriver(HeadlessScreen& screen, HWND dialog) : m_screen(screen), m_dialog(dialog) {}

    HWND Item(int id) const;
    // A click near the item's left end (on a check box's or radio button's mark),
    // then the queue is run. False when the dialog has no such item.
    bool Click(int id);
    // Clicks into the field, types text, runs the queue.
    bool TypeInto(int id, const char* text);
    void PressKey(UINT vk);
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    std::string Text(int id) const;

private:
    HeadlessScreen& m_screen;
    HWND m_dialog;
};

}  // namespace testsupport
