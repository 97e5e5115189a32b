// Creating Form1's controls and placing them, at the window's resolution,
// and painting the picture under them, or, in High Contrast, the system's
// colours; message's caption shown over the picture.

#include "window/win32/main_window.h"

#include "words/captions.h"
#include "words/convert/convert_action.h"
#include "words/layout.h"
#include "window/win32/accessible_name.h"
#include "window/win32/background.h"
#include "window/win32/dpi.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>

#include <cmath>
#include <utility>

namespace {

} // namespace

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
    // In the order of Form1Control. message, a see-through label, is given
    // its text by showMessage, which repaints the picture under it.
    controls = {TZ, TH, Crun, nullptr};
    // Tab takes the controls in their z-order: Form1's tab order.
    HWND above = HWND_TOP;
    for (const Form1Control c : form1TabOrder) {
        const HWND control = controls[static_cast<std::size_t>(c)];
        SetWindowPos(control, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = control;
    }
    // The box holds what a conversion accepts; WM_SETTEXT from another
    // program can still put more in, which converts to the message for a
    // text too long.
    SendMessageW(TZ, EM_SETLIMITTEXT, maxInputLength, 0);
    // The EDIT control's own context menu cannot be extended: TH's is
    // built here.
    SetWindowSubclass(TH, outputBoxProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    // An undo in TZ is said, as the box itself does not say it.
    SetWindowSubclass(TZ, inputBoxProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    setAccessibleName(TZ, captions::inputBox);
    setAccessibleName(TH, captions::outputBox);

    tips = std::make_unique<ExplanationTooltip>(hwnd, instance, std::vector<HWND>{TH, message});
    for (HWND control : {TZ, TH, Crun, message})
        tips->keepClearOf(control);
    // Before the first conversion TH's tooltip names its menu alone.
    tips->explain(TH, explainBeforeConverting());
    announcer = std::make_unique<Announcer>(hwnd, message);
}

void Form1::applyDpi(UINT newDpi)
{
    dpi = newDpi;
    sizeClientArea(hwnd, layout::clientWidth, layout::clientHeight, windowStyle, dpi);

    font = interfaceFont(dpi);
    const std::pair<HWND, layout::Rect> places[] = {
        {TZ, layout::TZ}, {TH, layout::TH}, {Crun, layout::Crun}, {message, layout::message}};
    for (const auto &[control, place] : places) {
        const RECT r = placeAt(place, dpi);
        SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }

    background = Background(instance, dpi);

    tips->setDpi(dpi);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void Form1::paint(HDC dc)
{
    const SavedDc saved(dc);
    // The boxes and the button paint themselves; message is see-through, so
    // the picture goes under it.
    for (HWND control : {TZ, TH, Crun}) {
        const RECT r = placeOf(control);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    RECT client;
    GetClientRect(hwnd, &client);
    if (highContrast) {
        // No picture: the user's colours, and the captions it would carry.
        FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
        const SelectedObject selected(dc, font.get());
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(dc, TRANSPARENT);
        const std::pair<std::u16string_view, layout::Rect> shown[] = {{captions::inputCaption, layout::inputCaption},
                                                                      {captions::outputCaption, layout::outputCaption}};
        for (const auto &[caption, place] : shown) {
            RECT r = placeAt(place, dpi);
            DrawTextW(dc, wide(caption), -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        return;
    }
    background.draw(dc);
    ExcludeClipRect(dc, 0, 0, background.size().cx, background.size().cy);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

RECT Form1::placeOf(HWND control) const
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

bool Form1::systemHighContrast()
{
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON);
}

void Form1::followHighContrast()
{
    highContrast = highContrastQuery();
    // The system's colours may have changed even where the mode did not.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Form1::showMessage(const std::u16string &text, const Explanation &reason)
{
    setMessage(text);
    tips->explain(message, reason);
    copyFailureShown = false;
}

void Form1::setMessage(const std::u16string &text)
{
    SetWindowTextW(message, wide(text));
    // A see-through label does not erase its old text: repaint the picture
    // under it, then the label.
    const RECT r = placeOf(message);
    RedrawWindow(hwnd, &r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
