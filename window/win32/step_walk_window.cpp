#include "window/win32/step_walk_window.h"

#include "window/captions.h"
#include "window/walk_layout.h"
#include "window/win32/accessible_name.h"
#include "window/win32/dpi.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>

#include <string>
#include <utility>

namespace {

constexpr DWORD walkStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

void setText(HWND control, std::u16string_view text)
{
    const std::u16string terminated(text);
    SetWindowTextW(control, wide(terminated));
}

RECT inColumn(int column, const layout::Rect &r, UINT dpi)
{
    return placeAt({column + r.left, r.top, r.width, r.height}, dpi);
}

} // namespace

StepWalkWindow::StepWalkWindow(HWND ownerWindow, HINSTANCE module, const Announcer &voice, std::function<void()> closed)
    : owner(ownerWindow), instance(module), announcer(voice), onClosed(std::move(closed))
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass); // fails harmlessly the second time
    // Owned: above its owner, no taskbar entry, destroyed with it.
    CreateWindowExW(0, className, wide(captions::walk), walkStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, owner, nullptr,
                    instance, this);
}

StepWalkWindow::~StepWalkWindow()
{
    if (window)
        DestroyWindow(window);
}

LRESULT CALLBACK StepWalkWindow::procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto *walk = static_cast<StepWalkWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        walk->window = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(walk));
    }
    auto *walk = reinterpret_cast<StepWalkWindow *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!walk)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        walk->window = nullptr;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return walk->handleMessage(msg, wParam, lParam);
}

LRESULT StepWalkWindow::handleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: createControls(); return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case idPrevious: followMove(cursor.move(WalkMove::Previous)); return 0;
        case idNext: followMove(cursor.move(WalkMove::Next)); return 0;
        case idPlay:
            if (cursor.playing()) {
                cursor.pause();
                followMove(false);
            } else {
                followMove(cursor.play());
            }
            return 0;
        case idClose:
        case IDCANCEL: close(); return 0;
        }
        break;
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) == timeline) {
            const auto at = static_cast<std::size_t>(SendMessageW(timeline, TBM_GETPOS, 0, 0));
            if (at != cursor.current())
                followMove(cursor.moveTo(at));
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == playTimer) {
            followMove(cursor.beat());
            return 0;
        }
        break;
    case WM_DRAWITEM: drawStack(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)); return TRUE;
    case WM_CTLCOLORSTATIC:
        // The character read stands out in the system's highlight.
        if (reinterpret_cast<HWND>(lParam) == read) {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        break;
    case WM_DPICHANGED: {
        // Moved to a screen of another resolution: resized and laid out
        // again there.
        const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        applyDpi(HIWORD(wParam));
        placePartingMark();
        return 0;
    }
    case WM_CLOSE: close(); return 0;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

void StepWalkWindow::createControls()
{
    auto create = [this](const wchar_t *kind, std::u16string_view text, DWORD style, int id = 0) {
        const std::u16string terminated(text);
        return CreateWindowExW(0, kind, wide(terminated), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    before = create(L"STATIC", u"", SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX);
    read = create(L"STATIC", u"", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, idRead);
    after = create(L"STATIC", u"", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX);
    const std::pair<Column *, std::u16string_view> columns[] = {{&program, captions::programColumn},
                                                                {&textbook, captions::textbookColumn}};
    int stackId = idProgramStack;
    for (const auto &[column, name] : columns) {
        column->heading = create(L"STATIC", name, SS_LEFT | SS_NOPREFIX);
        // Drawn by the walk; its text is what a screen reader reads of it.
        column->stack = create(L"STATIC", u"", SS_OWNERDRAW, stackId);
        stackId += 10;
        column->action = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX);
        column->output = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX);
    }
    note = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, idNote);
    timeline = create(TRACKBAR_CLASSW, u"", WS_TABSTOP | TBS_HORZ | TBS_BOTH | TBS_NOTICKS, idTimeline);
    setAccessibleName(timeline, captions::walk);
    mark = create(L"STATIC", captions::partingMark, SS_LEFT | SS_NOPREFIX);
    previous = create(L"BUTTON", captions::previousStep, WS_TABSTOP | BS_PUSHBUTTON, idPrevious);
    playButton = create(L"BUTTON", captions::play, WS_TABSTOP | BS_PUSHBUTTON, idPlay);
    next = create(L"BUTTON", captions::nextStep, WS_TABSTOP | BS_PUSHBUTTON, idNext);
    position = create(L"STATIC", u"", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, idPosition);
    closeButton = create(L"BUTTON", captions::closeWalk, WS_TABSTOP | BS_PUSHBUTTON, idClose);
}

void StepWalkWindow::applyDpi(UINT newDpi)
{
    dpi = newDpi;
    font = interfaceFont(dpi);
    details = interfaceFont(dpi, layout::walk::detailPoints);
    LOGFONTW heading{};
    GetObjectW(font.get(), sizeof(heading), &heading);
    heading.lfWeight = FW_BOLD;
    bold.reset(CreateFontIndirectW(&heading));

    sizeClientArea(window, layout::walk::width, layout::walk::height, walkStyle, dpi);

    const auto put = [this](HWND control, RECT r, HFONT face) {
        SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(face), TRUE);
    };
    // The text: what came before, the character read marked, what follows.
    const RECT text = placeAt(layout::walk::text, dpi);
    const int cell = text.bottom - text.top;
    const int middle = (text.left + text.right) / 2;
    put(before, {text.left, text.top, middle - cell, text.bottom}, font.get());
    put(read, {middle - cell, text.top, middle + cell, text.bottom}, font.get());
    put(after, {middle + cell, text.top, text.right, text.bottom}, font.get());
    const std::pair<Column *, int> columns[] = {{&program, layout::walk::programColumn},
                                                {&textbook, layout::walk::textbookColumn}};
    for (const auto &[column, left] : columns) {
        put(column->heading, inColumn(left, layout::walk::heading, dpi), bold.get());
        put(column->stack, inColumn(left, layout::walk::stack, dpi), details.get());
        put(column->action, inColumn(left, layout::walk::action, dpi), details.get());
        put(column->output, inColumn(left, layout::walk::output, dpi), details.get());
    }
    put(note, placeAt(layout::walk::note, dpi), details.get());
    put(timeline, placeAt(layout::walk::timeline, dpi), details.get());
    const std::pair<HWND, layout::Rect> buttons[] = {{previous, layout::walk::previous},
                                                     {playButton, layout::walk::play},
                                                     {next, layout::walk::next},
                                                     {position, layout::walk::position},
                                                     {closeButton, layout::walk::close}};
    for (const auto &[control, place] : buttons)
        put(control, placeAt(place, dpi), details.get());
    SendMessageW(mark, WM_SETFONT, reinterpret_cast<WPARAM>(details.get()), TRUE);
}

void StepWalkWindow::place()
{
    RECT form;
    GetWindowRect(owner, &form);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    RECT walk;
    GetWindowRect(window, &walk);
    const layout::Point at =
        layout::walkPlace({form.left, form.top, form.right - form.left, form.bottom - form.top}, walk.right - walk.left,
                          walk.bottom - walk.top, {work.left, work.top, work.right - work.left, work.bottom - work.top},
                          layout::toPixels(layout::walk::gap, static_cast<int>(dpi)));
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void StepWalkWindow::open(std::u16string_view converted, UINT ownerDpi)
{
    if (!font || ownerDpi != dpi)
        applyDpi(ownerDpi);
    const bool wasOpen = isOpen();
    walk(converted);
    if (!wasOpen)
        place();
    ShowWindow(window, SW_SHOW);
    // Given the focus outright: shown without a window manager (or by one
    // that keeps new windows back), it would not be active.
    SetActiveWindow(window);
    SetFocus(next);
    announcer.announce(model->step(1).announcement);
}

void StepWalkWindow::walk(std::u16string_view converted)
{
    model.emplace(converted);
    cursor = WalkCursor(model->stepCount());
    followMove(false);
    SendMessageW(timeline, TBM_SETRANGEMIN, FALSE, 1);
    SendMessageW(timeline, TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(model->stepCount()));
    SendMessageW(timeline, TBM_SETPAGESIZE, 0, 1);
    show(model->step(1));
    placePartingMark();
}

// Under the trackbar's thumb as it stands at the parting step.
void StepWalkWindow::placePartingMark()
{
    const std::optional<std::size_t> parting = model ? model->partingStep() : std::nullopt;
    ShowWindow(mark, parting ? SW_SHOWNA : SW_HIDE);
    if (parting) {
        RECT channel;
        SendMessageW(timeline, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
        MapWindowPoints(timeline, window, reinterpret_cast<POINT *>(&channel), 2);
        const std::size_t steps = model->stepCount();
        const int x = channel.left +
                      static_cast<int>((channel.right - channel.left) * (*parting - 1) / (steps > 1 ? steps - 1 : 1));
        const RECT row = placeAt(layout::walk::partingMark, dpi);
        const int d = static_cast<int>(dpi);
        SetWindowPos(mark, nullptr, x - layout::toPixels(layout::walk::partingMarkArrow, d), row.top,
                     layout::toPixels(layout::walk::partingMarkWidth, d), row.bottom - row.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void StepWalkWindow::close(bool byUser)
{
    if (!isOpen())
        return;
    cursor.pause();
    followMove(false);
    ShowWindow(window, SW_HIDE);
    if (byUser)
        onClosed();
}

void StepWalkWindow::moveTo(std::size_t wanted)
{
    followMove(cursor.moveTo(wanted));
}

// After a move: the play timer and button as the cursor stands, and the
// step drawn and said where it changed.
void StepWalkWindow::followMove(bool moved)
{
    if (cursor.playing())
        SetTimer(window, playTimer, playInterval, nullptr);
    else
        KillTimer(window, playTimer);
    SetWindowTextW(playButton, wide(cursor.playing() ? captions::pause : captions::play));
    if (!moved || !model)
        return;
    const WalkStep step = model->step(cursor.current());
    show(step);
    announcer.announce(step.announcement);
}

void StepWalkWindow::show(const WalkStep &step)
{
    setText(before, step.text.before);
    setText(read, step.text.read);
    ShowWindow(read, step.text.read.empty() ? SW_HIDE : SW_SHOWNA);
    setText(after, step.text.after);
    const std::pair<Column *, const WalkMethod *> columns[] = {{&program, &step.program},
                                                               {&textbook, step.textbook ? &*step.textbook : nullptr}};
    for (const auto &[column, method] : columns) {
        const bool shown = method != nullptr;
        ShowWindow(column->stack, shown ? SW_SHOWNA : SW_HIDE);
        ShowWindow(column->output, shown ? SW_SHOWNA : SW_HIDE);
        setText(column->action,
                shown ? std::u16string_view(method->row.action) : std::u16string_view(step.textbookNote));
        if (!shown)
            continue;
        column->shown = method->stack;
        setText(column->stack, method->stack.description);
        InvalidateRect(column->stack, nullptr, TRUE);
        setText(column->output, method->output);
    }
    ShowWindow(textbook.heading, model->compared() ? SW_SHOWNA : SW_HIDE);
    setText(note, step.note);
    setText(position, step.position);
    SendMessageW(timeline, TBM_SETPOS, TRUE, static_cast<LPARAM>(step.number));
    setAccessibleName(timeline, model->timelineText(step.number));
    EnableWindow(previous, step.number > 1);
    EnableWindow(next, step.number < model->stepCount());
    // A disabled button keeps no focus: the walk keeps it.
    const HWND focused = GetFocus();
    if (focused && !IsWindowEnabled(focused) && IsChild(window, focused))
        SetFocus(timeline);
}

// A column of boxes, bottom first, the top one marked to its right.
void StepWalkWindow::drawStack(const DRAWITEMSTRUCT &item) const
{
    const WalkStack &stack = item.CtlID == idProgramStack ? program.shown : textbook.shown;
    const HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const int boxWidth = layout::toPixels(layout::walk::boxWidth, static_cast<int>(dpi));
    const int boxHeight = layout::toPixels(layout::walk::boxHeight, static_cast<int>(dpi));
    const SelectedObject selected(dc, details.get());
    SetBkMode(dc, TRANSPARENT);
    int bottom = item.rcItem.bottom;
    for (std::size_t i = 0; i < stack.boxes.size(); ++i) {
        const bool top = i + 1 == stack.boxes.size();
        RECT box{item.rcItem.left, bottom - boxHeight, item.rcItem.left + boxWidth, bottom};
        FillRect(dc, &box, GetSysColorBrush(top ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const HBRUSH edge = GetSysColorBrush(COLOR_WINDOWTEXT);
        FrameRect(dc, &box, edge);
        if (top) {
            RECT inner = box;
            InflateRect(&inner, -1, -1);
            FrameRect(dc, &inner, edge);
        }
        SetTextColor(dc, GetSysColor(top ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const std::u16string symbol = stack.boxes[i];
        DrawTextW(dc, wide(symbol), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (top) {
            RECT label{box.right + 4, box.top, item.rcItem.right, box.bottom};
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            DrawTextW(dc, wide(captions::stackTop), -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        bottom -= boxHeight;
    }
}

bool StepWalkWindow::translateKey(const MSG &msg)
{
    if (msg.message != WM_KEYDOWN || !isOpen() || (msg.hwnd != window && !IsChild(window, msg.hwnd)))
        return false;
    switch (msg.wParam) {
    case VK_LEFT: followMove(cursor.move(WalkMove::Previous)); return true;
    case VK_RIGHT: followMove(cursor.move(WalkMove::Next)); return true;
    case VK_HOME: followMove(cursor.move(WalkMove::First)); return true;
    case VK_END: followMove(cursor.move(WalkMove::Last)); return true;
    case VK_ESCAPE: close(); return true;
    }
    return false;
}
