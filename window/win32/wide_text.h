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

// A control's whole text.
inline std::u16string windowText(HWND control)
{
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
    const int copied = GetWindowTextW(control, reinterpret_cast<wchar_t *>(text.data()), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}
