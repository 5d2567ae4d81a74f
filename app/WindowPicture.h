// Pictures of windows as PNG files, and the program's headless run that writes
// one of its main window.
#pragma once

class CWinApp;
class CWnd;

namespace zorvel {

// Writes the window, frame included, as it is drawn now; false when the window
// or the file could not be used.
bool SaveWindowPicture(CWnd* wnd, const char* path);

// Starts the application on a headless screen, lets it settle, writes its main
// window to path and shuts it down. argv is what the application parses.
bool RunHeadlessScreenshot(CWinApp& app, int argc, char** argv, const char* path);

} // namespace zorvel
