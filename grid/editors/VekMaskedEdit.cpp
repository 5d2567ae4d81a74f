// CVekMaskedEdit: the mask on top of the edit base's keys, characters and focus.
#include "grid/editors/VekMaskedEdit.h"

#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "platform/base/Messages.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/EditStyles.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr UINT kPasteChar = 0x16;  // Ctrl+V

bool KeyHeld(int vk)
{
    return (::GetKeyState(vk) & 0x8000) != 0;
}
}  // namespace

BOOL CVekMaskedEdit::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                            UINT id, void* context)
{
    style = (style | ES_AUTOHSCROLL) & ~(ES_MULTILINE | ES_AUTOVSCROLL);
    return CVekEditBase::Create(className, windowName, style, rect, parent, id, context);
}

// ---------------------------------------------------------------------------
// The mask

int CVekMaskedEdit::SetMask(const char* mask)
{
    if (!mask) {
        m_useMask = 0;
        m_format.SetMask(nullptr);
        return 0;
    }
    m_mask = mask;
    m_format.SetMask(mask);
    m_useMask = m_format.IsOn() ? 1 : 0;
    if (m_useMask && GetSafeHwnd()) {
        SetLimitText(static_cast<UINT>(m_format.MaskLength()));
        ApplyMask();
    }
    return 0;
}

int CVekMaskedEdit::MaskedStringCheck(CString& text)
{
    if (!m_useMask)
        return 1;
    text = CString(m_format.Fit(text.str()).c_str());
    return 0;
}

void CVekMaskedEdit::ApplyMask()
{
    if (!m_useMask || m_busy || !GetSafeHwnd())
        return;
    int start = 0, end = 0;
    GetSel(start, end);
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return;
    CString fitted = text;
    MaskedStringCheck(fitted);
    if (fitted == text)
        return;
    m_busy = 1;
    SetWindowText(fitted);
    SetSel(start, end);  // clamped to the shorter text by the edit
    m_busy = 0;
}

bool CVekMaskedEdit::IsReadOnly() const
{
    return (GetStyle() & ES_READONLY) != 0;
}

bool CVekMaskedEdit::MaskCharCheck(UINT* ch)
{
    if (!m_useMask || CVekMaskFormat::IsControl(*ch))
        return true;
    if (IsReadOnly())
        return false;
    CString text;
    GetWindowText(text);
    const int length = static_cast<int>(CVekMaskFormat::Decode(text.str()).size());
    int start = 0, end = 0;
    GetSel(start, end);
    // Decided before anything is deleted: a refused key leaves the text as it is.
    const CVekMaskFormat::Typing typing = m_format.Type(length, start, end, *ch);
    if (!typing.accepted)
        return false;
    const int at = std::clamp(std::min(start, end), 0, length);
    std::u32string literals = m_format.Template().substr(static_cast<size_t>(std::min(at, m_format.Positions())),
                                                         static_cast<size_t>(typing.literals));
    // The fixed characters go through the character filter like typed ones.
    for (char32_t& c : literals) {
        UINT filtered = static_cast<UINT>(c);
        if (!Verify(&filtered))
            return false;
        c = static_cast<char32_t>(filtered);
    }
    if (start != end || !literals.empty()) {
        m_busy = 1;
        ReplaceSel(CVekMaskFormat::Encode(literals).c_str(), TRUE);
        m_busy = 0;
    }
    return true;
}

void CVekMaskedEdit::PasteMasked()
{
    CString clip;
    if (IsReadOnly() || !platform::GetClipboardText(clip))
        return;
    CString text;
    GetWindowText(text);
    std::u32string model = CVekMaskFormat::Decode(text.str());
    const std::u32string before = model;
    int start = 0, end = 0;
    GetSel(start, end);
    for (char32_t c : CVekMaskFormat::Decode(clip.str())) {
        if (c == '\r' || c == '\n')
            break;  // a single-line edit pastes the first line
        m_format.TypeInto(model, &start, &end, c);  // what does not fit is dropped
    }
    if (model == before)
        return;
    m_busy = 1;
    SetSel(0, -1);
    ReplaceSel(CVekMaskFormat::Encode(model).c_str(), TRUE);
    SetSel(start, start);
    m_busy = 0;
}

// ---------------------------------------------------------------------------
// Messages

LRESULT CVekMaskedEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PASTE && m_useMask) {
        PasteMasked();
        return 0;
    }
    return CVekEditBase::WindowProc(message, wParam, lParam);
}

// The mask is read again for every edit, so one editor serves every mask.
void CVekMaskedEdit::OnSetFocus(CWnd* oldWnd)
{
    CVekCtrl* ctrl = Ctrl();
    const bool editing = ctrl && ctrl->m_editInProgress && ctrl->m_editCtrlActive == this;
    GetWindowText(m_textAtStart);
    SetMask(editing ? ctrl->m_editCell.GetMask() : nullptr);
    GetWindowText(m_textShown);
    SetSel(0, -1);
    CVekEditBase::OnSetFocus(oldWnd);
}

void CVekMaskedEdit::OnKillFocus(CWnd* newWnd)
{
    SetLimitText(0);  // the largest
    // Left as it was fitted: hand back the cell's own text, so that opening and
    // leaving a cell whose text does not fit its mask changes nothing.
    CVekCtrl* ctrl = Ctrl();
    if (m_useMask && ctrl && ctrl->m_editInProgress && m_textShown != m_textAtStart) {
        CString text;
        GetWindowText(text);
        if (text == m_textShown) {
            m_busy = 1;
            SetWindowText(m_textAtStart);
            m_busy = 0;
        }
    }
    CVekEditBase::OnKillFocus(newWnd);
}

void CVekMaskedEdit::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_INSERT && m_useMask && KeyHeld(VK_SHIFT) && !KeyHeld(VK_CONTROL)) {
        m_lastKey = static_cast<int>(key);
        PasteMasked();
        return;
    }
    CVekEditBase::OnKeyDown(key, repeat, flags);
}

// The character filter is asked first, then the mask; only a character both keep
// reaches the edit. Control characters (Backspace among them) pass the mask.
void CVekMaskedEdit::OnChar(UINT ch, UINT repeat, UINT flags)
{
    const bool masked = m_useMask && !m_busy;
    if (!masked || (CVekMaskFormat::IsControl(ch) && ch != kPasteChar)) {
        CVekEditBase::OnChar(ch, repeat, flags);
        return;
    }
    m_lastKey = static_cast<int>(ch);
    UINT verified = ch;
    if (!Verify(&verified))
        return;
    if (verified == kPasteChar) {
        PasteMasked();
        return;
    }
    if (MaskCharCheck(&verified))
        DefWindowProc(WM_CHAR, verified, 0);
}
