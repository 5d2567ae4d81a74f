/*
 * Supplies the default English texts for the framework's commands, status indicators and idle
 * message. The CWinApp constructor calls the function before it loads any string, and each table
 * row is then passed to the resource module under its id. Command ids double as string ids, so a
 * menu or toolbar item finds its text by its own command number.
 */
#include "platform/framework/FrameworkStrings.h"

#include "platform/controls/Resources.h"
#include "platform/framework/FrameworkIds.h"

namespace platform {

// Runs again for each application object that is constructed, and registers the same ids with the
// same texts each time.
void RegisterFrameworkStrings()
{
    struct Entry {
        // For commands, the text before the line break is the longer description for the status
        // bar and the part after it is the short tooltip. Keep that order and a single break when
        // adding a row. Rows without a break, such as the indicators, have only the one text.
        UINT id;
        const char* text;
    };
    // The texts are string literals and live as long as the program, so the pointers passed on
    // stay valid after the function returns. Recent-file rows cover the first four ids, which
    // matches the default length in LoadStdProfileSettings. AFX_IDS_APP_TITLE has no row, because
    // the title belongs to the program.
    static const Entry kStrings[] = {
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {ID_INDICATOR_EXT, "EXT"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_CLOSE, "Close the active document\nClose"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_PAGE_SETUP, "Change the printing options\nPage Setup"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_DIRECT, "Print the active document using current options\nQuick Print"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_FILE_MRU_FILE1, "Open this document"},
        {ID_FILE_MRU_FILE1 + 1, "Open this document"},
        {ID_FILE_MRU_FILE1 + 2, "Open this document"},
        {ID_FILE_MRU_FILE1 + 3, "Open this document"},
        {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
        {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
        {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
        {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
        {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ID_WINDOW_TILE_VERT, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ID_EDIT_CLEAR, "Erase the selection\nErase"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_FIND, "Find the specified text\nFind"},
        {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
        {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
        {ID_EDIT_UNDO, "Undo the last action\nUndo"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {AFX_IDM_FIRST_MDICHILD, "Activate this window"},
    };
    for (const Entry& e : kStrings)
        res::RegisterDefaultString(e.id, e.text);
}

} // namespace platform
