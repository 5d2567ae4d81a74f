/*
 * Builds the program's resources in code and registers them with the platform under the ids of
 * AppIds.h, so that the framework can look them up by number. Small helpers put together menu
 * items, and one function per kind of resource hands over the strings, menus, accelerators,
 * toolbar and dialog. RegisterZorvelResources runs them all and has to come before the document
 * template, the main frame and the first grid, which ask for these ids. A command is tied together
 * only by its id: its menu item, key, toolbar button and prompt are separate entries that must
 * agree.
 */
#include "app/AppResources.h"

#include <utility>
#include <vector>

#include "app/AppIds.h"
#include "app/DemoBitmaps.h"
#include "app/ToolbarArt.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/DialogTemplate.h"
#include "platform/controls/Resources.h"
#include "platform/framework/FrameworkIds.h"

namespace {

namespace res = platform::res;

// The two zeros of the helpers are positional: an item has an id and no children, a popup has
// children and id 0, and a separator leaves every field at its default.
MenuResourceItem Item(const char* text, UINT id) { return MenuResourceItem{text, id, 0, {}}; }
MenuResourceItem Separator() { return MenuResourceItem{}; }
MenuResourceItem Popup(const char* text, std::vector<MenuResourceItem> items)
{
    // The list is taken by value and moved on, so nested popups are built from the inside out
    // without copying their items again here.
    return MenuResourceItem{text, 0, 0, std::move(items)};
}
// The framework fills the recent-file list in place of this item.
MenuResourceItem RecentFiles() { return MenuResourceItem{"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED, {}}; }
MenuResourceItem HelpMenu() { return Popup("&Help", {Item("&About Zorvel...", ID_APP_ABOUT)}); }

void RegisterStrings()
{
    res::RegisterString(IDR_MAINFRAME, "Zorvel");
    // Seven fields parted by line breaks, found by position: window title, document name, name for
    // File New, filter name, filter extension, registry type id and registry type name. The
    // leading break leaves the title empty, and the three breaks in a row leave both filter fields
    // empty. Dropping one break would shift every later field.
    res::RegisterString(IDR_ZORVELTYPE, "\nZorvel\nZorvel\n\n\nZorvel.Document\nZorvel Document");
    // In the command strings the part before the line break is the status bar prompt and the part
    // after it is the tooltip.
    res::RegisterString(ID_VIEW_STYLE1, "Draw every grid in the first visual style\nStyle1");
    res::RegisterString(ID_VIEW_STYLE2, "Draw every grid in the second visual style\nStyle2");
    res::RegisterString(ID_VIEW_NOTHEMES, "Draw every grid in the classic look\nNone");
    res::RegisterString(ID_VIEW_RESET, "Restore the cells and sizes of every sheet\nReset");
}

void RegisterMenus()
{
    // The menu shown while no document window is open, so it has only commands that make sense
    // without a document.
    res::RegisterMenu(IDR_MAINFRAME,
                      {Popup("&File", {Item("&New\tCtrl+N", ID_FILE_NEW), Item("&Open...\tCtrl+O", ID_FILE_OPEN),
                                       Separator(), Item("P&rint Setup...", ID_FILE_PRINT_SETUP), Separator(),
                                       RecentFiles(), Separator(), Item("E&xit", ID_APP_EXIT)}),
                       Popup("&View", {Item("&Toolbar", ID_VIEW_TOOLBAR), Item("&Status Bar", ID_VIEW_STATUS_BAR)}),
                       HelpMenu()});
    // The menu that replaces the frame's own while a document window is active. The key names
    // after the tab are only text; the keys work through the accelerator table, so a change to one
    // needs the same change in the other.
    res::RegisterMenu(
        IDR_ZORVELTYPE,
        {Popup("&File", {Item("&New\tCtrl+N", ID_FILE_NEW), Item("&Open...\tCtrl+O", ID_FILE_OPEN),
                         Item("&Close", ID_FILE_CLOSE), Item("&Save\tCtrl+S", ID_FILE_SAVE),
                         Item("Save &As...", ID_FILE_SAVE_AS), Separator(), Item("&Print...\tCtrl+P", ID_FILE_PRINT),
                         Item("Print Pre&view", ID_FILE_PRINT_PREVIEW), Item("P&rint Setup...", ID_FILE_PRINT_SETUP),
                         Separator(), RecentFiles(), Separator(), Item("E&xit", ID_APP_EXIT)}),
         Popup("&Edit", {Item("&Undo\tCtrl+Z", ID_EDIT_UNDO), Separator(), Item("Cu&t\tCtrl+X", ID_EDIT_CUT),
                         Item("&Copy\tCtrl+C", ID_EDIT_COPY), Item("&Paste\tCtrl+V", ID_EDIT_PASTE), Separator(),
                         Item("&Find...\tCtrl+F", ID_EDIT_FIND), Item("R&eplace...\tCtrl+H", ID_EDIT_REPLACE)}),
         Popup("&View", {Item("&Toolbar", ID_VIEW_TOOLBAR), Item("&Status Bar", ID_VIEW_STATUS_BAR),
                         Popup("Use &XP Themes", {Item("Style1", ID_VIEW_STYLE1), Item("Style2", ID_VIEW_STYLE2),
                                                  Item("None", ID_VIEW_NOTHEMES)}),
                         Item("&Reset", ID_VIEW_RESET)}),
         Popup("&Window", {Item("&New Window", ID_WINDOW_NEW), Item("&Cascade", ID_WINDOW_CASCADE),
                           Item("&Tile", ID_WINDOW_TILE_HORZ), Item("&Arrange Icons", ID_WINDOW_ARRANGE)}),
         HelpMenu()});
}

void RegisterAccelerators()
{
    // With FVIRTKEY the key is a virtual key code, and for letters that is the capital's character
    // code. The letters below must stay capitals: a small 'n' is 0x6E, which is the decimal key of
    // the number pad.
    const BYTE ctrl = FVIRTKEY | FCONTROL;
    const BYTE shift = FVIRTKEY | FSHIFT;
    // The table shares the main frame's id because LoadFrame loads the accelerators by the same
    // number as the menu. Undo, cut, copy and paste appear twice, once with the Ctrl letters and
    // once with the older Backspace, Delete and Insert combinations.
    res::RegisterAccelerators(IDR_MAINFRAME, {{ctrl, 'N', ID_FILE_NEW},
                                              {ctrl, 'O', ID_FILE_OPEN},
                                              {ctrl, 'S', ID_FILE_SAVE},
                                              {ctrl, 'P', ID_FILE_PRINT},
                                              {ctrl, 'Z', ID_EDIT_UNDO},
                                              {ctrl, 'X', ID_EDIT_CUT},
                                              {ctrl, 'C', ID_EDIT_COPY},
                                              {ctrl, 'V', ID_EDIT_PASTE},
                                              {ctrl, 'F', ID_EDIT_FIND},
                                              {ctrl, 'H', ID_EDIT_REPLACE},
                                              {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
                                              {shift, VK_DELETE, ID_EDIT_CUT},
                                              {ctrl, VK_INSERT, ID_EDIT_COPY},
                                              {shift, VK_INSERT, ID_EDIT_PASTE},
                                              {FVIRTKEY, VK_F6, ID_NEXT_PANE},
                                              {shift, VK_F6, ID_PREV_PANE}});
}

void RegisterToolBar()
{
    ToolBarResource toolbar;
    toolbar.width = 16;
    toolbar.height = 15;
    // The order here is the order on the bar: eleven entries, of which three are gaps, which
    // leaves eight buttons.
    toolbar.ids = {ID_FILE_NEW,   ID_FILE_OPEN, ID_FILE_SAVE,  ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY,
                   ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT};
    // The buttons get a drawing function here instead of a strip of pictures.
    toolbar.paint = zorvel::DrawToolbarButton;
    res::RegisterToolBar(IDR_MAINFRAME, toolbar);
}

DialogTemplate AboutBox()
{
    DialogTemplate t;
    t.caption = "About Zorvel";
    t.fontName = "MS Sans Serif";
    t.pointSize = 8;
    // Dialog rectangles are in dialog units, which scale with the dialog's font, so changing the
    // font or point size above resizes the whole box.
    t.rect = CRect(0, 0, 235, 55);
    t.Item("STATIC", -1, "", CRect(11, 17, 31, 37), SS_ICON);
    // The labels share the id -1 because no code needs to find them. SS_NOPREFIX shows an
    // ampersand as it is instead of underlining the next letter.
    t.Static(-1, "Zorvel Version 1.0", CRect(40, 10, 179, 18), SS_NOPREFIX);
    t.Static(-1, "A catalogue of the grid's kinds of cells", CRect(40, 25, 179, 33));
    // IDOK needs no handler in CAboutDlg, since the dialog class closes the box on it by default.
    t.Button(IDOK, "OK", CRect(178, 7, 228, 21), true);
    return t;
}

} // namespace

void RegisterZorvelResources()
{
    RegisterStrings();
    RegisterMenus();
    RegisterAccelerators();
    RegisterToolBar();
    // The function itself is registered, not a finished template.
    platform::res::RegisterDialog(IDD_ABOUTBOX, AboutBox);
    // The grid loads both bitmaps by id in its OnSetup, so they must be registered before a view
    // is created.
    zorvel::RegisterDemoBitmaps();
}
