// CDocTemplate: ties a document class to the frame and view classes that show it,
// with the resources of its id: the menu and accelerators its frames use and the
// document string "title\ndocName\nfileNewName\nfilterName\nfilterExt\nfileTypeId
// \nfileTypeName". CMultiDocTemplate keeps any number of open documents.
#pragma once

#include <vector>

#include "platform/base/CString.h"
#include "platform/controls/MenuTypes.h"
#include "platform/framework/CCmdTarget.h"

struct CRuntimeClass;
class CDocument;
class CFrameWnd;

class CDocTemplate : public CObject, public CCmdTarget {
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId,
                          regFileTypeName };

    CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    ~CDocTemplate() override;

    UINT GetResourceId() const { return m_nIDResource; }
    BOOL GetDocString(CString& text, DocStringIndex index) const;
    HMENU GetMenu() const { return m_hMenuShared; }
    HACCEL GetAccelerators() const { return m_hAccelTable; }

    virtual void LoadTemplate();
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    // Opens the file (a new untitled document for a null path); null on failure,
    // after the document's error box.
    virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* doc) = 0;
    virtual void AddDocument(CDocument* doc);
    virtual void RemoveDocument(CDocument* doc);
    const std::vector<CDocument*>& Documents() const { return m_docs; }
    // The filter "*.ext" of the document string, or "*" without one.
    CString FileFilter() const;
    // Whether a path names this template's file type.
    BOOL MatchesFile(LPCTSTR path) const;
    void CloseAllDocuments(BOOL endSession);
    BOOL SaveAllModified();

protected:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;
    std::vector<CDocument*> m_docs;
};

class CMultiDocTemplate : public CDocTemplate {
public:
    CMultiDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass)
        : CDocTemplate(resourceId, docClass, frameClass, viewClass)
    {
    }

    CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* doc) override;

private:
    UINT m_nUntitledCount = 0;
};
