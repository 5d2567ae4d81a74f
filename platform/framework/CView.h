// CView: a child window of a frame that shows a document. It draws through
// OnDraw (on the screen, on printed pages and in the print preview), takes
// commands before its document, and handles Print, direct Print and Print
// Preview with the printing steps below. A view deletes itself once its window
// is gone.
#pragma once

#include "platform/framework/CCmdTarget.h"
#include "platform/window/CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;
struct CCreateContext;
struct CPrintInfo;

class CView : public CWnd, public CCmdTarget {
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    virtual void OnDraw(CDC* dc);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);

    // Printing: the preparation shows the print dialog (DoPreparePrinting);
    // each page is drawn with OnPrint, which draws with OnDraw by default.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    BOOL DoPreparePrinting(CPrintInfo* info);
    void OnFilePrint(bool direct);
    void OnFilePrintPreview();

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnPaint() override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;

    CDocument* m_pDocument = nullptr;
};
