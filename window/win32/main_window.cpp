// Form1's life and its convert action: the window class, the window
// procedure, what a press of Crun does, and TH's menu's commands. Creating
// and placing the controls, and High Contrast, are in main_window_layout.cpp,
// the menu's entries in output_menu.cpp.

#include "window/win32/main_window.h"

#include "window/announcement.h"
#include "window/captions.h"
#include "window/layout.h"
#include "window/win32/accessible_name.h"
#include "window/win32/dpi.h"
#include "window/win32/output_menu.h"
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
    SetWindowTextW(TH, outputVeiled ? L"" : wide(last.output));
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

// TH's context menu and its commands.

LRESULT CALLBACK Form1::outputBoxProcedure(HWND box, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    switch (msg) {
    case WM_CONTEXTMENU: reinterpret_cast<Form1 *>(self)->showOutputMenu(lParam); return 0;
    case WM_NCDESTROY: RemoveWindowSubclass(box, outputBoxProcedure, 0); break;
    }
    return DefSubclassProc(box, msg, wParam, lParam);
}

HMENU Form1::createOutputMenu() const
{
    return makeOutputMenu(TH, !last.converted.empty());
}

void Form1::showOutputMenu(LPARAM at)
{
    POINT where{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == -1) {
        // From the keyboard (Shift+F10, the menu key): under the box's
        // top-left corner.
        RECT box;
        GetWindowRect(TH, &box);
        where = {box.left, box.bottom};
    }
    const HMENU menu = createOutputMenu();
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, where.x, where.y, 0, hwnd, nullptr);
    DestroyMenu(menu);
}

void Form1::command(int id)
{
    switch (id) {
    case idUndo: SendMessageW(TH, EM_UNDO, 0, 0); break;
    case idCut: SendMessageW(TH, WM_CUT, 0, 0); break;
    case idCopy: SendMessageW(TH, WM_COPY, 0, 0); break;
    case idPaste: SendMessageW(TH, WM_PASTE, 0, 0); break;
    case idDelete: SendMessageW(TH, WM_CLEAR, 0, 0); break;
    case idSelectAll: SendMessageW(TH, EM_SETSEL, 0, -1); break;
    case idCopyProgramSteps: copySteps(StepMethod::Program); break;
    case idCopyTextbookSteps: copySteps(StepMethod::Textbook); break;
    case idWalkSteps: openLearning(LearningTabId::Walk); break;
    case idPractise: openLearning(LearningTabId::Practice); break;
    case idQuiz: openLearning(LearningTabId::Quiz); break;
    }
}

void Form1::copySteps(StepMethod method)
{
    if (last.converted.empty())
        return;
    // A new copy replaces one still waiting for the clipboard, and whatever
    // the last one said.
    if (copyFailureShown)
        showMessage(last.message, last.reason);
    StepTableCopy table = copyStepTable(last.converted, method, LineEnd::CrLf);
    copying.start(hwnd, std::move(table.plainText), std::move(table.html));
}

// A copy given up says so in message until the next copy or conversion.
void Form1::copyFailed(ClipboardPut put)
{
    const CopyFailureNotice notice =
        copyFailureNotice(put == ClipboardPut::Busy ? CopyFailure::ClipboardBusy : CopyFailure::ClipboardRefused);
    showMessage(notice.message, notice.reason);
    copyFailureShown = true;
    announcer->announce(notice.announcement);
}

void Form1::openLearning(LearningTabId tab)
{
    if (!learning) {
        learning = std::make_unique<LearningWindow>(
            hwnd, instance, *announcer,
            [this] {
                // The foreground too, not only the activation: the keyboard's
                // input goes to the foreground window's thread and focus.
                SetForegroundWindow(hwnd);
                SetActiveWindow(hwnd);
                SetFocus(TH);
            },
            [this](std::u16string_view problem) {
                // As if typed and converted: replacing the selection, unlike
                // WM_SETTEXT, can be undone, and Ctrl+Z in TZ brings the text
                // before back. Then the caret goes to the start, so that
                // the box shows the text from its first character.
                const std::u16string text(problem);
                SendMessageW(TZ, EM_SETSEL, 0, -1);
                SendMessageW(TZ, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide(text)));
                SendMessageW(TZ, EM_SETSEL, 0, 0);
                SendMessageW(TZ, EM_SCROLLCARET, 0, 0);
                convert();
            },
            [this](bool veiled) {
                if (veiled != outputVeiled) {
                    outputVeiled = veiled;
                    showOutput();
                }
            });
        tips->keepClearOf(learning->handle());
    }
    SendMessageW(tips->handle(), TTM_POP, 0, 0); // the step tooltip gives way to the learning window
    learning->open(tab, last.converted, dpi);
}
