#include "window/win32/main_window.h"

#include "window/captions.h"
#include "window/layout.h"
#include "window/win32/accessible_name.h"
#include "window/win32/background.h"
#include "window/win32/clipboard.h"
#include "window/win32/dpi.h"
#include "window/win32/resource_ids.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cmath>

namespace {

constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW;

// For the API's null-terminated strings: the views passed here are of
// literals or of whole strings, which end in a null.
const wchar_t *wide(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t *>(text.data());
}

std::u16string windowText(HWND control)
{
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
    const int copied = GetWindowTextW(control, reinterpret_cast<wchar_t *>(text.data()), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

RECT placeAt(const layout::Rect &r, UINT dpi)
{
    const int d = static_cast<int>(dpi);
    const int left = layout::toPixels(r.left, d);
    const int top = layout::toPixels(r.top, d);
    return {left, top, left + layout::toPixels(r.width, d), top + layout::toPixels(r.height, d)};
}

GdiObject<HFONT> interfaceFont(UINT dpi)
{
    // A negative height asks for the character height: 14.25 points is 19
    // pixels at 96 dots per inch.
    const int height = -static_cast<int>(std::lround(layout::fontPoints * dpi / 72.0));
    return GdiObject<HFONT>(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                        DEFAULT_PITCH | FF_DONTCARE, wide(layout::fontFaces.front())));
}

} // namespace

Form1::Form1(HINSTANCE module) : instance(module)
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
            SetTextColor(dc, RGB(layout::messageRed, layout::messageGreen, layout::messageBlue));
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        break;
    case WM_ERASEBKGND: return 1; // WM_PAINT covers every pixel
    case WM_PAINT: paint(); return 0;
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

void Form1::createControls()
{
    // Created in tab order; sizes and the font follow in applyDpi.
    auto create = [this](const wchar_t *kind, std::u16string_view text, DWORD style, DWORD exStyle, int id) {
        return CreateWindowExW(exStyle, kind, wide(text), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, hwnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    TZ = create(L"EDIT", u"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, idTZ);
    TH = create(L"EDIT", u"", WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE, idTH);
    Crun = create(L"BUTTON", captions::convertButton, WS_TABSTOP | BS_DEFPUSHBUTTON, 0, idCrun);
    // SS_NOTIFY: without it a static gets no mouse messages, so no tooltip.
    message = create(L"STATIC", u"", SS_LEFT | SS_CENTERIMAGE | SS_NOTIFY, 0, idMessage);
    // The box holds what a conversion accepts; WM_SETTEXT from another
    // program can still put more in, which converts to the message for a
    // text too long.
    SendMessageW(TZ, EM_SETLIMITTEXT, maxInputLength, 0);
    // The EDIT control's own context menu cannot be extended: TH's is
    // built here.
    SetWindowSubclass(TH, outputBoxProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    setAccessibleName(TZ, captions::inputBox);
    setAccessibleName(TH, captions::outputBox);

    tips = std::make_unique<ExplanationTooltip>(hwnd, instance, std::vector<HWND>{TH, message});
}

void Form1::applyDpi(UINT newDpi)
{
    dpi = newDpi;
    const RECT client{0, 0, layout::toPixels(layout::clientWidth, static_cast<int>(dpi)),
                      layout::toPixels(layout::clientHeight, static_cast<int>(dpi))};
    const RECT outer = windowRectForClient(client, windowStyle, 0, dpi);
    SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame turns out other than computed (a system that scales
    // it at another resolution), the client area is what must be right.
    RECT actual;
    GetClientRect(hwnd, &actual);
    if (actual.right != client.right || actual.bottom != client.bottom) {
        RECT frame;
        GetWindowRect(hwnd, &frame);
        SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left + client.right - actual.right,
                     frame.bottom - frame.top + client.bottom - actual.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    font = interfaceFont(dpi);
    const std::pair<HWND, layout::Rect> places[] = {
        {TZ, layout::TZ}, {TH, layout::TH}, {Crun, layout::Crun}, {message, layout::message}};
    for (const auto &[control, place] : places) {
        const RECT r = placeAt(place, dpi);
        SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }

    background = loadBackground(instance, dpi);
    BITMAP picture{};
    if (background)
        GetObjectW(background.get(), sizeof(picture), &picture);
    backgroundSize = {picture.bmWidth, picture.bmHeight};

    tips->setDpi(dpi);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void Form1::paint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    // The boxes and the button paint themselves; message is see-through, so
    // the picture goes under it.
    for (HWND control : {TZ, TH, Crun}) {
        const RECT r = placeOf(control);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    RECT client;
    GetClientRect(hwnd, &client);
    if (background) {
        const MemoryDc source(CreateCompatibleDC(dc));
        const SelectedObject selected(source.get(), background.get());
        BitBlt(dc, 0, 0, backgroundSize.cx, backgroundSize.cy, source.get(), 0, 0, SRCCOPY);
        ExcludeClipRect(dc, 0, 0, backgroundSize.cx, backgroundSize.cy);
    }
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(hwnd, &ps);
}

RECT Form1::placeOf(HWND control) const
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT *>(&r), 2);
    return r;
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
    SetWindowTextW(TH, wide(last.output));
    setMessage(last.message);
    tips->explain(TH, last.steps);
    tips->explain(message, last.reason);
}

void Form1::setMessage(const std::u16string &text)
{
    SetWindowTextW(message, wide(text));
    // A see-through label does not erase its old text: repaint the picture
    // under it, then the label.
    const RECT r = placeOf(message);
    RedrawWindow(hwnd, &r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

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
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(TH, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    const bool editable = !(GetWindowLongPtrW(TH, GWL_STYLE) & ES_READONLY);
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(TH));
    const bool converted = !last.converted.empty();
    // As the box's own menu: what the box allows now.
    const struct {
        int id;
        std::u16string_view caption;
        bool enabled;
    } entries[] = {
        {idUndo, captions::undo, editable && SendMessageW(TH, EM_CANUNDO, 0, 0) != 0},
        {0, {}, false},
        {idCut, captions::cut, editable && selection},
        {idCopy, captions::copy, selection},
        {idPaste, captions::paste, editable && IsClipboardFormatAvailable(CF_UNICODETEXT)},
        {idDelete, captions::remove, editable && selection},
        {0, {}, false},
        {idSelectAll, captions::selectAll, length > 0 && !(start == 0 && end == length)},
        {0, {}, false},
        {idCopyProgramSteps, captions::copyProgramSteps, converted},
        {idCopyTextbookSteps, captions::copyTextbookSteps, converted},
    };
    const HMENU menu = CreatePopupMenu();
    for (const auto &entry : entries) {
        if (entry.id == 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const std::u16string caption(entry.caption);
        AppendMenuW(menu, MF_STRING | (entry.enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(entry.id),
                    wide(caption));
    }
    return menu;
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
    }
}

void Form1::copySteps(StepMethod method)
{
    if (last.converted.empty())
        return;
    const StepTableCopy copy = copyStepTable(last.converted, method, LineEnd::CrLf);
    putOnClipboard(hwnd, copy.plainText, copy.html);
}
