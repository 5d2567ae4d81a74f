#include "platform/controls/UiFont.h"

#include <map>
#include <memory>
#include <string>

#include "platform/gdi/CFont.h"

namespace platform {

CFont* UiFont(const char* face, int pointSize)
{
    // Kept to the end of the process: the drawing layer may be torn down first.
    static auto& fonts = *new std::map<std::pair<std::string, int>, std::unique_ptr<CFont>>();
    std::string name = face && *face ? face : "MS Sans Serif";
    int size = pointSize > 0 ? pointSize : 8;
    auto& slot = fonts[{name, size}];
    if (!slot) {
        slot = std::make_unique<CFont>();
        // Character height of size points at 96 pixels per inch.
        slot->CreateFont(-(size * 96 + 36) / 72, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, name.c_str());
    }
    return slot.get();
}

} // namespace platform
