// CGdiObject: the class library's owner of one drawing object handle. Destroying
// the wrapper deletes the object it holds (stock objects are never deleted).
#pragma once

#include "platform/gdi/GdiTypes.h"

class CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // Takes over an existing handle; fails when one is held already or the handle
    // names no object.
    // The wrapper of a live handle (its owner, or one the object keeps); null otherwise.
    static CGdiObject* FromHandle(HGDIOBJ handle);
    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    // Deletes the held object; FALSE when there is none.
    BOOL DeleteObject();
    BOOL CreateStockObject(int index);
    // Copies the object's description (LOGPEN, LOGBRUSH, LOGFONT, BITMAP) into buffer;
    // returns the bytes written, 0 on failure.
    int GetObject(int count, LPVOID buffer) const;
    UINT GetObjectType() const;
    BOOL UnrealizeObject() { return m_hObject != nullptr; }
};
