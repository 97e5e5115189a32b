// The walk's own controls where the layout puts them, and the trackbar's
// marks under its thumb.

#include "window/win32/step_walk_view.h"

#include <commctrl.h>

#include <utility>

void StepWalkView::layOut(const Placement &p)
{
    placement = p;
    const std::pair<HWND, layout::Rect> controls[] = {{timeline, layout::walk::timeline},
                                                      {previous, layout::walk::previous},
                                                      {playButton, layout::walk::play},
                                                      {copyButton, layout::walk::copyPicture}};
    for (const auto &[control, at] : controls)
        p.put(control, at);
    SendMessageW(mark, WM_SETFONT, reinterpret_cast<WPARAM>(p.font), TRUE);
    SendMessageW(readingMark, WM_SETFONT, reinterpret_cast<WPARAM>(p.font), TRUE);
    placeMarks();
}

// Under the trackbar's thumb as it stands at the step where the methods
// part, and at the step where reading the forms back begins.
void StepWalkView::placeMarks()
{
    // Practising or quizzing, the timeline and its marks give way.
    if (!open || !placement)
        return;
    const std::optional<std::size_t> parting = model ? model->partingStep() : std::nullopt;
    const std::optional<std::size_t> readingStart = model ? model->readingStart() : std::nullopt;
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
    const int d = static_cast<int>(placement->dpi);
    const int partingWidth = layout::toPixels(layout::walk::partingMarkWidth, d);
    const int readingWidth = layout::toPixels(layout::walk::readingMarkWidth, d);
    const RECT row = placement->placed(layout::walk::partingMark);
    const layout::TimelineMarks marks =
        layout::timelineMarks(parting ? &partingCentre : nullptr, partingWidth, readingStart ? &readingCentre : nullptr,
                              readingWidth, layout::toPixels(layout::walk::partingMarkArrow, d), row.left, row.right);
    SetWindowPos(mark, nullptr, marks.parting, row.top, partingWidth, row.bottom - row.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(readingMark, nullptr, marks.reading, row.top, readingWidth, row.bottom - row.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
