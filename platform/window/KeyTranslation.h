// The characters a key-down produces (what TranslateMessage posts): the text the
// host attached to the key when there is one, otherwise the character of the key
// on a US layout in the current shift, caps-lock and control state.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Types.h"

namespace platform::win {

std::vector<UINT> CharactersOf(UINT virtualKey, const std::string& text);

} // namespace platform::win
