/*
 * Builds clipboard data and puts one or more formats on the clipboard in a single opening. Both
 * public functions describe their formats as ClipboardForm entries and leave the rest to putForms,
 * which opens, empties, fills and closes the clipboard in that order. Each form is copied into
 * global memory, whose ownership passes to the system only once SetClipboardData accepts it.
 */
#include "window/win32/clipboard.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// The header's numbers have a fixed width, so its length is known before
// they are.
std::string header(std::size_t startHtml, std::size_t endHtml, std::size_t startFragment, std::size_t endFragment)
{
    // With ten digits a number the text is 105 characters long. Even two numbers of 20 digits each
    // would add only 20 more, so 160 leaves room.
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
    // SetClipboardData requires memory allocated as moveable, which has to be locked to get an
    // address to write to.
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

std::string htmlClipboardFormat(std::string_view fragment)
{
    const std::string before = "<html><head><meta charset=\"utf-8\"></head><body>\r\n<!--StartFragment-->";
    const std::string after = "<!--EndFragment-->\r\n</body></html>";
    // Offsets count bytes from the start of the header. The header takes 105 and the opening
    // markup 69, so a 10-byte fragment runs from 174 to 184 and the document ends at 218. This
    // holds while each offset fits in ten digits; a longer one would lengthen the header and shift
    // everything after it.
    const std::size_t startHtml = header(0, 0, 0, 0).size();
    const std::size_t startFragment = startHtml + before.size();
    const std::size_t endFragment = startFragment + fragment.size();
    const std::size_t endHtml = endFragment + after.size();
    return header(startHtml, endHtml, startFragment, endFragment) + before + std::string(fragment) + after;
}

namespace {

// Borrows its bytes: they must stay alive until putForms returns.
struct ClipboardForm {
    UINT format;
    const void *bytes;
    std::size_t size;
};

// Replaces the clipboard's content with every form, or with none of them.
ClipboardPut putForms(HWND owner, std::initializer_list<ClipboardForm> forms)
{
    if (!OpenClipboard(owner))
        return ClipboardPut::Busy;
    // The clipboard owns what it accepted; what it refused is freed here.
    const auto put = [](const ClipboardForm &form) {
        const HGLOBAL memory = globalCopy(form.bytes, form.size);
        if (!memory)
            return false;
        // From here on the system owns the memory, and freeing it would corrupt the clipboard.
        if (SetClipboardData(form.format, memory))
            return true;
        GlobalFree(memory);
        return false;
    };
    // Emptying makes the owner window the clipboard's owner and has to come before any data is
    // set. After a first failure && skips the remaining forms.
    bool done = EmptyClipboard();
    for (const ClipboardForm &form : forms)
        done = done && put(form);
    if (!done)
        EmptyClipboard();
    CloseClipboard();
    return done ? ClipboardPut::Done : ClipboardPut::Refused;
}

} // namespace

ClipboardPut putOnClipboard(HWND owner, std::u16string_view text, std::string_view htmlFragment)
{
    // The copy guarantees the closing null that CF_UNICODETEXT needs. The size counts it and is in
    // bytes: three characters make 8.
    const std::u16string terminated(text);
    const std::string html = htmlClipboardFormat(htmlFragment);
    return putForms(owner, {{CF_UNICODETEXT, terminated.c_str(), (terminated.size() + 1) * sizeof(char16_t)},
                            {RegisterClipboardFormatW(L"HTML Format"), html.c_str(), html.size() + 1}});
}

ClipboardPut putPictureOnClipboard(HWND owner, std::string_view packedDib, std::string_view png)
{
    // An empty PNG is left out, since a form of zero bytes cannot be locked in globalCopy and
    // would make the whole copy fail.
    if (png.empty())
        return putForms(owner, {{CF_DIB, packedDib.data(), packedDib.size()}});
    return putForms(owner, {{CF_DIB, packedDib.data(), packedDib.size()},
                            {RegisterClipboardFormatW(L"PNG"), png.data(), png.size()}});
}
