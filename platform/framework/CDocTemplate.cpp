/*
 * Builds the document, frame and view set of one file type and keeps the list of its open
 * documents. Opening runs in a fixed order: the document, the frame with the view class in its
 * creation context, the data, and last the frame's initial update, which thus finds the document
 * filled. AddDocument and RemoveDocument keep the list and each document's back pointer in step.
 */
#include "platform/framework/CDocTemplate.h"

#include "platform/controls/MenuApi.h"
#include "platform/controls/Resources.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CRuntimeClass.h"
#include "platform/framework/CWinApp.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowStyles.h"

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    // Called from a constructor, this runs the CDocTemplate version even when a derived class
    // overrides LoadTemplate.
    LoadTemplate();
}

CDocTemplate::~CDocTemplate()
{
    // The documents are not deleted here; clearing their pointer keeps their destructors from
    // calling a template that is gone.
    std::vector<CDocument*> docs = m_docs;
    for (CDocument* doc : docs)
        doc->m_pDocTemplate = nullptr;
    if (m_hMenuShared)
        ::DestroyMenu(m_hMenuShared);
    if (m_hAccelTable)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

void CDocTemplate::LoadTemplate()
{
    if (m_strDocStrings.IsEmpty())
        AfxLoadString(m_nIDResource, m_strDocStrings);
    if (!m_hMenuShared)
        m_hMenuShared = ::LoadMenu(nullptr, MAKEINTRESOURCE(m_nIDResource));
    if (!m_hAccelTable)
        m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(m_nIDResource));
}

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    text.Empty();
    int start = 0;
    // Skips one newline per field. With three fields A, B and C, index 1 starts at offset 2 and
    // ends before the newline at 3, giving B. A missing or empty field gives FALSE.
    for (int i = 0; i < static_cast<int>(index); ++i) {
        int next = m_strDocStrings.Find('\n', start);
        if (next < 0)
            return FALSE;
        start = next + 1;
    }
    int end = m_strDocStrings.Find('\n', start);
    text = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return !text.IsEmpty();
}

CString CDocTemplate::FileFilter() const
{
    CString ext;
    return GetDocString(ext, filterExt) ? CString("*") + ext : CString("*");
}

BOOL CDocTemplate::MatchesFile(LPCTSTR path) const
{
    CString ext;
    if (!path || !GetDocString(ext, filterExt))
        return FALSE;
    CString name(path);
    // The extension carries its dot and case is ignored: ".txt" matches "NOTES.TXT".
    return name.GetLength() >= ext.GetLength() && name.Right(ext.GetLength()).CompareNoCase(ext) == 0;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    // The class is known only at run time, so an object of another type is deleted and null
    // returned.
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(object);
    if (!doc) {
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other)
{
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    CCreateContext context;
    context.m_pCurrentFrame = other;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, AfxGetMainWnd(), &context)) {
        // A frame whose window never existed is not deleted by its window.
        if (!::IsWindow(frame->GetSafeHwnd()))
            delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible)
{
    if (frame)
        frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::AddDocument(CDocument* doc)
{
    m_docs.push_back(doc);
    doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc)
{
    std::erase(m_docs, doc);
    if (doc->m_pDocTemplate == this)
        doc->m_pDocTemplate = nullptr;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // OnCloseDocument may delete the document, which takes it out of m_docs, so the loop walks a
    // copy.
    std::vector<CDocument*> docs = m_docs;
    for (CDocument* doc : docs)
        doc->OnCloseDocument();
}

BOOL CDocTemplate::SaveAllModified()
{
    // The first document whose save is cancelled or fails ends the round; those saved before it
    // stay saved.
    std::vector<CDocument*> docs = m_docs;
    for (CDocument* doc : docs)
        if (!doc->SaveModified())
            return FALSE;
    return TRUE;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* doc)
{
    CString name;
    if (!GetDocString(name, fileNewName))
        name = "Untitled";
    CString title;
    // The counter is raised first and never lowered: the titles run Untitled1, Untitled2, and a
    // closed document's number is not used again.
    title.Format("%s%u", name.GetString(), ++m_nUntitledCount);
    doc->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;  // a failing frame must not take the document with it
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    bool opened = false;
    if (!path) {
        SetDefaultTitle(doc);
        opened = doc->OnNewDocument() != FALSE;
    } else {
        opened = doc->OnOpenDocument(path) != FALSE;
        // The path is recorded only after a successful load, so a file that failed enters neither
        // the title nor the recent list.
        if (opened)
            doc->SetPathName(path);
    }
    if (!opened) {
        // Destroying the frame destroys the view, and with the last view the document.
        bool viewsHoldIt = !doc->Views().empty();
        // From here on doc may already be deleted, which is why the view list was looked at
        // before.
        frame->DestroyWindow();
        if (!viewsHoldIt)
            delete doc;
        return nullptr;
    }
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}
