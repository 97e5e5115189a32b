#pragma once

// What screen readers learn of a control beyond its caption: a name where
// no caption control names it, a description, whether it is a live region
// whose changes they read out, and what it is (a picture, a tab, …) where
// its class would say otherwise.

#include <windows.h>

#include <string_view>

// Each returns whether the property was set; a system without the property
// service (Wine has none) leaves the control as it was, which is no reason
// to stop. COM must be initialised on the calling thread.
bool setAccessibleName(HWND control, std::u16string_view name);
// An empty description takes the description away.
bool setAccessibleDescription(HWND control, std::u16string_view description);
// A polite live region: its changes are read when the reader is idle.
bool makePoliteLiveRegion(HWND control);
// A picture (a graphic), whatever the control's class would say it is.
bool makePicture(HWND control);
// What a control stands for where its class says otherwise, one of
// oleacc.h's ROLE_SYSTEM_ roles: a push-like check box that is a tab of the
// learning window, one choice of a group or a plain button, or a window
// that holds a group of controls.
bool setAccessibleRole(HWND control, long role);
