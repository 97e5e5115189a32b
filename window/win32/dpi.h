#pragma once

// The window's resolution, on every Windows from 7 on. The per-monitor
// functions exist from Windows 10 1607; before that the system's one
// resolution serves.

#include "words/layout.h"
#include "window/win32/gdi_handles.h"

#include <windows.h>

UINT windowDpi(HWND window);

// The outer size of a window whose client area is `client`, at `dpi`.
RECT windowRectForClient(RECT client, DWORD style, DWORD exStyle, UINT dpi);

// Pixels at `dpi` for a length given at 96 dots per inch.
inline int scaled(int pixelsAt96, UINT dpi)
{
    return MulDiv(pixelsAt96, static_cast<int>(dpi), 96);
}

// Sizes a window so that its client area is the layout's width and height
// (in twips) at `dpi`, whatever its frame turns out to be.
void sizeClientArea(HWND window, int widthTwips, int heightTwips, DWORD style, UINT dpi);

// A place of the layout, in pixels at `dpi`.
RECT placeAt(const layout::Rect &r, UINT dpi);

// The interface's Song face at `dpi`, at the window's size unless told.
GdiObject<HFONT> interfaceFont(UINT dpi, double points = layout::fontPoints);
