// CRuntimeClass: how a document template makes the documents, frames and views it
// was given — a name and a factory for each class.
#pragma once

#include "platform/base/Types.h"

struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

template <class T>
const CRuntimeClass* RuntimeClassOf(const char* name)
{
    static const CRuntimeClass info{name, []() -> CObject* { return new T; }};
    return &info;
}

#define RUNTIME_CLASS(T) (RuntimeClassOf<T>(#T))

class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;

// What a new frame needs to make its view.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
