/*
 * Holds the state a document's views share and drives its life: new, load, save, prompt and close.
 * Loading and saving hand Serialize to the file helpers as a callback and clear the modified flag
 * only on success. Closing destroys the frames, whose views leave the list; an emptied list would
 * itself close the document, so m_bAutoDelete is switched off during a close to break that circle.
 */
#include "platform/framework/CDocument.h"

#include <algorithm>

#include "platform/controls/DialogTypes.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CFileDialog.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/DocumentIO.h"
#include "platform/window/WindowApi.h"

CDocument::~CDocument()
{
    // Views that outlive their document (an application deleting it early) forget it.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToMRU)
{
    m_strPathName = path;
    CString name(path);
    int slash = name.ReverseFind('/');
    // Only the part after the last slash becomes the title: "/home/a/plan.txt" shows as
    // "plan.txt".
    SetTitle(slash >= 0 ? name.Mid(slash + 1) : name);
    if (addToMRU && AfxGetApp())
        AfxGetApp()->AddToRecentFileList(path);
}

void CDocument::AddView(CView* view)
{
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
    // Must stay the last step: with the final view gone this may delete the document.
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    // A position is a one-based index stored in a pointer, so that null can mean the end: with two
    // views a walk goes 1, 2, null. Adding or removing views during a walk shifts what the index
    // means.
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& position) const
{
    size_t index = reinterpret_cast<uintptr_t>(position);
    if (index == 0 || index > m_views.size()) {
        position = nullptr;
        return nullptr;
    }
    CView* view = m_views[index - 1];
    position = index < m_views.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return view;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    std::vector<CView*> views = m_views;
    for (CView* view : views)
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
}

void CDocument::OnChangedViewList()
{
    if (m_views.empty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    int count = static_cast<int>(frames.size());
    for (int i = 0; i < count; ++i) {
        // Frames are numbered from 1 only when several show the document; a lone frame gets 0. A
        // frame holding several views was counted once.
        frames[static_cast<size_t>(i)]->m_nWindow = count > 1 ? i + 1 : 0;
        frames[static_cast<size_t>(i)]->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    DeleteContents();
    DocumentIOStatus status = LoadDocumentFile(path, [this](CArchive& ar) { Serialize(ar); });
    if (status.result != DOCIO_OK) {
        // A failed load may have filled part of the document, so it is emptied again before the
        // error box.
        DeleteContents();
        ReportSaveLoadError(status.message);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    DocumentIOStatus status = SaveDocumentFile(path, [this](CArchive& ar) { Serialize(ar); });
    if (status.result != DOCIO_OK) {
        ReportSaveLoadError(status.message);
        // The modified flag is left as it was, so a later close still asks about the changes.
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // Closing the frames destroys the views, which leave the list.
    std::vector<CView*> views = m_views;
    for (CView* view : views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
    }
    DeleteContents();
    // Decided by the value saved on entry, since the member is FALSE by now. Nothing may touch the
    // object after the delete.
    if (autoDelete)
        delete this;
    else
        m_bAutoDelete = autoDelete;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

void CDocument::ReportSaveLoadError(const CString& message) { AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION); }

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString prompt;
    prompt.Format("Save changes to %s?", m_strPathName.IsEmpty() ? m_strTitle.GetString() : m_strPathName.GetString());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL: return FALSE;
    // Yes lets the caller go on only if the save succeeds; a failed or cancelled save stops the
    // close just as Cancel does.
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

BOOL CDocument::DoSave(LPCTSTR path, BOOL replace)
{
    CString target(path);
    // An empty path means asking for one: the prompt suggests the current path, or the title if
    // there is none. Cancelling returns before anything is written.
    if (target.IsEmpty()) {
        CString suggested = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (!AfxGetApp() || !AfxGetApp()->DoPromptFileName(target, FALSE, m_pDocTemplate, suggested))
            return FALSE;
    }
    if (!OnSaveDocument(target))
        return FALSE;
    // The new path is adopted only once the file is written, so a failed Save As keeps the old
    // name.
    if (replace)
        SetPathName(target);
    return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString()); }

void CDocument::OnFileClose()
{
    if (SaveModified())
        OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

BOOL CDocument::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    // Only CN_COMMAND is claimed. An update request falls through to FALSE; CCmdUI::DoUpdate may
    // then ask again with a handler-info pointer, and RunCommand's TRUE enables the item without
    // running it.
    if (code == CN_COMMAND) {
        switch (id) {
        case ID_FILE_CLOSE: return RunCommand(info, [this] { OnFileClose(); });
        case ID_FILE_SAVE: return RunCommand(info, [this] { OnFileSave(); });
        case ID_FILE_SAVE_AS: return RunCommand(info, [this] { OnFileSaveAs(); });
        default: break;
        }
    }
    return CCmdTarget::OnCmdMsg(id, code, extra, info);
}
