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
// What a push-like check box stands for, not a check box: a tab of the
// learning window, one choice of a group, or a plain button.
bool makeTab(HWND control);
bool makeRadioButton(HWND control);
bool makePushButton(HWND control);
// A window that holds a group of controls, named by the name given.
bool makeGroup(HWND control);
