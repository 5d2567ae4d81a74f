/*
 * Keeps a bounded list of distinct paths in memory and carries it to and from the settings and a
 * menu. Add and ReadList both refuse duplicates, so one path takes one place. Changes stay in
 * memory until WriteList is called. UpdateMenu rebuilds the menu items from the list, using
 * GetMenuText for the captions and one command id per position.
 */
#include "platform/framework/CRecentFileList.h"

#include <algorithm>

#include "platform/controls/CMenu.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/SettingsStore.h"

// A size outside 0 to 16 is clamped: 20 becomes 16 and -1 becomes 0. With 0, Add ignores whatever
// it is given.
CRecentFileList::CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size, int maxDisplayLength)
    : m_start(start), m_section(section), m_entryFormat(entryFormat), m_size(std::clamp(size, 0, 16)),
      m_maxDisplayLength(maxDisplayLength)
{
}

CString CRecentFileList::operator[](int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return m_files[static_cast<size_t>(index)];
}

void CRecentFileList::Add(LPCTSTR path)
{
    if (!path || !*path || m_size == 0)
        return;
    CString file(path);
    // Only the text is compared, so two spellings of one file count as two entries.
    auto it = std::find_if(m_files.begin(), m_files.end(), [&](const CString& f) { return f.Compare(file) == 0; });
    if (it != m_files.end())
        m_files.erase(it);
    m_files.insert(m_files.begin(), file);
    if (GetCount() > m_size)
        m_files.resize(static_cast<size_t>(m_size));
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < GetCount())
        m_files.erase(m_files.begin() + index);
}

void CRecentFileList::ReadList(const SettingsStore& settings)
{
    m_files.clear();
    for (int i = 0; i < m_size; ++i) {
        CString entry;
        entry.Format(m_entryFormat, i + 1);
        CString file = settings.GetString(m_section, entry, "");
        // Empty and repeated entries are skipped, so the list closes up: a, empty, a, b is read as
        // a, b.
        if (!file.IsEmpty() && std::none_of(m_files.begin(), m_files.end(),
                                            [&](const CString& f) { return f.Compare(file) == 0; }))
            m_files.push_back(file);
    }
}

void CRecentFileList::WriteList(SettingsStore& settings) const
{
    for (int i = 0; i < m_size; ++i) {
        CString entry;
        entry.Format(m_entryFormat, i + 1);
        // Entries past the end are removed; otherwise a list that has become shorter would get its
        // old paths back at the next ReadList.
        if (i < GetCount())
            settings.WriteString(m_section, entry, m_files[static_cast<size_t>(i)]);
        else
            settings.RemoveEntry(m_section, entry);
    }
}

namespace {

// Byte offset after the first count characters of UTF-8 text (continuation bytes
// belong to the character before them), or -1 when the text is not longer.
int CutAfterCharacters(const CString& text, int count)
{
    const int length = text.GetLength();
    int characters = 0;
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes have the form 10xxxxxx. For "aéb" (4 bytes) and a count of 2, byte 2
        // is skipped and the result is 3, the offset of "b".
        if ((byte & 0xC0) == 0x80)
            continue;
        if (characters == count)
            return i;
        ++characters;
    }
    return -1;
}

} // namespace

// Names longer than the display length (in characters) end in "...".
CString CRecentFileList::GetMenuText(int index) const
{
    CString path = (*this)[index];
    int slash = path.ReverseFind('/');
    CString name = slash >= 0 ? path.Mid(slash + 1) : path;
    // With a limit of 40, a name of 40 characters stays whole and one of 41 keeps its first 37
    // plus the dots. A limit of 3 or less turns shortening off.
    if (m_maxDisplayLength > 3 && CutAfterCharacters(name, m_maxDisplayLength) >= 0)
        name = name.Left(CutAfterCharacters(name, m_maxDisplayLength - 3)) + "...";
    // Doubled so that the menu shows the character instead of underlining the next one. It comes
    // after the cut, which could otherwise split a pair.
    name.Replace("&", "&&");
    CString text;
    text.Format("&%d %s", index + 1, name.GetString());
    return text;
}

void CRecentFileList::UpdateMenu(CCmdUI* cmdUI) const
{
    HMENU menu = cmdUI && cmdUI->m_pMenu ? cmdUI->m_pMenu->m_hMenu : nullptr;
    if (!IsMenu(menu))
        return;
    UINT position = cmdUI->m_nIndex;
    // Drop the entries of the previous update, which follow the placeholder.
    for (int i = 0; i < m_size; ++i)
        DeleteMenu(menu, m_start + static_cast<UINT>(i), MF_BYCOMMAND);
    if (GetCount() == 0) {
        InsertMenu(menu, position, MF_BYPOSITION | MF_STRING | MF_GRAYED, m_start, "Recent File");
        return;
    }
    // The first entry takes the id m_start that the placeholder had, and the others follow it, so
    // the next update can delete them all by id.
    for (int i = 0; i < GetCount(); ++i)
        InsertMenu(menu, position + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, m_start + static_cast<UINT>(i),
                   GetMenuText(i));
    cmdUI->m_nIndexMax = static_cast<UINT>(GetMenuItemCount(menu));
    cmdUI->m_bEnableChanged = TRUE;
}
