/*
 * Loads a picture from the module's resources for one resolution and draws it unscaled. The
 * constructor does the costly work and leaves one of three states: a resampled bitmap, pointers
 * into the mapped resource, or an empty size when loading failed. draw prefers the resampled
 * bitmap and otherwise sends the resource's pixels straight to the context. The pointers borrow
 * the module's memory, so the module must stay loaded as long as the object is drawn.
 */
#include "window/win32/background.h"

#include "words/layout.h"
#include "window/win32/dpi.h"
#include "window/win32/resource_ids.h"

#include <wincodec.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace {

// The colours of a bitmap of that many bits a pixel, which lie between its
// header and its pixels.
DWORD paletteSize(const BITMAPINFOHEADER &header)
{
    // Above 8 bits the pixels hold colours themselves; only BI_BITFIELDS puts three DWORD masks,
    // 12 bytes, before them.
    if (header.biBitCount > 8)
        return header.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    // A count of zero means the full palette: at 4 bits a pixel that is 1 << 4 = 16 entries of 4
    // bytes, so 64 bytes.
    const DWORD colours = header.biClrUsed ? header.biClrUsed : 1u << header.biBitCount;
    return colours * sizeof(RGBQUAD);
}

// The JPEG resource decoded at width x height into a bitmap the screen
// takes as it is; none where the module lacks it or WIC cannot decode it.
GdiObject<HBITMAP> decodeJpeg(HINSTANCE module, int id, UINT width, UINT height)
{
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10)); // RT_RCDATA
    const auto *jpeg = found ? static_cast<const BYTE *>(LockResource(LoadResource(module, found))) : nullptr;
    if (!jpeg)
        return GdiObject<HBITMAP>(nullptr);
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapScaler> scaler;
    ComPtr<IWICFormatConverter> converter;
    // Each step takes the object made by the one before it, and && stops at the first failure, so
    // no null pointer is used. The stream reads the resource in place rather than a copy.
    const bool decoded =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE *>(jpeg), SizeofResource(module, found))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateBitmapScaler(&scaler)) &&
        SUCCEEDED(scaler->Initialize(frame.Get(), width, height, WICBitmapInterpolationModeFant)) &&
        SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(scaler.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr,
                                        0.0, WICBitmapPaletteTypeCustom));
    if (!decoded)
        return GdiObject<HBITMAP>(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height); // top row first, as WIC writes it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *pixels = nullptr;
    GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // CopyPixels pulls the picture through decoder, scaler and converter into the bitmap. Four
    // bytes a pixel keep every row DWORD aligned, as a DIB requires, so the stride is width * 4
    // without padding.
    if (!bitmap || FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE *>(pixels))))
        return GdiObject<HBITMAP>(nullptr);
    return bitmap;
}

} // namespace

Background::Background(HINSTANCE module, UINT dpi)
{
    // 144 is 1.5 times 96. At exactly 144 the 714 x 185 picture becomes 1071 x 278, as MulDiv
    // rounds 277.5 up.
    if (dpi >= 144) {
        shown = {scaled(layout::backgroundWidth, dpi), scaled(layout::backgroundHeight, dpi)};
        resampled = decodeJpeg(module, IDR_BACKGROUND_2X, static_cast<UINT>(shown.cx), static_cast<UINT>(shown.cy));
        // The size is emptied too, so that size() does not report a picture that draw cannot show.
        if (!resampled)
            shown = {};
        return;
    }
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDR_BACKGROUND), MAKEINTRESOURCEW(2)); // RT_BITMAP
    // Resources stay mapped as long as the module: nothing to free.
    const auto *header = found ? static_cast<const BITMAPINFO *>(LockResource(LoadResource(module, found))) : nullptr;
    if (!header || SizeofResource(module, found) < sizeof(BITMAPINFOHEADER))
        return;
    info = header;
    // A packed bitmap is header, colours, pixels in that order. biSize is read from the data
    // because longer headers than BITMAPINFOHEADER exist.
    pixels = reinterpret_cast<const BYTE *>(header) + header->bmiHeader.biSize + paletteSize(header->bmiHeader);
    const LONG width = header->bmiHeader.biWidth;
    // A negative height marks a bitmap stored top row first; the number of rows is its absolute
    // value.
    const LONG height = header->bmiHeader.biHeight < 0 ? -header->bmiHeader.biHeight : header->bmiHeader.biHeight;
    shown = {scaled(layout::backgroundWidth, dpi), scaled(layout::backgroundHeight, dpi)};
    // With no scaling to do, resampled stays null, and that is what makes draw use the resource
    // directly.
    if (shown.cx == width && shown.cy == height)
        return;

    // Resampled once, averaging the source's pixels under each new one.
    const HDC screen = GetDC(nullptr);
    resampled.reset(CreateCompatibleBitmap(screen, shown.cx, shown.cy));
    ReleaseDC(nullptr, screen);
    const MemoryDc to(CreateCompatibleDC(nullptr));
    if (!resampled || !to) {
        shown = {};
        return;
    }
    // Declared after the memory context, so it is destroyed before it.
    const SelectedObject writing(to.get(), resampled.get());
    SetStretchBltMode(to.get(), HALFTONE);
    // HALFTONE mode calls for the brush origin to be set again after the mode is chosen, or
    // brushes may be misaligned.
    SetBrushOrgEx(to.get(), 0, 0, nullptr);
    // At 120 dots per inch, for example, 714 x 185 is stretched to 893 x 231.
    StretchDIBits(to.get(), 0, 0, shown.cx, shown.cy, 0, 0, width, height, pixels, info, DIB_RGB_COLORS, SRCCOPY);
}

void Background::draw(HDC dc) const
{
    if (resampled) {
        const MemoryDc source(CreateCompatibleDC(dc));
        const SelectedObject selected(source.get(), resampled.get());
        BitBlt(dc, 0, 0, shown.cx, shown.cy, source.get(), 0, 0, SRCCOPY);
    } else if (pixels) {
        // All rows go over in one call: the first scan line is 0 and the count is the full height.
        SetDIBitsToDevice(dc, 0, 0, shown.cx, shown.cy, 0, 0, 0, shown.cy, pixels, info, DIB_RGB_COLORS);
    }
}
