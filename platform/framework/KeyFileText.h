// Text-level repair of a settings file before it is parsed: a key repeated within
// a group (a damaged or hand-edited file) keeps its first occurrence only, so a
// read sees the first value and the next save writes the key once.
#pragma once

#include <string>

namespace platform {

std::string KeepFirstKeys(const std::string& text);

} // namespace platform
