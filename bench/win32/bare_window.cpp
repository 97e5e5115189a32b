// The yardstick for the Windows program's start-up: a bare window with the
// same four plain controls in the same places, without picture, font,
// tooltip or engine.

#include <windows.h>

namespace {

// Closing the window reaches DefWindowProcW, which destroys it; the WM_DESTROY that follows posts
// the quit message that ends the loop in wWinMain.
LRESULT CALLBACK procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour given in place of a brush handle must have 1 added.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Bare";
    RegisterClassExW(&windowClass);
    // This is the client area wanted. The adjustment moves the edges outwards, left and top below
    // zero, so the outer size is a difference: -8 to 613 would give a width of 621.
    RECT frame{0, 0, 605, 186};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const HWND window =
        CreateWindowExW(0, L"Bare", L"Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    // The last two RECT fields hold width and height here, not edges: the first box runs from x =
    // 272 to 465.
    const struct {
        const wchar_t *kind;
        DWORD style;
        RECT at;
    } controls[] = {{L"EDIT", WS_TABSTOP | WS_BORDER, {272, 48, 193, 33}},
                    {L"EDIT", WS_TABSTOP | WS_BORDER | ES_READONLY, {272, 120, 193, 33}},
                    {L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, {496, 144, 105, 33}},
                    {L"STATIC", 0, {480, 48, 129, 33}}};
    for (const auto &c : controls)
        CreateWindowExW(0, c.kind, L"", WS_CHILD | WS_VISIBLE | c.style, c.at.left, c.at.top, c.at.right, c.at.bottom,
                        window, nullptr, instance, nullptr);
    ShowWindow(window, show);
    // Paints at once instead of waiting for the message loop.
    UpdateWindow(window);
    MSG msg;
    // Testing for more than 0 ends the loop on WM_QUIT, which gives 0, and on an error, which
    // gives -1.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Handles keys such as Tab between the controls; a message it has processed must not be
        // dispatched again.
        if (!IsDialogMessageW(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return 0;
}
