// The framework's global helpers: the application object, its main window, the
// application's message box and the program's entry.
#pragma once

#include "platform/base/Types.h"

class CWinApp;
class CWnd;

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();
// A message box over the main window with the application's title as caption.
int AfxMessageBox(LPCTSTR text, UINT type = 0, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = 0, UINT helpId = 0);
// This platform has no embedded OLE controls, so there is nothing to prepare;
// kept so that an application's start-up reads the same everywhere.
void AfxEnableControlContainer();
// Runs the application object: InitInstance, then the message loop, then
// ExitInstance. Returns the exit code (-1 when start-up failed).
int AfxWinMain(int argc, char** argv);
