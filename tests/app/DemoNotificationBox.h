// What a message box shown by the demonstration said: read from the box while its
// modal loop waits for input, then answered with Enter as a user would.
#pragma once

#include <string>

#include "support/HeadlessFixture.h"

struct SeenBox {
    bool shown = false;
    bool ownerDisabled = false;  // the box is modal to the window it belongs to
    std::string caption;
    std::string texts;  // the texts of its items, one a line
    bool HasText(const std::string& text) const { return texts.find(text + "\n") != std::string::npos; }
};

// Queues the step that reads the next box into seen and presses Enter on it; owner
// is the top-level window the box must disable. With a picture name the screen is
// saved while the box shows.
void AnswerNextBox(HeadlessScreen& screen, SeenBox* seen, CWnd* owner, const char* picture = nullptr);
