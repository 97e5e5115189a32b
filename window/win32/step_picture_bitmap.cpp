/*
 * Draws a step's picture off screen with GDI and returns it in two encodings held in strings.
 * stepPictureBitmaps makes a 32-bit DIB section, paints the items into it, and then reads its
 * memory twice: encodePng hands the rows to WIC, and the closing loop repacks them as 24-bit rows
 * behind a header. Drawing must be flushed before either reading, and the bitmap must outlive
 * both, since the pixels are its memory. A failed bitmap leaves both strings empty, while a failed
 * PNG leaves the packed bitmap usable.
 */
#include "window/win32/step_picture_bitmap.h"

#include "window/win32/gdi_handles.h"
#include "window/win32/wide_text.h"
#include "words/layout.h"

#include <cstring>

#include <wincodec.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace {

COLORREF colourOf(const PictureColour &c)
{
    return RGB(c.red, c.green, c.blue);
}

GdiObject<HFONT> pictureFont(const PictureItem &item)
{
    // A negative height asks GDI for the size of the characters themselves; a positive one would
    // count the line's internal leading too and give smaller text.
    return GdiObject<HFONT>(CreateFontW(-item.fontPixels, 0, 0, 0, item.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                        GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                        DEFAULT_PITCH | FF_DONTCARE, wide(layout::fontFaces.front())));
}

// The item's outline, or none; dashed at any width: a geometric pen.
GdiObject<HPEN> outlinePen(const PictureItem &item)
{
    // A null pen is still a pen to select: with none selected, the DC's default black one would
    // outline the shape.
    if (item.stroke <= 0)
        return GdiObject<HPEN>(CreatePen(PS_NULL, 0, 0));
    const LOGBRUSH brush{BS_SOLID, colourOf(item.colour), 0};
    return GdiObject<HPEN>(ExtCreatePen(PS_GEOMETRIC | (item.dashed ? PS_DASH : PS_SOLID) | PS_ENDCAP_FLAT,
                                        static_cast<DWORD>(item.stroke), &brush, 0, nullptr));
}

void drawText(HDC dc, const PictureItem &item)
{
    const GdiObject<HFONT> font = pictureFont(item);
    // Locals end in reverse order, so the selection ends before the font does; GDI must not delete
    // an object still selected into a DC. drawShape declares its pen and brush first for the same
    // reason.
    const SelectedObject selected(dc, font.get());
    SetTextColor(dc, colourOf(item.colour));
    RECT box{item.box.left, item.box.top, item.box.left + item.box.width, item.box.top + item.box.height};
    const UINT across = item.align == PictureAlign::Centre  ? DT_CENTER
                        : item.align == PictureAlign::Right ? DT_RIGHT
                                                            : DT_LEFT;
    const std::u16string text = item.text;
    // The length of -1 relies on the string's closing null. DT_VCENTER works only together with
    // DT_SINGLELINE, so wrapped text starts at the top, and DT_NOPREFIX keeps an ampersand from
    // becoming an underline.
    DrawTextW(dc, wide(text), -1, &box,
              across | DT_NOPREFIX | (item.wrapped ? DT_WORDBREAK | DT_TOP : DT_SINGLELINE | DT_VCENTER));
}

void drawShape(HDC dc, const PictureItem &item)
{
    const GdiObject<HPEN> pen = outlinePen(item);
    const GdiObject<HBRUSH> fill(item.fill ? CreateSolidBrush(colourOf(*item.fill)) : nullptr);
    const SelectedObject selectedPen(dc, pen.get());
    // Without a fill the hollow brush leaves what was drawn earlier visible inside the outline.
    const SelectedObject selectedBrush(dc, fill ? static_cast<HGDIOBJ>(fill.get()) : GetStockObject(HOLLOW_BRUSH));
    const layout::Rect &b = item.box;
    // A line runs between opposite corners of its box, so a height of 0 makes it level and a width
    // of 0 upright; it takes no inset.
    if (item.kind == PictureItem::Kind::Line) {
        MoveToEx(dc, b.left, b.top, nullptr);
        LineTo(dc, b.left + b.width, b.top + b.height);
        return;
    }
    // The outline inside the box, as the words place it; GDI's shapes
    // leave out their right and bottom edges.
    const int half = item.stroke / 2;
    // With left 10, width 20 and stroke 2, half is 1 and the rectangle runs from 11 to 30. GDI
    // draws the right edge at 29, so a pen 2 wide, centred on 11 and 29, spans 10 to 30, the box
    // itself.
    const RECT r{b.left + half, b.top + half, b.left + b.width - half + 1, b.top + b.height - half + 1};
    switch (item.kind) {
    case PictureItem::Kind::Box:
        // RoundRect takes the width and height of the corner's ellipse, hence twice the radius.
        if (item.radius > 0)
            RoundRect(dc, r.left, r.top, r.right, r.bottom, 2 * item.radius, 2 * item.radius);
        else
            Rectangle(dc, r.left, r.top, r.right, r.bottom);
        break;
    case PictureItem::Kind::Ellipse: Ellipse(dc, r.left, r.top, r.right, r.bottom); break;
    case PictureItem::Kind::Triangle: {
        // Polygon draws through the points it is given, so the 1 that was added for the other
        // shapes is taken off again.
        const POINT corners[] = {{(r.left + r.right) / 2, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        Polygon(dc, corners, 3);
        break;
    }
    case PictureItem::Kind::Line:
    case PictureItem::Kind::Text: break;
    }
}

// The picture's rows (top first, 32 bits a pixel) as a PNG file; empty
// where WIC could not make one.
std::string encodePng(const void *bits, int width, int height)
{
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> bitmap;
    ComPtr<IStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    const UINT stride = static_cast<UINT>(width) * 4;
    // The chain stops at the first failure, so no pointer is used before it is set. COM must
    // already be initialised on this thread, or the first call fails and the PNG is empty. The BGR
    // format ignores the fourth byte, which GDI does not keep as alpha. The frame is committed
    // before the encoder, as WIC requires.
    const bool encoded =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateBitmapFromMemory(
            static_cast<UINT>(width), static_cast<UINT>(height), GUID_WICPixelFormat32bppBGR, stride,
            stride * static_cast<UINT>(height), static_cast<BYTE *>(const_cast<void *>(bits)), &bitmap)) &&
        SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
        SUCCEEDED(frame->WriteSource(bitmap.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
        SUCCEEDED(encoder->Commit());
    HGLOBAL memory = nullptr;
    STATSTG about{};
    if (!encoded || FAILED(GetHGlobalFromStream(stream.Get(), &memory)) ||
        FAILED(stream->Stat(&about, STATFLAG_NONAME)))
        return {};
    // The size comes from the stream, because the memory block behind it may be larger than what
    // was written.
    std::string png(static_cast<std::size_t>(about.cbSize.QuadPart), '\0');
    const void *locked = GlobalLock(memory);
    if (!locked)
        return {};
    std::memcpy(png.data(), locked, png.size());
    // Unlocked but not freed: the stream was created to free this memory on its last release,
    // which is why the bytes are copied out.
    GlobalUnlock(memory);
    return png;
}

} // namespace

StepPictureBitmaps stepPictureBitmaps(const StepPicture &picture)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = picture.width;
    header.biHeight = -picture.height; // drawn top first
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    void *bits = nullptr;
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc)
        return {};
    const GdiObject<HBITMAP> bitmap(
        CreateDIBSection(dc.get(), reinterpret_cast<const BITMAPINFO *>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits)
        return {};
    {
        const SelectedObject selected(dc.get(), bitmap.get());
        const RECT all{0, 0, picture.width, picture.height};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // Text is drawn without a background block, so a shape under it stays visible around the
        // letters.
        SetBkMode(dc.get(), TRANSPARENT);
        for (const PictureItem &item : picture.items)
            if (item.kind == PictureItem::Kind::Text)
                drawText(dc.get(), item);
            else
                drawShape(dc.get(), item);
        // GDI may hold calls back in a batch; the pixels are read directly from here on, so the
        // batch has to be carried out first.
        GdiFlush();
    }

    // 24 bits a pixel, bottom row first, each row a whole number of
    // 32-bit words: what every program reads as CF_DIB.
    BITMAPINFOHEADER packed = header;
    packed.biHeight = picture.height;
    packed.biBitCount = 24;
    // Rounds a row up to a multiple of 4 bytes: a width of 5 needs 15 bytes, and (15 + 3) / 4 * 4
    // gives 16.
    const std::size_t row = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
    packed.biSizeImage = static_cast<DWORD>(row * static_cast<std::size_t>(picture.height));
    StepPictureBitmaps made;
    made.png = encodePng(bits, picture.width, picture.height);
    std::string &dib = made.dib;
    // Filling with zeros also settles the padding at the row ends, which the copying below does
    // not touch.
    dib.assign(sizeof(packed) + packed.biSizeImage, '\0');
    std::memcpy(dib.data(), &packed, sizeof(packed));
    const auto *from = static_cast<const unsigned char *>(bits);
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char *source = from + static_cast<std::size_t>(y) * picture.width * 4;
        // Turns the rows over: in a picture 3 high, source row 0 goes to row 2 and source row 2 to
        // row 0.
        char *target = dib.data() + sizeof(packed) + static_cast<std::size_t>(picture.height - 1 - y) * row;
        // Both formats store blue, green, red in that order, so the first three bytes are copied
        // as they are and the fourth is dropped.
        for (int x = 0; x < picture.width; ++x)
            std::memcpy(target + 3 * x, source + 4 * x, 3);
    }
    return made;
}
