#pragma once

// The background picture, decoded from the JPEG resources with the
// platform's own codec (WIC) at the size it covers at a resolution: its own
// 714 x 185 at 96 dots per inch, proportionally more above. From 1.5 times
// on, the picture drawn at twice the size is the source, so it stays sharp.

#include "window/win32/gdi_handles.h"

#include <windows.h>

// A 32-bit bitmap, or none if the resource or the codec failed. COM must be
// initialised on the calling thread.
GdiObject<HBITMAP> loadBackground(HINSTANCE module, UINT dpi);
