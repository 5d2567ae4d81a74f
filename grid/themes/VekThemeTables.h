// The two styles' part tables: for each grid key, the library's class, part and state.
#pragma once

#include <cstddef>

struct VekThemeRow {
    int key;
    const char16_t* className;
    int partId;
    int stateId;
};

// The rows of style 1 ("Style2"), or of style 0 ("Style1") for any other value.
const VekThemeRow* GetThemeRows(int style, size_t& count);
