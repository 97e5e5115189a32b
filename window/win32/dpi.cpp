#include "window/win32/dpi.h"

#include "window/win32/wide_text.h"

#include <cmath>

namespace {

// Looked up by name: linking them would stop the program from starting on
// Windows 7.
template <class Function> Function user32Function(const char *name)
{
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32)
        return nullptr;
    // Through a plain function pointer, which any function pointer may be
    // cast from and to.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);

} // namespace

UINT windowDpi(HWND window)
{
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

RECT windowRectForClient(RECT client, DWORD style, DWORD exStyle, UINT dpi)
{
    static const auto adjustForDpi = user32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    if (!adjustForDpi || !adjustForDpi(&client, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&client, style, FALSE, exStyle);
    return client;
}

void sizeClientArea(HWND window, int widthTwips, int heightTwips, DWORD style, UINT dpi)
{
    const RECT client{0, 0, layout::toPixels(widthTwips, static_cast<int>(dpi)),
                      layout::toPixels(heightTwips, static_cast<int>(dpi))};
    const RECT outer = windowRectForClient(client, style, 0, dpi);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame turns out other than computed (a system that scales
    // it at another resolution), the client area is what must be right.
    RECT actual;
    GetClientRect(window, &actual);
    if (actual.right != client.right || actual.bottom != client.bottom) {
        RECT frame;
        GetWindowRect(window, &frame);
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + client.right - actual.right,
                     frame.bottom - frame.top + client.bottom - actual.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

RECT placeAt(const layout::Rect &r, UINT dpi)
{
    const int d = static_cast<int>(dpi);
    const int left = layout::toPixels(r.left, d);
    const int top = layout::toPixels(r.top, d);
    return {left, top, left + layout::toPixels(r.width, d), top + layout::toPixels(r.height, d)};
}

GdiObject<HFONT> interfaceFont(UINT dpi, double points)
{
    // A negative height asks for the character height: 14.25 points is 19
    // pixels at 96 dots per inch.
    const int height = -static_cast<int>(std::lround(points * dpi / 72.0));
    return GdiObject<HFONT>(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                        DEFAULT_PITCH | FF_DONTCARE, wide(layout::fontFaces.front())));
}
