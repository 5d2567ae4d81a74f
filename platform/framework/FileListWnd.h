// FileListWnd: the list of the file dialog — "..", the folders and the files of
// one directory that match a pattern, one per line, with a selection. It tells
// its parent about selections and double clicks through WM_COMMAND with the
// codes below.
#pragma once

#include <string>
#include <vector>

#include "platform/window/CWnd.h"

class FileListWnd : public CWnd {
public:
    static constexpr UINT kSelChange = 1;
    static constexpr UINT kOpenItem = 2;

    struct Entry {
        std::string name;
        bool directory = false;
    };

    // Reads dir; pattern is a list of "*.ext" patterns separated by ';'.
    bool Load(const std::string& dir, const std::string& pattern);
    const std::vector<Entry>& Entries() const { return m_entries; }
    int Selected() const { return m_selected; }
    void Select(int index);
    int ItemHeight() const { return 18; }
    int ItemFromPoint(CPoint point) const;

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    UINT OnGetDlgCode() override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;

    // Whether a file name matches one of the patterns ("*" and "*.ext", any case).
    static bool Matches(const std::string& name, const std::string& pattern);

private:
    void Notify(UINT code);
    void EnsureVisible(int index);
    int VisibleRows() const;

    std::vector<Entry> m_entries;
    int m_selected = -1;
    int m_top = 0;
};
