// Form1's life and its convert action: the window class, the window
// procedure and what a press of Crun does. TH's menu's commands are in
// main_window_menu.cpp, its entries in output_menu.cpp; creating and
// placing the controls, and High Contrast, in main_window_layout.cpp.

#include "window/win32/main_window.h"

#include "words/announcement.h"
#include "words/captions.h"
#include "words/layout.h"
#include "window/win32/accessible_name.h"
#include "window/win32/apply_screen.h"
#include "window/win32/dpi.h"
#include "window/win32/resource_ids.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

Form1::Form1(HINSTANCE module, HighContrastQuery query)
    : instance(module), highContrastQuery(query), copying(copyRetryTimer, [this](ClipboardPut put) { copyFailed(put); })
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_FORM1));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_FORM1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass); // fails harmlessly when a second window registers it again

    CreateWindowExW(0, className, wide(captions::window), windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, nullptr, nullptr, instance, this);
}

Form1::~Form1()
{
    if (hwnd)
        DestroyWindow(hwnd);
}

void Form1::show(int how)
{
    ShowWindow(hwnd, how);
    UpdateWindow(hwnd);
    SetFocus(TZ);
}

LRESULT CALLBACK Form1::windowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto *form = static_cast<Form1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        form->hwnd = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto *form = reinterpret_cast<Form1 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->hwnd = nullptr;
        return DefWindowProcW(window, msg, wParam, lParam);
    }
    return form->handleMessage(msg, wParam, lParam);
}

LRESULT Form1::handleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        highContrast = highContrastQuery();
        createControls();
        applyDpi(windowDpi(hwnd));
        return 0;
    case WM_COMMAND:
        // Enter anywhere in the window arrives as Crun's click; Esc as
        // IDCANCEL, which does nothing.
        if (LOWORD(wParam) == idCrun && HIWORD(wParam) == BN_CLICKED)
            convert();
        else if (lParam == 0 && HIWORD(wParam) == 0)
            command(LOWORD(wParam)); // from TH's context menu
        return 0;
    case DM_GETDEFID: return MAKELRESULT(idCrun, DC_HASDEFID);
    case WM_ACTIVATE:
        // Back to the control that had the focus, as dialogs do.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focused = GetFocus();
            if (focused && IsChild(hwnd, focused))
                focusedBeforeDeactivation = focused;
        } else {
            SetFocus(focusedBeforeDeactivation ? focusedBeforeDeactivation : TZ);
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        // The read-only TH asks too; only message is see-through and red.
        if (reinterpret_cast<HWND>(lParam) == message) {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, highContrast ? GetSysColor(COLOR_WINDOWTEXT)
                                          : RGB(layout::messageRed, layout::messageGreen, layout::messageBlue));
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        break;
    case WM_TIMER: copying.timer(wParam); return 0;
    case WM_ERASEBKGND: return 1; // WM_PAINT covers every pixel
    case WM_PAINT: {
        PAINTSTRUCT ps;
        paint(BeginPaint(hwnd, &ps));
        EndPaint(hwnd, &ps);
        if (!painted) {
            painted = true;
            PostMessageW(hwnd, firstPainted, 0, 0);
        }
        return 0;
    }
    case firstPainted: tips->create(); return 0;
    case WM_PRINTCLIENT: paint(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE: followHighContrast(); break;
    case WM_DPICHANGED: {
        const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        applyDpi(HIWORD(wParam));
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void Form1::convert()
{
    SetWindowTextW(TH, L"");
    setMessage(u"");
    last = convertAction(windowText(TZ));
    if (last.inputCleared) {
        // Replacing the selection, unlike WM_SETTEXT, can be undone: Ctrl+Z
        // brings the text back.
        SendMessageW(TZ, EM_SETSEL, 0, -1);
        SendMessageW(TZ, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
    }
    // A conversion the open quiz asks about is neither shown in TH nor
    // said: the question says what is asked.
    outputVeiled = learning && learning->veilsConversionOf(last.converted);
    showOutput();
    showMessage(last.message, last.reason);
    setAccessibleDescription(TZ, last.reason.plainText);
    if (!outputVeiled)
        announcer->announce(last.announcement);
    // The learning window never shows another conversion than the last.
    if (learning && learning->isOpen())
        learning->converted(last.converted);
}

void Form1::showOutput()
{
    applyScreen(controls, form1Screen(last.output, last.message, outputVeiled));
    tips->explain(TH, outputVeiled || last.converted.empty() ? explainBeforeConverting() : last.steps);
}

namespace {

// A text the box was given is shown from its first character: the box
// keeps its caret in view, so the caret goes to the start of what is
// selected, which stays selected.
void showFromItsStart(HWND box)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(box, EM_SETSEL, end, start);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

} // namespace

LRESULT CALLBACK Form1::inputBoxProcedure(HWND box, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    auto *form = reinterpret_cast<Form1 *>(self);
    switch (msg) {
    case WM_CHAR:
        if (wParam != 0x1A) // Ctrl+Z, which the box answers with an undo
            break;
        [[fallthrough]];
    case WM_UNDO:
    case EM_UNDO: {
        if (form->undoing) // Ctrl+Z sends WM_UNDO on to the box
            break;
        const std::u16string before = windowText(box);
        form->undoing = true;
        const LRESULT result = DefSubclassProc(box, msg, wParam, lParam);
        form->undoing = false;
        const std::u16string after = windowText(box);
        if (after != before) {
            showFromItsStart(box);
            form->announcer->announce(undoAnnouncement(after));
        }
        return result;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(box, inputBoxProcedure, 0); break;
    }
    return DefSubclassProc(box, msg, wParam, lParam);
}
