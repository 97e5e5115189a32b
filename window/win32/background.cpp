/*
 * Finds the background bitmap for a resolution and draws it. The constructor locates the pixels
 * inside the resource and, when their size differs from the size wanted, stretches them once into
 * a bitmap of its own. draw then copies from that bitmap if there is one, otherwise straight from
 * the resource.
 */
#include "window/win32/background.h"

#include "window/layout.h"
#include "window/win32/dpi.h"
#include "window/win32/resource_ids.h"

namespace {

// The colours of a bitmap of that many bits a pixel, which lie between its
// header and its pixels.
DWORD paletteSize(const BITMAPINFOHEADER &header)
{
    if (header.biBitCount > 8)
        return header.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    // A count of 0 stands for the full palette: at 8 bits a pixel that is 256 colours, 1024 bytes.
    const DWORD colours = header.biClrUsed ? header.biClrUsed : 1u << header.biBitCount;
    return colours * sizeof(RGBQUAD);
}

} // namespace

Background::Background(HINSTANCE module, UINT dpi)
{
    const int id = dpi >= 144 ? IDR_BACKGROUND_2X : IDR_BACKGROUND;
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2)); // RT_BITMAP
    // Resources stay mapped as long as the module: nothing to free.
    const auto *header = found ? static_cast<const BITMAPINFO *>(LockResource(LoadResource(module, found))) : nullptr;
    if (!header || SizeofResource(module, found) < sizeof(BITMAPINFOHEADER))
        return;
    info = header;
    pixels = reinterpret_cast<const BYTE *>(header) + header->bmiHeader.biSize + paletteSize(header->bmiHeader);
    const LONG width = header->bmiHeader.biWidth;
    // A negative height marks a bitmap stored from the top row down; its size is the absolute
    // value.
    const LONG height = header->bmiHeader.biHeight < 0 ? -header->bmiHeader.biHeight : header->bmiHeader.biHeight;
    shown = {scaled(layout::backgroundWidth, dpi), scaled(layout::backgroundHeight, dpi)};
    if (shown.cx == width && shown.cy == height)
        return;

    // Resampled once, averaging the source's pixels under each new one.
    const HDC screen = GetDC(nullptr);
    // Made from the screen's context because a new memory context holds a monochrome bitmap, and
    // one compatible with it would be monochrome too.
    resampled.reset(CreateCompatibleBitmap(screen, shown.cx, shown.cy));
    ReleaseDC(nullptr, screen);
    const MemoryDc to(CreateCompatibleDC(nullptr));
    if (!resampled || !to) {
        // An empty size makes size() report nothing to draw.
        shown = {};
        return;
    }
    const SelectedObject writing(to.get(), resampled.get());
    SetStretchBltMode(to.get(), HALFTONE);
    // Setting HALFTONE calls for the brush origin to be set again, or the brush may be misaligned.
    SetBrushOrgEx(to.get(), 0, 0, nullptr);
    StretchDIBits(to.get(), 0, 0, shown.cx, shown.cy, 0, 0, width, height, pixels, info, DIB_RGB_COLORS, SRCCOPY);
}

void Background::draw(HDC dc) const
{
    if (resampled) {
        const MemoryDc source(CreateCompatibleDC(dc));
        const SelectedObject selected(source.get(), resampled.get());
        BitBlt(dc, 0, 0, shown.cx, shown.cy, source.get(), 0, 0, SRCCOPY);
    } else if (pixels) {
        // Copies without scaling, which fits because the constructor resamples any other size.
        SetDIBitsToDevice(dc, 0, 0, shown.cx, shown.cy, 0, 0, 0, shown.cy, pixels, info, DIB_RGB_COLORS);
    }
}
