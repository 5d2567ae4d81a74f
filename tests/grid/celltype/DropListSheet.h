// Test helpers for drop lists: a control that logs the drop list's notifications
// (and the characters it sees) and can veto or change what they carry, and a
// fixture with a drop list cell under a 400 x 300 control on the headless host.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "grid/control/VekCtrl.h"
#include "platform/gdi/CFont.h"
#include "support/HeadlessFixture.h"

class CStringList;

class DropListCtrl : public CVekCtrl {
public:
    // Logs "start c,r n=<items>", "index c,r <i>", "select c,r '<text>'" and
    // "selected c,r '<text>'".
    int OnCellTypeNotify(long typeId, int col, long row, long msg, long param) override;
    void OnCharDown(UINT* vcKey, int processed) override;

    std::vector<std::string> log;
    int startAnswer = 1;
    int selectAnswer = 1;
    std::function<void(CStringList*)> onStart;
    std::function<void(CString*)> onSelect;
};

class DropListTest : public HeadlessTest {
protected:
    // Columns of 75 and rows of 20 pixels; (1, 2) is a drop list showing "One" with
    // the choices One, Two, Three; it is the current cell and the cells have the
    // focus.
    void SetUp() override;

    CVekDropListType& Type() { return ctrl.m_dropListType; }
    CVekLstBox& List() { return Type().m_listBox; }
    bool ListOpen();
    void SetDropList(int col, long row, const char* text, const char* label, long exStyle = 0);
    // A screen point on the drop button of a visible cell.
    CPoint ButtonPoint(int col, long row);
    // Press and release on the button, each handled before the next arrives.
    void ClickButton(int col, long row);
    // The open list's window rectangle in the cell area's client coordinates.
    CRect ListRect();
    // A screen point in the middle of the list's visible item index.
    CPoint ItemPoint(int index);
    void ClickItem(int index);
    std::string Text(int col, long row);
    CPoint GridScreenPoint(CPoint client);

    CWnd* frame = nullptr;
    CFont smallFont;  // Arial, 12 pixels high; outlives the control
    DropListCtrl ctrl;
};
