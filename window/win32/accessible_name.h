#pragma once

// A control's name for screen readers, where no caption control names it.

#include <windows.h>

#include <string_view>

// Returns whether the name was set; a system without the property service
// (Wine has none) leaves the control unnamed, which is no reason to stop.
// COM must be initialised on the calling thread.
bool setAccessibleName(HWND control, std::u16string_view name);
