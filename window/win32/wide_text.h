#pragma once

// The API's null-terminated wide strings from our UTF-16 texts.

#include <windows.h>

#include <string>
#include <string_view>

// The views passed here are of literals or of whole strings, which end in
// a null.
inline const wchar_t *wide(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t *>(text.data());
}

// A control's text from any view, a part of a string too.
inline void setWindowText(HWND control, std::u16string_view text)
{
    const std::u16string terminated(text);
    SetWindowTextW(control, wide(terminated));
}
