#pragma once

// The API's null-terminated wide strings from our UTF-16 texts.

#include <string_view>

// The views passed here are of literals or of whole strings, which end in
// a null.
inline const wchar_t *wide(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t *>(text.data());
}
