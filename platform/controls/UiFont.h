// The font of dialogs, menus, bars and message boxes: one shared object per face
// and size, made on first use and kept for the process.
#pragma once

class CFont;

namespace platform {

// "MS Sans Serif" at 8 points unless a face and size are given.
CFont* UiFont(const char* face = nullptr, int pointSize = 0);

} // namespace platform
