// The platform in one include: strings, geometry and the base types; drawing
// (device contexts, pens, brushes, fonts, bitmaps, regions); windows, messages,
// timers and painting; the standard controls, menus, message boxes and dialogs;
// the application framework (application object, frames, documents and views,
// tool and status bars); the hosts (real windows, or a headless screen); and
// locale-aware dates, currency and number formatting.
//
// A program installs a host and runs its application object:
//
//   int main(int argc, char** argv)
//   {
//       CMyApp app;  // derived from CWinApp; InitInstance creates the main window
//       if (auto host = platform::SdlHost::Create())
//           platform::InstallHost(std::move(host));
//       return AfxWinMain(argc, argv);
//   }
#pragma once

#include "platform/base/CStringList.h"
#include "platform/base/Module.h"
#include "platform/base/Platform.h"
#include "platform/base/Process.h"
#include "platform/base/Version.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CDialog.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CListBox.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/CMonthCalCtrl.h"
#include "platform/controls/CScrollBar.h"
#include "platform/controls/CStatic.h"
#include "platform/controls/CToolTipCtrl.h"
#include "platform/controls/FindReplace.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Resources.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CArchive.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFile.h"
#include "platform/framework/CFileDialog.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CMDIFrameWnd.h"
#include "platform/framework/CPrintInfo.h"
#include "platform/framework/CRuntimeClass.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPalette.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"
#include "platform/locale/COleCurrency.h"
#include "platform/locale/COleDateTime.h"
#include "platform/locale/NumberFormat.h"
#include "platform/window/WindowLayer.h"
