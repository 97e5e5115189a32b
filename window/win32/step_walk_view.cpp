#include "window/win32/step_walk_view.h"

#include "words/captions.h"
#include "window/win32/accessible_name.h"
#include "window/win32/step_stage.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>

#include <string>

StepWalkView::StepWalkView(HWND walkWindow, HINSTANCE instance, StepStage &shared, const Announcer &voice,
                           LearningFrame &owner)
    : window(walkWindow), stage(shared), announcer(voice), frame(owner)
{
    const auto create = [&](const wchar_t *kind, std::u16string_view text, DWORD style, int id) {
        const std::u16string terminated(text);
        return CreateWindowExW(0, kind, wide(terminated), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    timeline = create(TRACKBAR_CLASSW, u"", WS_TABSTOP | TBS_HORZ | TBS_BOTH | TBS_NOTICKS, idTimeline);
    setAccessibleName(timeline, captions::walk);
    mark = create(L"STATIC", captions::partingMark, SS_LEFT | SS_NOPREFIX, idPartingMark);
    readingMark = create(L"STATIC", captions::readingMark, SS_LEFT | SS_NOPREFIX, idReadingMark);
    previous = create(L"BUTTON", captions::previousStep, WS_TABSTOP | BS_PUSHBUTTON, idPrevious);
    playButton = create(L"BUTTON", captions::play, WS_TABSTOP | BS_PUSHBUTTON, idPlay);
}

void StepWalkView::enter(std::u16string_view text)
{
    open = true;
    cursor.pause();
    followMove(false);
    stage.setShown(true);
    for (HWND control : moves())
        ShowWindow(control, SW_SHOWNA);
    setWindowText(stage.program.heading, captions::programColumn);
    begin(text);
    frame.showBeside();
    frame.activate();
    SetFocus(stage.next);
    announcer.announce(model->step(1).announcement);
}

void StepWalkView::leave()
{
    open = false;
    cursor.pause();
    followMove(false);
    for (HWND control : {timeline, previous, playButton, mark, readingMark})
        ShowWindow(control, SW_HIDE);
}

void StepWalkView::converted(std::u16string_view text)
{
    begin(text);
}

void StepWalkView::begin(std::u16string_view text)
{
    model.emplace(text);
    cursor = WalkCursor(model->stepCount());
    followMove(false);
    SendMessageW(timeline, TBM_SETRANGEMIN, FALSE, 1);
    SendMessageW(timeline, TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(model->stepCount()));
    SendMessageW(timeline, TBM_SETPAGESIZE, 0, 1);
    show(model->step(1));
    placeMarks();
}

bool StepWalkView::command(int id)
{
    switch (id) {
    case idPrevious: followMove(cursor.move(WalkMove::Previous)); return true;
    case idPlay:
        if (cursor.playing()) {
            cursor.pause();
            followMove(false);
        } else {
            followMove(cursor.play());
        }
        return true;
    default: return false;
    }
}

bool StepWalkView::scrolled(HWND control)
{
    if (control != timeline)
        return false;
    const auto at = static_cast<std::size_t>(SendMessageW(timeline, TBM_GETPOS, 0, 0));
    if (at != cursor.current())
        followMove(cursor.moveTo(at));
    return true;
}

bool StepWalkView::timer(UINT_PTR id)
{
    if (id != playTimer)
        return false;
    followMove(cursor.beat());
    return true;
}

// After a move: the play timer and button as the cursor stands, and the
// step drawn and said where it changed.
void StepWalkView::followMove(bool moved)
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

void StepWalkView::show(const WalkStep &step)
{
    // A tree about to be hidden hands the focus to the timeline first.
    const HWND focused = GetFocus();
    if ((focused == stage.program.trees && !step.program.trees) ||
        (focused == stage.textbook.trees && !(step.textbook && step.textbook->trees)))
        SetFocus(timeline);
    stage.showText(step.text.before, step.text.read, step.text.after);
    stage.showColumn(stage.program, &step.program, {}, step.reading);
    stage.showColumn(stage.textbook, step.textbook ? &*step.textbook : nullptr, step.textbookNote, step.reading);
    setWindowText(stage.note, step.note);
    setWindowText(stage.position, step.position);
    SendMessageW(timeline, TBM_SETPOS, TRUE, static_cast<LPARAM>(step.number));
    setAccessibleName(timeline, model->timelineText(step.number));
    // A button about to be disabled hands the focus to the timeline first:
    // disabled with the focus, it would leave the focus nowhere.
    const bool hasPrevious = step.number > 1;
    const bool hasNext = step.number < model->stepCount();
    if ((GetFocus() == previous && !hasPrevious) || (GetFocus() == stage.next && !hasNext))
        SetFocus(timeline);
    EnableWindow(previous, hasPrevious);
    EnableWindow(stage.next, hasNext);
}
