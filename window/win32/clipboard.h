#pragma once

// Putting a table on the clipboard as Windows programs take it: Unicode
// text for editors and spreadsheets, and "HTML Format" for word processors.

#include <windows.h>

#include <string>
#include <string_view>

// The "HTML Format" clipboard data: a header giving the byte offsets of the
// document and of the fragment in it, then the document, in UTF-8.
std::string htmlClipboardFormat(std::string_view fragment);

// Replaces the clipboard's content with both forms; false if the clipboard
// could not be had.
bool putOnClipboard(HWND owner, std::u16string_view text, std::string_view htmlFragment);
