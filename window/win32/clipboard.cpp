/*
 * Puts a text on the clipboard twice, as Unicode text and as HTML, so that the pasting program can
 * take either. putOnClipboard wraps the fragment with htmlClipboardFormat, copies each form into
 * global memory and offers it. Either both formats end up there or the clipboard is left without
 * them.
 */
#include "window/win32/clipboard.h"

#include <cstdio>
#include <cstring>

namespace {

// The header's numbers have a fixed width, so its length is known before
// they are.
std::string header(std::size_t startHtml, std::size_t endHtml, std::size_t startFragment, std::size_t endFragment)
{
    char text[160];
    std::snprintf(text, sizeof(text),
                  "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\nStartFragment:%010zu\r\nEndFragment:%010zu\r\n",
                  startHtml, endHtml, startFragment, endFragment);
    return text;
}

// Global memory holding the bytes, for SetClipboardData; null if none could
// be had.
HGLOBAL globalCopy(const void *bytes, std::size_t size)
{
    // The clipboard takes movable memory, whose handle is not an address; it must be locked before
    // the bytes can be copied in.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return nullptr;
    void *locked = GlobalLock(memory);
    if (!locked) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(locked, bytes, size);
    GlobalUnlock(memory);
    return memory;
}

} // namespace

// Offsets count bytes from the start of the header. The header is 105 bytes and the opening 69, so
// a 5 byte fragment runs from 174 to 179, and the 34 bytes after it end the HTML at 213.
std::string htmlClipboardFormat(std::string_view fragment)
{
    const std::string before = "<html><head><meta charset=\"utf-8\"></head><body>\r\n<!--StartFragment-->";
    const std::string after = "<!--EndFragment-->\r\n</body></html>";
    const std::size_t startHtml = header(0, 0, 0, 0).size();
    const std::size_t startFragment = startHtml + before.size();
    const std::size_t endFragment = startFragment + fragment.size();
    const std::size_t endHtml = endFragment + after.size();
    return header(startHtml, endHtml, startFragment, endFragment) + before + std::string(fragment) + after;
}

ClipboardPut putOnClipboard(HWND owner, std::u16string_view text, std::string_view htmlFragment)
{
    if (!OpenClipboard(owner))
        return ClipboardPut::Busy;
    // The copy guarantees the terminating zero by which readers of CF_UNICODETEXT find the end;
    // the size below counts it.
    const std::u16string terminated(text);
    const std::string html = htmlClipboardFormat(htmlFragment);
    // The clipboard owns what it accepted; what it refused is freed here.
    const auto put = [](UINT format, const void *bytes, std::size_t size) {
        const HGLOBAL memory = globalCopy(bytes, size);
        if (!memory)
            return false;
        if (SetClipboardData(format, memory))
            return true;
        GlobalFree(memory);
        return false;
    };
    // Emptying comes first, as it makes the owner's window the clipboard's owner and clears older
    // formats. The first failure skips the rest.
    const bool done = EmptyClipboard() &&
                      put(CF_UNICODETEXT, terminated.c_str(), (terminated.size() + 1) * sizeof(char16_t)) &&
                      put(RegisterClipboardFormatW(L"HTML Format"), html.c_str(), html.size() + 1);
    // Takes back a text that went in before the HTML was refused.
    if (!done)
        EmptyClipboard();
    CloseClipboard();
    return done ? ClipboardPut::Done : ClipboardPut::Refused;
}
