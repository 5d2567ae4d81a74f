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
// What a click on a demonstration button does: the parameter that names the
// calculator starts it, the one that names the notepad starts that, any other
// says the button was clicked.
void ActOnButtonClick(CWnd* owner, long param, long calculatorParam, long notepadParam);
