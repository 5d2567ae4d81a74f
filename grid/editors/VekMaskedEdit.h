// CVekMaskedEdit: the in-place editor for cells with an input mask. It keeps
// everything the edit base does (finishing keys, the character filter, commit
// on focus loss) and adds the mask: when it gets the focus it reads the edited
// cell's mask, fits the cell's text to it and limits the text to the mask's
// length; a typed character is refused unless the mask allows it at the caret,
// and fixed characters of the mask are typed by the editor itself. A paste is
// typed through the mask as well. The rules themselves live in CVekMaskFormat.
#pragma once

#include "grid/editors/VekEditBase.h"
#include "grid/editors/VekMaskFormat.h"
#include "platform/base/CString.h"

class CVekMaskedEdit : public CVekEditBase {
public:
    static constexpr const char* kMaskChars = CVekMaskFormat::kMaskChars;

    // Always a single-line edit that scrolls horizontally.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    using CVekEditBase::Create;

    // Reads mask; null or empty turns masking off. With a mask the text is limited
    // to its length and the window text is fitted to it. Returns 0.
    int SetMask(const char* mask);
    // Fits text to the mask in place: 0, or 1 with text untouched when masking is off.
    int MaskedStringCheck(CString& text);
    // Whether the typed character may go at the caret. When it may, the selection is
    // deleted and any fixed characters due there are typed first; a refused
    // character changes nothing.
    bool MaskCharCheck(UINT* ch);
    // Fits the window text to the mask again, keeping the selection.
    void ApplyMask();
    const CVekMaskFormat& Format() const { return m_format; }

    CString m_mask;
    int m_useMask = 0;
    int m_busy = 0;  // set while the editor writes text itself

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;

private:
    // The clipboard's text typed character by character through the mask, as one change.
    void PasteMasked();
    bool IsReadOnly() const;

    CVekMaskFormat m_format;
    CString m_textAtStart;  // the cell's text as the edit began
    CString m_textShown;    // that text fitted to the mask
};
