// Loads the visual-style module twice, as the theme binding does, and prints what
// each attempt gave. It runs from <tree>/bin with the platform library in
// <tree>/lib, so a test can copy both into a tree of its own and move that tree.
#include <cstdio>

#include "platform/base/Module.h"

int main()
{
    for (int attempt = 1; attempt <= 2; ++attempt) {
        HMODULE module = LoadLibraryA("uxtheme.dll");
        const bool usable = module && GetProcAddress(module, "OpenThemeData");
        std::printf("attempt %d: %s\n", attempt, usable ? "loaded" : "refused");
        std::fflush(stdout);
        if (module)
            FreeLibrary(module);
    }
    std::printf("folder %s\n", platform::ModuleDirectory());
    return 0;
}
