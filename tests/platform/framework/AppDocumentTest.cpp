// Documents of the test application: saving an empty archive and opening it
// again, the recent-file list across a restart, the error box for files that
// cannot be read, and printing to PDF, the print preview and the page set-up.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestAppFixture.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/CMenuBarCtrl.h"
#include "platform/controls/MenuApi.h"
#include "platform/framework/CFileDialog.h"
#include "platform/framework/CRecentFileList.h"
#include "platform/framework/FileListWnd.h"
#include "platform/framework/PageSetupDialog.h"
#include "platform/framework/PrintPreviewDialog.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// Runs the test application through its menu commands and checks files, titles, menus and dialogs
// afterwards. A command that opens a dialog blocks in a modal loop, so the answers are queued with
// Script beforehand and run in order while the loops wait. One step is needed for each dialog or
// box that opens, in the order they appear. Values that exist just while a dialog is open are
// copied into locals by the step and checked after the command returns. StartApp leaves one
// document open, which the tests use straight away.
class AppDocumentTest : public AppTest {
protected:
    // Answers the next file dialog with a name typed into its name field.
    void AnswerFileDialog(const std::string& name)
    {
        // The name is captured by value because the step runs after this function has returned.
        Script([this, name] {
            CWnd* dialog = ActiveWindow();
            ASSERT_NE(dialog, nullptr);
            dialog->GetDlgItem(CFileDialog::kNameId)->SetWindowText(name.c_str());
            PressKey(VK_RETURN);
        });
    }
    // Notes the texts of the next message box and closes it.
    void AnswerMessageBox(std::string* texts)
    {
        // The caller's string is written when the box opens, so it must stay alive until the
        // command that opens the box has returned.
        Script([texts] {
            *texts = DialogTexts(ActiveWindow());
            // The click is posted, not sent, so this step finishes first and the box's own loop
            // then handles the closing.
            HWND box = ::GetActiveWindow();
            ::PostMessage(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    }
    CDocument* ActiveDocument() { return Main()->GetActiveDocument(); }
    // Counts from the end, 1 being the last item, because the recent files sit near the bottom of
    // the menu. The items are updated first, as opening the menu would do; otherwise the
    // recent-file texts could be out of date.
    std::string FileMenuText(int fromEnd)
    {
        HMENU file = ::GetSubMenu(Main()->GetMenuBar()->GetMenu(), 0);
        Main()->UpdateMenuItems(CMenu::FromHandle(file));
        char text[128];
        int n = ::GetMenuString(file, static_cast<UINT>(::GetMenuItemCount(file) - fromEnd), text, sizeof text,
                                MF_BYPOSITION);
        return std::string(text, static_cast<size_t>(n));
    }
};

TEST_F(AppDocumentTest, SaveWritesAnEmptyArchiveAndTheFileOpensAgain)
{
    StartApp();
    std::string path = dir.File("first.zrv");
    // The file exists beforehand so that the save has to ask about replacing it, and so that
    // leftover bytes would show.
    ScratchDir::WriteFile(path, "stale bytes");
    AnswerFileDialog(path);
    Script([this] { PressKey(VK_RETURN); });  // yes, replace the existing file
    // The new document has no path yet, so Save asks for a name. The two queued steps answer the
    // file dialog and then the replace question.
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ScratchDir::ReadFile(path), "") << "an empty archive replaced the file";
    EXPECT_STREQ(ActiveDocument()->GetPathName(), path.c_str());
    EXPECT_EQ(WindowText(Main()), "Zorvel - first.zrv");

    Command(ID_FILE_CLOSE);
    AnswerFileDialog(path);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_STREQ(ActiveDocument()->GetPathName(), path.c_str());
    // Opening it again brings the same window forward instead of a second copy.
    EXPECT_EQ(app->OpenDocumentFile(path.c_str()), ActiveDocument());
    EXPECT_EQ(Children().size(), 1u);
}

TEST_F(AppDocumentTest, RecentFilesSurviveARestartAndOpenFromTheMenu)
{
    StartApp();
    std::string a = dir.File("a.zrv");
    std::string b = dir.File("b&c.zrv");
    // Saving and naming are separate calls here: OnSaveDocument writes the file, and SetPathName
    // gives the document its path and puts it on the recent list. The file saved last, b&c.zrv,
    // therefore comes first.
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(a.c_str()));
    ActiveDocument()->SetPathName(a.c_str());
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(b.c_str()));
    ActiveDocument()->SetPathName(b.c_str());
    // The ampersand in the name is doubled so that the menu draws it instead of taking the next
    // letter as a shortcut.
    EXPECT_EQ(FileMenuText(4), "&1 b&&c.zrv");
    EXPECT_EQ(FileMenuText(3), "&2 a.zrv");
    StopApp();

    StartApp();
    ASSERT_EQ(app->RecentFiles()->GetCount(), 2);
    EXPECT_STREQ((*app->RecentFiles())[0], b.c_str());
    EXPECT_EQ(FileMenuText(3), "&2 a.zrv");
    // The command ids run on from the first entry, so + 1 picks a.zrv. It opens beside the
    // document the restart created, which makes two windows.
    Command(ID_FILE_MRU_FILE1 + 1);
    ASSERT_EQ(Children().size(), 2u);
    EXPECT_STREQ(ActiveDocument()->GetPathName(), a.c_str());
    EXPECT_STREQ((*app->RecentFiles())[0], a.c_str()) << "the opened file moved to the front";
}

TEST_F(AppDocumentTest, UnreadableFilesGiveTheErrorBoxAndNoWindow)
{
    StartApp();
    std::string corrupt = dir.File("corrupt.zrv");
    ScratchDir::WriteFile(corrupt, "PK\x03\x04 not an empty archive");
    struct Case {
        std::string path;
        const char* words;
    };
    // Three different failures: no such file, contents that are not a valid archive, and a folder
    // in place of a file. The words are the part of the message that tells them apart.
    const Case cases[] = {
        {dir.File("missing.zrv"), "not found"},
        {corrupt, "Unexpected file format"},
        {dir.Path(), "denied"},
    };
    for (const Case& c : cases) {
        std::string texts;
        AnswerMessageBox(&texts);
        EXPECT_EQ(app->OpenDocumentFile(c.path.c_str()), nullptr) << c.path;
        Pump();
        EXPECT_NE(texts.find(c.words), std::string::npos) << texts;
        EXPECT_EQ(Children().size(), 1u) << "no window was left behind";
        EXPECT_TRUE(Main()->IsWindowEnabled());
    }
    // A recent file that went missing leaves the list when chosen.
    std::string gone = dir.File("gone.zrv");
    ScratchDir::WriteFile(gone, "");
    // The file exists while it is added and is deleted afterwards, so the failure comes when the
    // entry is chosen.
    app->AddToRecentFileList(gone.c_str());
    ::unlink(gone.c_str());
    std::string texts;
    AnswerMessageBox(&texts);
    Command(ID_FILE_MRU_FILE1);
    EXPECT_NE(texts.find("not found"), std::string::npos);
    // Zero also shows that the failed opens above added nothing to the list. The menu then falls
    // back to its placeholder text.
    EXPECT_EQ(app->RecentFiles()->GetCount(), 0);
    EXPECT_EQ(FileMenuText(3), "Recent File");
}

TEST_F(AppDocumentTest, FileDialogListsFoldersAndMatchingFiles)
{
    StartApp();
    ScratchDir::WriteFile(dir.File("one.zrv"), "");
    ScratchDir::WriteFile(dir.File("two.ZRV"), "");
    ScratchDir::WriteFile(dir.File("other.txt"), "");
    mkdir(dir.File("sub").c_str(), 0700);
    ScratchDir::WriteFile(dir.File("sub/inner.zrv"), "");
    CFileDialog dialog(TRUE, ".zrv", nullptr, 0, "Zorvel files|*.zrv||", Main());
    dialog.SetInitialFolder(dir.Path().c_str());
    std::vector<std::string> names;
    // The names are copied now because the double click replaces the entries with those of the
    // subfolder. Entering a folder keeps the dialog open, so the next step runs inside the same
    // DoModal.
    Script([&] {
        const FileListWnd* list = dialog.List();
        ASSERT_NE(list, nullptr);
        for (const auto& e : list->Entries())
            names.push_back(e.name);
        // Double click the folder, then the file in it.
        CWnd* listWnd = const_cast<FileListWnd*>(list);
        int sub = static_cast<int>(std::find(names.begin(), names.end(), "sub") - names.begin());
        // Rows have equal height, so index times height is the top of the row and 3 more pixels
        // land inside it.
        CPoint p(5, sub * list->ItemHeight() + 3);
        CPoint screen = ScreenPoint(listWnd, p);
        DoubleClick(screen.x, screen.y);
    });
    Script([&] {
        const FileListWnd* list = dialog.List();
        // The subfolder holds the parent entry and inner.zrv, so the file is in row 1 and the
        // click goes one row height down.
        ASSERT_EQ(list->Entries().size(), 2u);
        EXPECT_EQ(list->Entries()[1].name, "inner.zrv");
        CPoint screen = ScreenPoint(const_cast<FileListWnd*>(list), CPoint(5, list->ItemHeight() + 3));
        DoubleClick(screen.x, screen.y);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Folders come before files, other.txt is filtered out, and two.ZRV shows that the pattern
    // ignores case.
    EXPECT_EQ(names, (std::vector<std::string>{"..", "sub", "one.zrv", "two.ZRV"}));
    EXPECT_STREQ(dialog.GetPathName(), dir.File("sub/inner.zrv").c_str());
    EXPECT_STREQ(dialog.GetFileExt(), "zrv");

    // Opening a name that does not exist keeps the dialog open with a message.
    CFileDialog again(TRUE, ".zrv", nullptr, 0, "*.zrv", Main());
    again.SetInitialFolder(dir.Path().c_str());
    std::string texts;
    // Three steps for one DoModal: enter the missing name, close the message, then press Esc in
    // the dialog that is still open. Without the last one nothing would end the dialog.
    Script([&] {
        ActiveWindow()->GetDlgItem(CFileDialog::kNameId)->SetWindowText("nothing.zrv");
        PressKey(VK_RETURN);
    });
    AnswerMessageBox(&texts);
    Script([&] { PressKey(VK_ESCAPE); });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_NE(texts.find("File not found"), std::string::npos) << texts;

    // The name can be typed: the field has the focus when the dialog opens.
    CFileDialog typed(TRUE, ".zrv", nullptr, 0, "*.zrv", Main());
    typed.SetInitialFolder(dir.Path().c_str());
    Script([&] {
        // The keys go to whatever has the focus. The result is two.ZRV alone, so the typing
        // replaced the initial *.zrv and the name was taken relative to the initial folder.
        Type("two.ZRV");
        PressKey(VK_RETURN);
    });
    ASSERT_EQ(typed.DoModal(), IDOK);
    EXPECT_STREQ(typed.GetPathName(), dir.File("two.ZRV").c_str());
}

TEST_F(AppDocumentTest, PrintWritesPdfPagesWithThePageSetUp)
{
    StartApp();
    std::string pdf = dir.File("out.pdf");
    // Print Setup: Letter, landscape, to our file.
    Script([&] {
        CWnd* dialog = ActiveWindow();
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(PageSetupDialog::kLetterId, BN_CLICKED), 0);
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(PageSetupDialog::kLandscapeId, BN_CLICKED), 0);
        dialog->GetDlgItem(PageSetupDialog::kOutputId)->SetWindowText(pdf.c_str());
        // Enter would press the focused A4 button; OK is clicked.
        ClickDialogButton(IDOK);
    });
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(app->m_pageSetup.paper, PageSetup::Letter);
    EXPECT_TRUE(app->m_pageSetup.landscape);

    // File > Print shows the print dialog with that file; OK prints one page.
    std::string shown;
    // The path is read while the dialog is open, to show that the print dialog took over the
    // output file chosen in the set-up.
    Script([&] {
        shown = WindowText(ActiveWindow()->GetDlgItem(PageSetupDialog::kOutputId));
        PressKey(VK_RETURN);
    });
    // Reset just before printing so that earlier drawing of the view is not counted.
    TestView::s_drawCount = 0;
    Command(ID_FILE_PRINT);
    EXPECT_EQ(shown, pdf);
    std::string bytes = ScratchDir::ReadFile(pdf);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    // Letter is 8.5 x 11 inches, or 612 x 792 points at 72 to the inch; landscape swaps the two.
    EXPECT_NE(bytes.find("792 612"), std::string::npos) << "a landscape Letter page";
    EXPECT_EQ(TestView::s_drawCount, 1) << "the view drew its one page";

    // A file that cannot be written gives an error box.
    app->m_pageSetup.outputPath = dir.File("no/such/dir/out.pdf").c_str();
    std::string texts;
    AnswerMessageBox(&texts);
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_NE(texts.find("Cannot print"), std::string::npos) << texts;
}

TEST_F(AppDocumentTest, PreviewShowsThePageAndCloses)
{
    StartApp();
    CRect page;
    COLORREF paper = 0;
    // This and paper start with the opposite of what is expected, so the checks fail if the step
    // does not run.
    bool nextEnabled = true;
    Script([&] {
        auto* preview = dynamic_cast<PrintPreviewDialog*>(ActiveWindow());
        ASSERT_NE(preview, nullptr);
        page = preview->PageRect();
        // Paints at once, so that the pixel read next comes from the finished page. The 5 pixel
        // offset keeps clear of the page's edge.
        preview->UpdateWindow();
        paper = PixelIn(preview, page.left + 5, page.top + 5);
        nextEnabled = preview->GetDlgItem(PrintPreviewDialog::kNextId)->IsWindowEnabled() != FALSE;
        PressKey(VK_ESCAPE);
    });
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_FALSE(page.IsRectEmpty());
    EXPECT_EQ(paper, RGB(255, 255, 255)) << "the page shows the view's white drawing";
    EXPECT_FALSE(nextEnabled) << "a one-page document has no next page";
    // 595 x 842 points is A4 upright; the tolerance covers rounding to whole pixels.
    EXPECT_NEAR(static_cast<double>(page.Width()) / page.Height(), 595.0 / 842.0, 0.02);
}

TEST_F(AppDocumentTest, ClosingAModifiedDocumentAsksFirst)
{
    StartApp();
    std::string path = dir.File("kept.zrv");
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(path.c_str()));
    ActiveDocument()->SetPathName(path.c_str());
    struct Case {
        int answer;
        bool closed;
    };
    // Cancel keeps the window, No closes without saving, Yes saves and closes.
    const Case cases[] = {{IDCANCEL, false}, {IDNO, true}, {IDYES, true}};
    // The order of the cases matters: Cancel leaves the document open for the No case, which
    // closes it, so the Yes case has to open the file again. That happens before the x is written,
    // while the file is still a valid archive.
    for (const Case& c : cases) {
        if (Children().empty()) {
            ASSERT_NE(app->OpenDocumentFile(path.c_str()), nullptr);
        }
        // Without the flag, closing would not ask and the queued step would be left over.
        ActiveDocument()->SetModifiedFlag(TRUE);
        // Bytes that only a save (which writes the empty archive) removes.
        ScratchDir::WriteFile(path, c.answer == IDYES ? "x" : "");
        std::string texts;
        Script([&texts, answer = c.answer] {
            texts = DialogTexts(ActiveWindow());
            ::PostMessage(::GetActiveWindow(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(answer), BN_CLICKED), 0);
        });
        Command(ID_FILE_CLOSE);
        EXPECT_NE(texts.find("Save changes to " + path + "?"), std::string::npos) << texts;
        EXPECT_EQ(Children().empty(), c.closed) << c.answer;
        EXPECT_EQ(ScratchDir::ReadFile(path), "") << c.answer;
    }
    // With no document, Ctrl+S is disabled and does nothing (no dialog opens).
    ASSERT_TRUE(Children().empty());
    KeyDown(VK_CONTROL);
    PressKey('S');
    KeyUp(VK_CONTROL);
    Pump();
    // No step was queued for this key press, so the active window is the real check: it would be a
    // dialog if the command had run.
    EXPECT_EQ(Host().PendingSteps(), 0u);
    EXPECT_EQ(ActiveWindow(), Main());
}

} // namespace
