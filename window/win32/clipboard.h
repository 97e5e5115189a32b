#pragma once

// Putting a table on the clipboard as Windows programs take it: Unicode
// text for editors and spreadsheets, and "HTML Format" for word processors;
// and a picture as a device-independent bitmap, which every office program
// pastes as a picture.

#include <windows.h>

#include <string>
#include <string_view>

// The "HTML Format" clipboard data: a header giving the byte offsets of the
// document and of the fragment in it, then the document, in UTF-8.
std::string htmlClipboardFormat(std::string_view fragment);

enum class ClipboardPut {
    Done,
    Busy,    // another program has it open: worth trying again in a moment
    Refused, // opened, but the system did not take both forms
};

// Replaces the clipboard's content with both forms. A refused copy leaves
// the clipboard empty rather than half of it there.
ClipboardPut putOnClipboard(HWND owner, std::u16string_view text, std::string_view htmlFragment);
// Replaces the clipboard's content with a picture: a packed
// device-independent bitmap (its header, then its rows), as CF_DIB, and
// where there is one, the same as a PNG file, as the format "PNG".
ClipboardPut putPictureOnClipboard(HWND owner, std::string_view packedDib, std::string_view png);
