// CRecentFileList: the most recently used files, newest first, kept in the
// settings as entries "File1".. of one section and shown as numbered items of the
// File menu (command ids from the list's first id up).
#pragma once

#include <vector>

#include "platform/base/CString.h"

class CCmdUI;
class SettingsStore;

class CRecentFileList {
public:
    CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size, int maxDisplayLength = 40);

    int GetSize() const { return m_size; }
    int GetCount() const { return static_cast<int>(m_files.size()); }
    // The entry at index; an empty text past the end.
    CString operator[](int index) const;
    // Puts the file first; a file already listed moves up, the oldest falls off.
    void Add(LPCTSTR path);
    void Remove(int index);

    void ReadList(const SettingsStore& settings);
    void WriteList(SettingsStore& settings) const;

    // "&1 name" for the menu: the name, or "…/name" shortened to the display length.
    CString GetMenuText(int index) const;
    // Replaces the update item (the first list id, or its placeholder) in its menu
    // with the list's entries; an empty list leaves one disabled placeholder.
    void UpdateMenu(CCmdUI* cmdUI) const;

    UINT FirstId() const { return m_start; }

private:
    UINT m_start;
    CString m_section;
    CString m_entryFormat;
    int m_size;
    int m_maxDisplayLength;
    std::vector<CString> m_files;
};
