// CVekEdit: the default in-place editor.
#pragma once

#include "grid/editors/VekEditBase.h"

class CVekEdit : public CVekEditBase {
public:
    int m_autoSize = 1;        // the window may grow with its text
    int m_autoSizeActive = 0;  // growing is on for the current edit
    int m_origHeight = 0;
    int m_lastHeight = 0;
};
