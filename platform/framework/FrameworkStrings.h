// The framework's own strings: the idle prompt "Ready", the status bar indicator
// texts and the prompts of the standard commands ("prompt\ntooltip"). An
// application's own strings of the same ids take precedence.
#pragma once

namespace platform {

void RegisterFrameworkStrings();

} // namespace platform
