#include "window/win32/main_window.h"

#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // WIC decodes the picture and the accessibility service names the boxes:
    // both are COM.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    int status = 0;
    {
        Form1 form(instance);
        if (!form.handle())
            return 1;
        form.show(show);
        MSG msg;
        // IsDialogMessage gives each window a dialog's keys: Tab and
        // Shift+Tab between the controls, Enter for the default button. The
        // walk's own keys come first.
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (form.translateWalkKey(msg))
                continue;
            const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
            if (!IsDialogMessageW(root ? root : form.handle(), &msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        status = static_cast<int>(msg.wParam);
    }
    CoUninitialize();
    return status;
}
