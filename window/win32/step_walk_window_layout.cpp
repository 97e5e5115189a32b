// The walk's controls: made once, then placed from the layout in twips at
// the window's resolution, the columns as the step shown needs them, and
// the timeline's marks under its thumb.

#include "window/captions.h"
#include "window/walk_layout.h"
#include "window/win32/accessible_name.h"
#include "window/win32/dpi.h"
#include "window/win32/step_walk_window.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// A static control draws nothing of its own focus: the trees, drawn by the
// walk, are drawn again as they take or lose it.
LRESULT CALLBACK redrawnOnFocus(HWND control, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS)
        InvalidateRect(control, nullptr, TRUE);
    return DefSubclassProc(control, msg, wParam, lParam);
}

} // namespace

void StepWalkWindow::createControls()
{
    auto create = [this](const wchar_t *kind, std::u16string_view text, DWORD style, int id = 0) {
        const std::u16string terminated(text);
        return CreateWindowExW(0, kind, wide(terminated), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    // The tab order is the order made in: the tabs and the practice's
    // controls first, as they stand at the top and in the textbook's
    // column's place; then each tree, above the timeline; 换一题 after the
    // moves, in whose row it stands.
    practiceControls.make(window, instance);
    quizControls.makeTab(window, instance, practiceControls.practiceTab);
    before = create(L"STATIC", u"", SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX);
    read = create(L"STATIC", u"", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, idRead);
    after = create(L"STATIC", u"", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX);
    struct ColumnMade {
        Column *column;
        std::u16string_view name;
        int left, stackId, formReadId, treesId, actionId, outputId;
    };
    const ColumnMade columns[] = {{&program, captions::programColumn, layout::walk::programColumn, idProgramStack,
                                   idProgramFormRead, idProgramTrees, idProgramAction, idProgramOutput},
                                  {&textbook, captions::textbookColumn, layout::walk::textbookColumn, idTextbookStack,
                                   idTextbookFormRead, idTextbookTrees, idTextbookAction, idTextbookOutput}};
    for (const auto &[column, name, left, stackId, formReadId, treesId, actionId, outputId] : columns) {
        column->left = left;
        column->heading = create(L"STATIC", name, SS_LEFT | SS_NOPREFIX);
        // Drawn by the walk; its text is what a screen reader reads of it.
        column->stack = create(L"STATIC", u"", SS_OWNERDRAW, stackId);
        // A picture a screen reader reaches by Tab, named by its text.
        column->trees = create(L"STATIC", u"", WS_TABSTOP | SS_OWNERDRAW, treesId);
        SetWindowSubclass(column->trees, redrawnOnFocus, 0, 0);
        makePicture(column->trees);
        ShowWindow(column->trees, SW_HIDE);
        column->action = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, actionId);
        column->output = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, outputId);
        column->before = create(L"STATIC", u"", SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX);
        column->read = create(L"STATIC", u"", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, formReadId);
        column->after = create(L"STATIC", u"", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX);
    }
    note = create(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, idNote);
    timeline = create(TRACKBAR_CLASSW, u"", WS_TABSTOP | TBS_HORZ | TBS_BOTH | TBS_NOTICKS, idTimeline);
    setAccessibleName(timeline, captions::walk);
    mark = create(L"STATIC", captions::partingMark, SS_LEFT | SS_NOPREFIX, idPartingMark);
    readingMark = create(L"STATIC", captions::readingMark, SS_LEFT | SS_NOPREFIX, idReadingMark);
    previous = create(L"BUTTON", captions::previousStep, WS_TABSTOP | BS_PUSHBUTTON, idPrevious);
    playButton = create(L"BUTTON", captions::play, WS_TABSTOP | BS_PUSHBUTTON, idPlay);
    next = create(L"BUTTON", captions::nextStep, WS_TABSTOP | BS_PUSHBUTTON, idNext);
    practiceControls.makeNewProblem(window, instance);
    // The quiz's options and buttons, as they stand top to bottom.
    quizControls.make(window, instance);
    position = create(L"STATIC", u"", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, idPosition);
    closeButton = create(L"BUTTON", captions::closeWalk, WS_TABSTOP | BS_PUSHBUTTON, idClose);
    // Nothing here takes text: a Chinese input method left on would turn
    // the practice's and the quiz's letters into a composition instead of keys.
    ImmAssociateContextEx(window, nullptr, IACE_CHILDREN);
}

void StepWalkWindow::applyDpi(UINT newDpi)
{
    dpi = newDpi;
    sizeClientArea(window, layout::walk::width, layout::walk::height, windowStyle, dpi);
    layOut();
}

// Everything where the layout puts it, in the window's font, both scaled as
// much as the walk has grown beyond its default size at its resolution, and
// centred in what the scale leaves over.
void StepWalkWindow::layOut()
{
    RECT client;
    GetClientRect(window, &client);
    const int d = static_cast<int>(dpi);
    const int defaultWidth = layout::toPixels(layout::walk::width, d);
    const int defaultHeight = layout::toPixels(layout::walk::height, d);
    const double scale = layout::walkScale(client.right, client.bottom, defaultWidth, defaultHeight);
    layoutDpi = static_cast<UINT>(std::lround(dpi * scale));
    const int l = static_cast<int>(layoutDpi);
    origin = {std::max(0L, (client.right - layout::toPixels(layout::walk::width, l)) / 2),
              std::max(0L, (client.bottom - layout::toPixels(layout::walk::height, l)) / 2)};
    font = interfaceFont(layoutDpi);
    LOGFONTW heading{};
    GetObjectW(font.get(), sizeof(heading), &heading);
    heading.lfWeight = FW_BOLD;
    bold.reset(CreateFontIndirectW(&heading));

    const auto put = [this](HWND control, RECT r, HFONT face) {
        SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(face), TRUE);
    };
    // A text: what came before, the character read marked, what follows.
    const auto putMarked = [&](RECT text, HWND textBefore, HWND textRead, HWND textAfter) {
        const int cell = text.bottom - text.top;
        const int middle = (text.left + text.right) / 2;
        put(textBefore, {text.left, text.top, middle - cell, text.bottom}, font.get());
        put(textRead, {middle - cell, text.top, middle + cell, text.bottom}, font.get());
        put(textAfter, {middle + cell, text.top, text.right, text.bottom}, font.get());
    };
    putMarked(placed(layout::walk::text), before, read, after);
    for (Column *column : {&program, &textbook}) {
        const auto inColumn = [column](const layout::Rect &r) {
            return layout::Rect{column->left + r.left, r.top, r.width, r.height};
        };
        put(column->heading, placed(inColumn(layout::walk::heading)), bold.get());
        putMarked(placed(inColumn(layout::walk::reading::form)), column->before, column->read, column->after);
        put(column->action, placed(inColumn(layout::walk::action)), font.get());
        put(column->stack, placed(inColumn(layout::walk::stack)), font.get());
        put(column->trees, placed(inColumn(layout::walk::tree::area)), font.get());
        put(column->output, placed(inColumn(layout::walk::output)), font.get());
    }
    put(note, placed(layout::walk::note), font.get());
    put(timeline, placed(layout::walk::timeline), font.get());
    const std::pair<HWND, layout::Rect> buttons[] = {{previous, layout::walk::previous},
                                                     {playButton, layout::walk::play},
                                                     {next, layout::walk::next},
                                                     {position, layout::walk::position},
                                                     {closeButton, layout::walk::close}};
    for (const auto &[control, place] : buttons)
        put(control, placed(place), font.get());
    practiceControls.layOut([&](HWND control, const layout::Rect &r) { put(control, placed(r), font.get()); });
    quizControls.layOut([&](HWND control, const layout::Rect &r) { put(control, placed(r), font.get()); });
    SendMessageW(mark, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    SendMessageW(readingMark, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    placeMarks();
    InvalidateRect(window, nullptr, TRUE);
}

RECT StepWalkWindow::placed(const layout::Rect &r) const
{
    RECT at = placeAt(r, layoutDpi);
    OffsetRect(&at, origin.x, origin.y);
    return at;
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

// Under the trackbar's thumb as it stands at the step where the methods
// part, and at the step where reading the forms back begins.
void StepWalkWindow::placeMarks()
{
    // Practising or quizzing, the timeline and its marks give way.
    if (!walking())
        return;
    const std::optional<std::size_t> parting = model ? model->partingStep() : std::nullopt;
    const std::optional<std::size_t> readingStart = model ? model->readingStart() : std::nullopt;
    ShowWindow(mark, parting ? SW_SHOWNA : SW_HIDE);
    ShowWindow(readingMark, readingStart ? SW_SHOWNA : SW_HIDE);
    if (!model)
        return;
    RECT channel;
    SendMessageW(timeline, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    MapWindowPoints(timeline, window, reinterpret_cast<POINT *>(&channel), 2);
    const std::size_t steps = model->stepCount();
    const auto centre = [&](std::size_t step) {
        return channel.left +
               static_cast<int>((channel.right - channel.left) * (step - 1) / (steps > 1 ? steps - 1 : 1));
    };
    const int partingCentre = parting ? centre(*parting) : 0;
    const int readingCentre = readingStart ? centre(*readingStart) : 0;
    const int d = static_cast<int>(layoutDpi);
    const int partingWidth = layout::toPixels(layout::walk::partingMarkWidth, d);
    const int readingWidth = layout::toPixels(layout::walk::readingMarkWidth, d);
    const RECT row = placed(layout::walk::partingMark);
    const layout::TimelineMarks marks =
        layout::timelineMarks(parting ? &partingCentre : nullptr, partingWidth, readingStart ? &readingCentre : nullptr,
                              readingWidth, layout::toPixels(layout::walk::partingMarkArrow, d), row.left, row.right);
    SetWindowPos(mark, nullptr, marks.parting, row.top, partingWidth, row.bottom - row.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(readingMark, nullptr, marks.reading, row.top, readingWidth, row.bottom - row.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
