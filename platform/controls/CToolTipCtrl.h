// CToolTipCtrl: the class-library wrapper of the tooltip control, a topmost pop-up
// that shows a text without taking activation. The window tooltip machinery owns
// one; a TTN_NEEDTEXT request names it in hwndFrom, so a window can change its
// width and delays while answering.
#pragma once

#include "platform/controls/ToolTipTypes.h"
#include "platform/window/CWnd.h"

class CToolTipCtrl : public CWnd {
public:
    using CWnd::Create;
    // owner may be null.
    virtual BOOL Create(CWnd* owner, DWORD style = 0);

    // Maximum width in pixels of the text (it wraps at words); -1 for one line.
    int SetMaxTipWidth(int width);
    int GetMaxTipWidth() const;
    // which: TTDT_INITIAL, TTDT_RESHOW, TTDT_AUTOPOP, or TTDT_AUTOMATIC (all from
    // one value); milliseconds, -1 for the default.
    void SetDelayTime(DWORD which, int time);
    void SetDelayTime(UINT delay) { SetDelayTime(TTDT_AUTOMATIC, static_cast<int>(delay)); }
    UINT GetDelayTime(DWORD which) const;
    void Pop();
    void Activate(BOOL activate);
    BOOL IsActive() const;
    BOOL IsShowing() const;
};
