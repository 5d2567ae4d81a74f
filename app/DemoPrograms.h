// What the demonstration's buttons do: start a program by its platform name, or
// show a small notification box over the grid.
#pragma once

#include "platform/base/Types.h"

class CWnd;

constexpr const char* kCalculatorProgram = "calc.exe";
constexpr const char* kNotepadProgram = "notepad.exe";
constexpr const char* kClickedText = "The button was clicked";

// WinExec's answer: greater than 31 when the program started.
UINT StartDemoProgram(const char* name);
// A modal box with text, the caption "Cell Type Notification" and an OK button,
// owned by owner; returns the box's answer.
int ShowNotification(CWnd* owner, const char* text);
