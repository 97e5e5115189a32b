// The learning window laid out from the layout's twips at its resolution,
// grown with its window; its place beside Form1; the tab order.

#include "window/win32/dpi.h"
#include "window/win32/learning_window.h"
#include "window/win32/practice_view.h"
#include "window/win32/quiz_view.h"
#include "window/win32/step_stage.h"
#include "window/win32/step_walk_view.h"

#include <algorithm>
#include <cmath>

// dpi is set first, since resizing can send WM_SIZE, which lays out with it. layOut is still
// called outright: before the first font WM_SIZE does nothing, and a size that does not change
// sends none.
void LearningWindow::applyDpi(UINT newDpi)
{
    dpi = newDpi;
    sizeClientArea(window, layout::walk::width, layout::walk::height, windowStyle, dpi);
    layOut();
}

// Everything where the layout puts it, in the window's font, both scaled as
// much as the window has grown beyond its default size at its resolution,
// and centred in what the scale leaves over.
void LearningWindow::layOut()
{
    RECT client;
    GetClientRect(window, &client);
    const int d = static_cast<int>(dpi);
    const int defaultWidth = layout::toPixels(layout::walk::width, d);
    const int defaultHeight = layout::toPixels(layout::walk::height, d);
    const double scale = layout::walkScale(client.right, client.bottom, defaultWidth, defaultHeight);
    // Growth is treated as a higher resolution, so places and fonts scale by one number: at 96 dpi
    // and a scale of 1.25, everything is laid out at 120.
    const auto layoutDpi = static_cast<UINT>(std::lround(dpi * scale));
    const int l = static_cast<int>(layoutDpi);
    // Half of what is left over goes before the layout: in a client area 1000 pixels wide, a
    // layout of 900 starts at 50. Rounding can make the layout slightly the larger, and the floor
    // of 0 then keeps its left and top edges in view.
    const POINT origin{std::max(0L, (client.right - layout::toPixels(layout::walk::width, l)) / 2),
                       std::max(0L, (client.bottom - layout::toPixels(layout::walk::height, l)) / 2)};
    // Assigning frees the previous font, which controls laid out earlier still hold, so each of
    // them has to be given the new one below.
    font = interfaceFont(layoutDpi);
    LOGFONTW heading{};
    GetObjectW(font.get(), sizeof(heading), &heading);
    heading.lfWeight = FW_BOLD;
    bold.reset(CreateFontIndirectW(&heading));
    // The lambda copies the resolution and origin because placement outlives this call. The font
    // handles in it are only borrowed from font and bold, and hold until the next layOut.
    const Placement p{[layoutDpi, origin](const layout::Rect &r) {
                          RECT at = placeAt(r, layoutDpi);
                          OffsetRect(&at, origin.x, origin.y);
                          return at;
                      },
                      font.get(), bold.get(), layoutDpi};
    placement = p;
    stage->layOut(p);
    for (const Tab &tab : views)
        p.put(tab.button, tab.at);
    p.put(closeButton, layout::walk::close);
    for (const Tab &tab : views)
        tab.view->layOut(p);
    InvalidateRect(window, nullptr, TRUE);
}

// Uses the window's present size, so it must run after applyDpi, as open sees to. The work area
// leaves out the taskbar.
void LearningWindow::place()
{
    RECT form;
    GetWindowRect(owner, &form);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    RECT learning;
    GetWindowRect(window, &learning);
    // walkPlace takes left, top, width and height, not a RECT's edges: a work area from 40 down to
    // 1080 goes in as top 40, height 1040.
    const layout::Point at = layout::walkPlace({form.left, form.top, form.right - form.left, form.bottom - form.top},
                                               learning.right - learning.left, learning.bottom - learning.top,
                                               {work.left, work.top, work.right - work.left, work.bottom - work.top},
                                               layout::toPixels(layout::walk::gap, static_cast<int>(dpi)));
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tab order is the controls' order, learningTabOrder's.
void LearningWindow::setTabOrder() const
{
    std::vector<HWND> order;
    for (const LearningPart part : learningTabOrder) {
        switch (part) {
        case LearningPart::TabButtons:
            for (const Tab &tab : views)
                order.push_back(tab.button);
            break;
        case LearningPart::CopyPicture: order.push_back(steps().copyPictureButton()); break;
        case LearningPart::PracticeChoicesAndActions:
            for (HWND control : practice().choicesAndActions())
                order.push_back(control);
            break;
        case LearningPart::ProgramTrees: order.push_back(stage->program.trees); break;
        case LearningPart::TextbookTrees: order.push_back(stage->textbook.trees); break;
        case LearningPart::WalkMoves:
            for (HWND control : steps().moves())
                order.push_back(control);
            break;
        case LearningPart::Next: order.push_back(stage->next); break;
        case LearningPart::NewProblem: order.push_back(practice().newProblem()); break;
        case LearningPart::QuizControls:
            for (HWND control : quiz().controlsInOrder())
                order.push_back(control);
            break;
        case LearningPart::Close: order.push_back(closeButton); break;
        }
    }
    // Each control goes beneath those before it: A, then B, then C sent to the bottom leaves A, B,
    // C from the top down, the order in which Tab visits them.
    for (HWND control : order)
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
