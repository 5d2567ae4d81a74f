// UiTextState: for one scope a context writes with the UI font on a transparent
// background, as every bar, menu and simple control draws its text; all the scope
// changes is undone on the way out.
#pragma once

#include "platform/controls/SavedDC.h"
#include "platform/controls/UiFont.h"

class UiTextState {
public:
    explicit UiTextState(CDC& dc) : m_saved(dc)
    {
        dc.SelectObject(platform::UiFont());
        dc.SetBkMode(TRANSPARENT);
    }

private:
    SavedDC m_saved;
};
