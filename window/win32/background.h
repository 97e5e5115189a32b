#pragma once

// The background picture at the size it covers at a resolution: its own
// 714 x 185 at 96 dots per inch, proportionally more above. The 1x picture
// is a bitmap in the module's resources, decoded when it was built: at 96
// dots per inch the window draws straight from the resource, with nothing
// decoded, copied or loaded first. From 1.5 times on, the picture drawn at
// twice the size is the source, so it stays sharp: it is kept as JPEG and
// decoded by WIC, at the size shown, once when the resolution is set. Below
// 1.5 times, other than 1, the bitmap is resampled once.

#include "window/win32/gdi_handles.h"

#include <windows.h>

class Background {
public:
    Background() = default;
    // Shows nothing if the module lacks the picture.
    Background(HINSTANCE module, UINT dpi);

    // Its size on the screen, in pixels; empty when there is nothing to draw.
    SIZE size() const { return shown; }
    // Draws it at the top left of the context.
    void draw(HDC dc) const;

private:
    const BITMAPINFO *info = nullptr; // the resource's, as the module holds it
    const void *pixels = nullptr;
    GdiObject<HBITMAP> resampled; // at any resolution but 96 dots per inch
    SIZE shown{};
};
