// A close-up of part of a window for looking at small drawings: the area is
// copied from the window, enlarged by a whole factor without smoothing and saved
// as <build>/test-output/<name>.png.
#pragma once

#include <string>

#include "platform/window/CWnd.h"

// The path written, or "" when the picture could not be made.
std::string SaveZoomedPicture(CWnd* wnd, const CRect& area, int factor, const std::string& name);
