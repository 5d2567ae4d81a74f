/*
 * Builds dialogs from templates and runs them modally or modelessly. Both ways load the template,
 * create a hidden frame window, create the items in template order, call OnInitDialog and set the
 * focus. DoModal then disables the owner and pumps messages until EndDialog sets m_endRequested,
 * while a modeless dialog relies on the caller's own loop. Keys come in through
 * PreTranslateMessage and become WM_COMMAND messages, which OnCommand routes to OnOK or OnCancel.
 * m_items owns the item objects until their windows are gone.
 */
#include "platform/controls/CDialog.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CStatic.h"
#include "platform/controls/ControlClasses.h"
#include "platform/controls/DialogUnits.h"
#include "platform/controls/EditStyles.h"
#include "platform/controls/PreTranslate.h"
#include "platform/controls/Resources.h"
#include "platform/controls/UiFont.h"
#include "platform/gdi/CDC.h"
#include "platform/host/Host.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr WORD kEditPadding = 3;

// Whether an item's window is through: an item still handling a message when
// the dialog goes (the button whose click closed it) outlives the dialog's
// object and deletes itself once the platform is done with it.
struct DialogItemLife {
    virtual ~DialogItemLife() = default;
    bool finished = false;
    bool orphan = false;
};

template <class Base>
class DialogItemWnd : public Base, public DialogItemLife {
public:
    // While the dialog still owns the item, only the flag is set, because m_items will delete the
    // object. Once orphaned, nobody else holds it and it must delete itself.
    void PostNcDestroy() override
    {
        finished = true;
        if (orphan)
            delete this;
    }
};

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_templateId(templateId) {}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent) : m_pParentWnd(parent)
{
    SetTemplate(dialogTemplate);
}

CDialog::~CDialog()
{
    // Overrides in derived classes are already out of reach here, so messages sent during this
    // destruction end in CDialog's own handlers.
    if (m_hWnd)
        DestroyWindow();
}

void CDialog::SetTemplate(const DialogTemplate& dialogTemplate)
{
    m_template = dialogTemplate;
    m_hasTemplate = true;
}

bool CDialog::LoadTemplate()
{
    // A template given directly, or found earlier, is used without looking up the id; an id of 0
    // with no template fails.
    if (m_hasTemplate)
        return true;
    m_hasTemplate = m_templateId != 0 && platform::res::FindDialog(m_templateId, &m_template);
    return m_hasTemplate;
}

// Converts dialog units to pixels: a horizontal unit is a quarter of the base width, a vertical
// one an eighth of the base height. With a base of 6 by 13, x = 7 becomes 7 * 6 / 4 = 10 and y =
// 14 becomes 14 * 13 / 8 = 22, both truncated. Templates already in pixels pass unchanged.
void CDialog::MapDialogRect(LPRECT rect) const
{
    if (!rect || m_template.pixels)
        return;
    CSize base = platform::DialogBaseUnits(m_template.fontName, m_template.pointSize);
    rect->left = rect->left * base.cx / 4;
    rect->right = rect->right * base.cx / 4;
    rect->top = rect->top * base.cy / 8;
    rect->bottom = rect->bottom * base.cy / 8;
}

// Centres over a visible owner, otherwise over the work area, then clamps to the work area. With
// an area starting at 0, an owner centred at x = 100 and a width of 400, the left edge moves from
// -100 to 0. The lower bound is applied last, so a dialog larger than the area keeps its top left
// corner in view.
CRect CDialog::PlaceOnScreen(HWND owner, CSize size) const
{
    CRect area = platform::GetHost().WorkArea();
    CRect around = area;
    if (owner && ::IsWindowVisible(owner))
        ::GetWindowRect(owner, &around);
    CPoint topLeft(around.CenterPoint().x - size.cx / 2, around.CenterPoint().y - size.cy / 2);
    topLeft.x = std::max<int>(area.left, std::min<int>(topLeft.x, area.right - size.cx));
    topLeft.y = std::max<int>(area.top, std::min<int>(topLeft.y, area.bottom - size.cy));
    return CRect(topLeft, size);
}

bool CDialog::CreateDialogWindow(HWND owner)
{
    CRect client(0, 0, m_template.rect.Width(), m_template.rect.Height());
    MapDialogRect(&client);
    // Visibility is held back so that the window does not appear before it has its final size and
    // its items.
    DWORD style = (m_template.style | WS_POPUP) & ~(WS_VISIBLE | WS_CHILD);
    CRect frame = client;
    if (!CreateEx(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, nullptr, m_template.caption, style, 0, 0,
                  frame.Width(), frame.Height(), owner, nullptr))
        return false;
    // Grow the window by whatever frame the layer put around the client area.
    CRect got;
    GetClientRect(&got);
    // The template gives the client size. If 300 by 200 yields a client area of 294 by 175, the
    // window grows to 306 by 225.
    CSize size(frame.Width() + (frame.Width() - got.Width()), frame.Height() + (frame.Height() - got.Height()));
    CRect placed = PlaceOnScreen(owner, size);
    SetWindowPos(nullptr, placed.left, placed.top, placed.Width(), placed.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// Static texts and buttons get their own C++ classes and no window class name; any other item is a
// plain CWnd over the named window class. Items are appended in template order, which MoveFocus
// and GetDefaultButton depend on. On failure the new object is freed and null returned.
CWnd* CDialog::MakeItem(const DialogItem& item)
{
    std::unique_ptr<CWnd> wnd;
    const char* className = item.className;
    if (item.className.CompareNoCase("STATIC") == 0) {
        wnd = std::make_unique<DialogItemWnd<CStatic>>();
        className = nullptr;
    } else if (item.className.CompareNoCase("BUTTON") == 0) {
        wnd = std::make_unique<DialogItemWnd<CButton>>();
        className = nullptr;
    } else {
        wnd = std::make_unique<DialogItemWnd<CWnd>>();
    }
    CRect r = item.rect;
    MapDialogRect(&r);
    DWORD style = item.style | WS_CHILD;
    if (!wnd->CreateEx(item.exStyle, className, item.text, style, r.left, r.top, r.Width(), r.Height(), m_hWnd,
                       reinterpret_cast<HMENU>(static_cast<intptr_t>(item.id))))
        return nullptr;
    wnd->SetFont(platform::UiFont(m_template.fontName, m_template.pointSize), FALSE);
    // Room between a dialog edit box's edge and its text and caret.
    if (item.className.CompareNoCase("EDIT") == 0)
        wnd->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(kEditPadding, kEditPadding));
    m_items.push_back(std::move(wnd));
    return m_items.back().get();
}

bool CDialog::CreateItems()
{
    // Items may name the platform's control classes (edit fields, lists).
    platform::RegisterControlClasses();
    for (const DialogItem& item : m_template.items)
        if (!MakeItem(item))
            return false;
    return true;
}

// Without a parent the active window becomes the owner. The result is raised to its root window,
// since DoModal disables the owner as a whole.
HWND CDialog::OwnerWindow() const
{
    CWnd* parent = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : nullptr;
    HWND owner = parent ? parent->GetSafeHwnd() : ::GetActiveWindow();
    return owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (m_hWnd)
        return FALSE;
    m_templateId = templateId;
    // Forces LoadTemplate to look up the new id instead of keeping the previous template.
    m_hasTemplate = false;
    m_pParentWnd = parent;
    return CreateModeless();
}

BOOL CDialog::Create(const DialogTemplate& dialogTemplate, CWnd* parent)
{
    if (m_hWnd)
        return FALSE;
    SetTemplate(dialogTemplate);
    m_pParentWnd = parent;
    return CreateModeless();
}

BOOL CDialog::CreateModeless()
{
    if (!LoadTemplate())
        return FALSE;
    m_items.clear();
    m_endRequested = false;
    m_result = -1;
    if (!CreateDialogWindow(OwnerWindow()) || !CreateItems()) {
        if (m_hWnd)
            DestroyWindow();
        return FALSE;
    }
    // A local copy, so that the check after OnInitDialog needs no member even if the dialog has
    // gone by then.
    const HWND self = m_hWnd;
    const BOOL focusFirst = OnInitDialog();
    // OnInitDialog may have ended the dialog already.
    if (!::IsWindow(self))
        return FALSE;
    if (m_template.style & WS_VISIBLE) {
        ShowWindow(SW_SHOW);
        ::SetActiveWindow(self);
        // FALSE from OnInitDialog says it has placed the focus itself; that is respected only if
        // the focus really lies within the dialog.
        HWND focus = ::GetFocus();
        if (focusFirst || !focus || (focus != self && !::IsChild(self, focus)))
            MoveFocus(false);
    }
    return TRUE;
}

// Returns the value given to EndDialog, or -1 when the dialog is already open, cannot be created,
// or ends without EndDialog.
INT_PTR CDialog::DoModal()
{
    if (m_hWnd || !LoadTemplate())
        return -1;
    HWND owner = OwnerWindow();
    m_endRequested = false;
    m_result = -1;
    if (!CreateDialogWindow(owner) || !CreateItems()) {
        DestroyWindow();
        m_items.clear();
        return -1;
    }
    // The window of the owner that has the keyboard gets it back at the end.
    HWND focus = ::GetFocus();
    // Noted before the owner is disabled, because disabling a window can take the focus from it.
    HWND ownerFocus = owner && focus && (focus == owner || ::IsChild(owner, focus)) ? focus : nullptr;
    // An owner that was already disabled, for instance by an outer modal dialog, must stay
    // disabled afterwards.
    bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    if (ownerWasEnabled)
        ::EnableWindow(owner, FALSE);
    m_modal = true;
    ::ReleaseCapture();
    // Unlike in CreateModeless, the window is shown before OnInitDialog runs.
    ShowWindow(SW_SHOW);
    ::SetActiveWindow(m_hWnd);
    BOOL focusFirst = OnInitDialog();
    // OnInitDialog may already have called EndDialog; the loop is then skipped and that result
    // stands.
    if (!m_endRequested && ::IsWindow(m_hWnd)) {
        focus = ::GetFocus();
        if (focusFirst || !focus || (focus != m_hWnd && !::IsChild(m_hWnd, focus)))
            MoveFocus(false);
        int loop = RunDialogLoop();
        if (!m_endRequested)
            m_result = loop;
    }
    // The owner is enabled before the box goes, so that the activation returns to
    // it; then its window that had the focus has it again.
    if (ownerWasEnabled && ::IsWindow(owner))
        ::EnableWindow(owner, TRUE);
    if (m_hWnd)
        ShowWindow(SW_HIDE);
    if (owner && ::IsWindow(owner))
        ::SetActiveWindow(owner);
    // The focus is restored only if the owner really became active, so it is not pulled away from
    // another window.
    if (ownerFocus && ::IsWindow(ownerFocus) && ::IsWindowVisible(ownerFocus) && ::IsWindowEnabled(ownerFocus) &&
        ::GetActiveWindow() == owner)
        ::SetFocus(ownerFocus);
    m_modal = false;
    DestroyWindow();
    m_items.clear();
    return m_result;
}

// Pumps messages for all of the thread's windows, not just the dialog's, so the rest of the
// program keeps painting.
int CDialog::RunDialogLoop()
{
    const HWND self = m_hWnd;
    MSG msg;
    while (!m_endRequested && ::IsWindow(self)) {
        // GetMessage returns 0 for WM_QUIT. It is posted again with the same exit code so that the
        // enclosing loop ends as well.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return -1;
        }
        if (!platform::WalkPreTranslateTree(self, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    return m_result;
}

// Only records the result and asks for the end. DoModal destroys its window after the loop; a
// modeless window is merely hidden and still exists.
void CDialog::EndDialog(int result)
{
    m_result = result;
    m_endRequested = true;
    // A modal box is hidden by its loop once the owner is enabled again.
    if (m_hWnd && !m_modal)
        ShowWindow(SW_HIDE);
}

// The items' windows are gone by now; the objects of those still busy go later.
void CDialog::OnNcDestroy()
{
    // An item whose PostNcDestroy has not run yet is released from m_items and left to delete
    // itself; clear() deletes the others.
    for (auto& item : m_items) {
        auto* life = dynamic_cast<DialogItemLife*>(item.get());
        if (life && !life->finished) {
            life->orphan = true;
            (void)item.release();
        }
    }
    m_items.clear();
    CWnd::OnNcDestroy();
}

BOOL CDialog::OnInitDialog() { return TRUE; }
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
// Closing the window takes the same path as Cancel, so an override of OnCancel covers both.
void CDialog::OnClose() { OnCancel(); }

BOOL CDialog::OnEraseBkgnd(CDC* dc)
{
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    // A zero lParam means that no control sent the command, so accelerators are accepted too
    // although their code is 1.
    if (code == BN_CLICKED || lParam == 0) {
        if (id == static_cast<UINT>(IDOK)) {
            OnOK();
            return TRUE;
        }
        if (id == static_cast<UINT>(IDCANCEL)) {
            OnCancel();
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

CString CDialog::GetDlgItemText(int id) const
{
    CString text;
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text;
}

void CDialog::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

CWnd* CDialog::GetDefaultButton() const
{
    for (const auto& item : m_items)
        if (auto* button = dynamic_cast<CButton*>(item.get()))
            if (button->GetButtonStyle() == BS_DEFPUSHBUTTON)
                return button;
    // May be null when the template has no IDOK item.
    return GetDlgItem(IDOK);
}

// Steps through the visible, enabled tab stops in template order and wraps around. With three
// stops, going back from 0 gives (0 + 3 - 1) % 3 = 2; adding the size first keeps the unsigned
// index from going below zero. If the focus is on none of them, it goes to the first stop, or to
// the last when moving backwards.
void CDialog::MoveFocus(bool backwards)
{
    std::vector<CWnd*> stops;
    for (const auto& item : m_items)
        if ((item->GetStyle() & WS_TABSTOP) && item->IsWindowVisible() && item->IsWindowEnabled())
            stops.push_back(item.get());
    if (stops.empty())
        return;
    CWnd* focus = CWnd::GetFocus();
    auto it = std::find(stops.begin(), stops.end(), focus);
    size_t index = 0;
    if (it != stops.end()) {
        size_t at = static_cast<size_t>(it - stops.begin());
        index = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    } else if (backwards) {
        index = stops.size() - 1;
    }
    stops[index]->SetFocus();
}

bool CDialog::HandleDialogKey(const MSG& msg)
{
    UINT key = static_cast<UINT>(msg.wParam);
    if (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB)
        return false;
    HWND focus = ::GetFocus();
    // The focused control says which keys it wants for itself; those go on to normal dispatch.
    UINT code = focus ? static_cast<UINT>(::SendMessage(focus, WM_GETDLGCODE, key,
                                                         reinterpret_cast<LPARAM>(&msg)))
                      : 0;
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
        return false;
    if (key == VK_TAB) {
        if (code & DLGC_WANTTAB)
            return false;
        MoveFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return true;
    }
    if (key == VK_ESCAPE) {
        // Sent as a command rather than calling OnCancel directly, so that an override of
        // OnCommand sees it as well.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    // A focused push button takes Enter ahead of the default button.
    CWnd* target = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ? CWnd::FromHandle(focus)
                                                                          : GetDefaultButton();
    int id = target ? target->GetDlgCtrlID() : IDOK;
    // A disabled target swallows Enter without a command; with no target at all, IDOK is sent.
    if (!target || target->IsWindowEnabled())
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(target ? target->GetSafeHwnd() : nullptr));
    return true;
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // Keys for windows outside this dialog are left alone.
    if (!msg || !m_hWnd || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)))
        return FALSE;
    if (msg->message == WM_KEYDOWN && HandleDialogKey(*msg))
        return TRUE;
    return FALSE;
}
