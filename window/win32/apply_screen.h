#pragma once

// A screen applied through the view's table of its controls' handles, one
// a control in the order of the control's enum (null where this window has
// no such control). The focus is handed on first, so that it never falls
// out of the window when the control that held it hides. A control drawn
// by its owner reads its mark back with controlMark.

#include "words/screen.h"
#include "window/win32/wide_text.h"

#include <windows.h>

#include <array>
#include <cstddef>

inline constexpr wchar_t markProperty[] = L"infix2postfix.mark";

inline ControlMark controlMark(HWND control)
{
    return static_cast<ControlMark>(reinterpret_cast<INT_PTR>(GetPropW(control, markProperty)));
}

inline void applyControl(HWND control, const ControlState &state)
{
    if (state.text && windowText(control) != *state.text)
        setWindowText(control, *state.text);
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR kind = style & BS_TYPEMASK;
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    if (lstrcmpiW(className, L"Button") == 0 &&
        (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX || kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON))
        SendMessageW(control, BM_SETCHECK, state.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (controlMark(control) != state.mark) {
        SetPropW(control, markProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(state.mark)));
        InvalidateRect(control, nullptr, TRUE);
    }
    EnableWindow(control, state.enabled);
    ShowWindow(control, state.shown ? SW_SHOWNA : SW_HIDE);
}

template <class Control>
void applyScreen(const std::array<HWND, Screen<Control>::size> &table, const Screen<Control> &screen)
{
    if (screen.focus) {
        if (const HWND to = table[static_cast<std::size_t>(*screen.focus)]) {
            applyControl(to, screen[*screen.focus]);
            SetFocus(to);
        }
    }
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i])
            applyControl(table[i], screen.controls[i]);
}

// The property is the window's to take off before the control goes.
inline void forgetMark(HWND control)
{
    RemovePropW(control, markProperty);
}
