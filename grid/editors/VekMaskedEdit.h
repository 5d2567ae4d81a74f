// CVekMaskedEdit: the in-place editor that enforces an input mask.
#pragma once

#include "grid/editors/VekEditBase.h"
#include "platform/base/CString.h"

class CVekMaskedEdit : public CVekEditBase {
public:
    static constexpr const char* kMaskChars = "09#L?Aa&C";

    CString m_mask;
    CString m_pattern;   // per position: its mask character, or code 8 for a literal
    CString m_template;  // per position: its literal, or code 8 for an input position
    int m_useMask = 0;
    int m_busy = 0;
};
