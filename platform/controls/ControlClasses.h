// The platform's control window classes: "EDIT", "LISTBOX", "SCROLLBAR" and the
// tooltip class. Their window procedures hold the controls' behaviour, so that
// windows of these classes work whether they were made through a class-library
// wrapper or by class name. Registering twice is harmless.
#pragma once

namespace platform {

void RegisterControlClasses();

// The tooltip control's class name.
inline constexpr const char* kToolTipClass = "ZorvelToolTip";

} // namespace platform
