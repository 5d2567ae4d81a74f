// One entry of the part table: what the visual-style library is asked to draw.
#pragma once

#include <string>

class CVekThemePart {
public:
    CVekThemePart(const char16_t* className, int partId, int stateId)
        : className(className), partId(partId), stateId(stateId)
    {
    }

    // The entry's own copy of the name: its address keys the handle cache.
    std::u16string className;
    int partId;
    int stateId;
};
