#pragma once

// The window's resolution, on every Windows from 7 on. The per-monitor
// functions exist from Windows 10 1607; before that the system's one
// resolution serves.

#include <windows.h>

UINT windowDpi(HWND window);

// The outer size of a window whose client area is `client`, at `dpi`.
RECT windowRectForClient(RECT client, DWORD style, DWORD exStyle, UINT dpi);

// Pixels at `dpi` for a length given at 96 dots per inch.
inline int scaled(int pixelsAt96, UINT dpi)
{
    return MulDiv(pixelsAt96, static_cast<int>(dpi), 96);
}
