/*
 * The window through which a document is seen. OnCreate joins the view to the document named in
 * the creation context, and PostNcDestroy parts them and deletes the view. Painting goes through
 * OnPrepareDC and then OnDraw, which printing uses too by default. Commands are tried on the view
 * first and then on its document.
 */
#include "platform/framework/CView.h"

#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CPrintInfo.h"
#include "platform/framework/CRuntimeClass.h"
#include "platform/framework/PrintJob.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/WindowApi.h"

CView::~CView()
{
    // Covers a view deleted without passing through PostNcDestroy, for instance one whose window
    // was never created.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const
{
    // Climbs through all the ancestors, so a view nested inside other windows still finds its
    // frame; without one the result is null.
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    return nullptr;
}

void CView::OnDraw(CDC*) {}
// The first fill takes the same path as later changes, so a view that overrides only OnUpdate is
// filled at the start too.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL activate, CView* activateView, CView*)
{
    if (activate && activateView == this && ::IsWindow(m_hWnd))
        SetFocus();
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // The creation parameter is read as a CCreateContext without a check, so whoever creates a
    // view must pass one or null.
    auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame must let go of the view here, as PostNcDestroy will delete it.
    if (CFrameWnd* frame = GetParentFrame())
        if (frame->GetActiveView() == this)
            frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    // A view must therefore be made with new, and nothing may use it after this call.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    // Comes before drawing so that a derived view can set up the DC, such as its origin or
    // mapping, for OnDraw.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    int result = CWnd::OnMouseActivate(topLevel, hitTest, message);
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->ActivateFrameFromChild();
        // Clicking in the view that is already active does not activate it a second time.
        if (frame->GetActiveView() != this)
            frame->SetActiveView(this);
    }
    return result;
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }

BOOL CView::DoPreparePrinting(CPrintInfo* info) { return platform::PreparePrintJob(this, info); }

void CView::OnFilePrint(bool direct) { platform::PrintView(this, direct); }
void CView::OnFilePrintPreview() { platform::PreviewView(this); }

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    // The three print commands end here, ahead of the view's other handlers and the document.
    if (code == CN_COMMAND) {
        switch (id) {
        case ID_FILE_PRINT: return RunCommand(info, [this] { OnFilePrint(false); });
        case ID_FILE_PRINT_DIRECT: return RunCommand(info, [this] { OnFilePrint(true); });
        case ID_FILE_PRINT_PREVIEW: return RunCommand(info, [this] { OnFilePrintPreview(); });
        default: break;
        }
    }
    if (CCmdTarget::OnCmdMsg(id, code, extra, info))
        return TRUE;
    return m_pDocument ? m_pDocument->OnCmdMsg(id, code, extra, info) : FALSE;
}
