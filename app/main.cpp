// The Zorvel program. On a display it runs as a desktop application; with
// --screenshot FILE it draws its main window on a headless screen, writes it to
// FILE as a PNG and exits (non-zero when an error box would have been shown; its
// text goes to stderr).
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/CZorvelApp.h"
#include "app/WindowPicture.h"
#include "platform/controls/MessageBox.h"
#include "platform/framework/AppGlobals.h"
#include "platform/host/SdlHost.h"

int main(int argc, char** argv)
{
    // The one application object. It lives in main rather than at namespace scope
    // so that it is gone before the platform's own process-wide tables are.
    CZorvelApp theApp;
    const char* screenshot = nullptr;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zorvel: --screenshot needs a file name\n");
                return 2;
            }
            screenshot = argv[++i];
        } else {
            args.push_back(argv[i]);
        }
    }
    const int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    if (screenshot) {
        if (!zorvel::RunHeadlessScreenshot(theApp, count, args.data(), screenshot)) {
            std::fprintf(stderr, "zorvel: could not write the screenshot %s\n", screenshot);
            return 1;
        }
        std::printf("%s\n", screenshot);
        // An error a box would have shown was printed; the run failed.
        return platform::UnattendedBoxCount() > 0 ? 1 : 0;
    }
    std::unique_ptr<platform::SdlHost> host = platform::SdlHost::Create();
    if (!host) {
        std::fprintf(stderr, "zorvel: no display could be opened; run with --screenshot FILE for a picture\n");
        return 3;
    }
    platform::InstallHost(std::move(host));
    return AfxWinMain(count, args.data());
}
