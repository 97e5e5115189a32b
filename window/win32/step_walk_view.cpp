/*
 * Runs the walk tab: it keeps a model of one text's steps and a cursor into it, and redraws both
 * the tab's own controls and the shared stage from the two. Buttons, trackbar and play timer
 * change the cursor, then pass through followMove, which redraws before it announces. A new text
 * goes through begin, which replaces model and cursor together. The open flag decides whether
 * showScreen draws a step or the closed screen, so it is set before any redraw.
 */
#include "window/win32/step_walk_view.h"

#include "window/win32/accessible_name.h"
#include "window/win32/apply_screen.h"
#include "window/win32/clipboard.h"
#include "window/win32/step_picture_bitmap.h"
#include "window/win32/step_stage.h"
#include "window/win32/wide_text.h"
#include "words/captions.h"

#include <commctrl.h>

#include <cstddef>
#include <string>

namespace {

// The control of a table that holds the focus, if any.
template <class Control, std::size_t N> std::optional<Control> focusIn(const std::array<HWND, N> &table)
{
    const HWND focused = GetFocus();
    // The index found is cast straight to Control, so the table's order has to match the enum's.
    // The null check keeps an empty slot from matching when no window has the focus.
    for (std::size_t i = 0; i < N; ++i)
        if (focused && table[i] == focused)
            return static_cast<Control>(i);
    return std::nullopt;
}

} // namespace

// The copy callbacks hold this, so the view has to stay at one address while they can run.
StepWalkView::StepWalkView(HWND walkWindow, HINSTANCE instance, StepStage &shared, const Announcer &voice,
                           LearningFrame &owner)
    : window(walkWindow), stage(shared), announcer(voice), frame(owner),
      copying(
          copyRetryTimer,
          [this](ClipboardPut put) {
              sayCopy(put == ClipboardPut::Busy ? CopyFailure::ClipboardBusy : CopyFailure::ClipboardRefused);
          },
          [this] { sayCopy(std::nullopt); })
{
    const auto create = [&](const wchar_t *kind, std::u16string_view text, DWORD style, int id) {
        // A string_view need not end in a null, which CreateWindowExW expects, hence the copy. The
        // controls start at zero size until layOut places them.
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
    copyButton = create(L"BUTTON", captions::copyPicture, WS_TABSTOP | BS_PUSHBUTTON, idCopyPicture);
    table = {timeline, previous, playButton, mark, readingMark, copyButton};
}

void StepWalkView::enter(std::u16string_view text)
{
    // Set before begin, since showScreen and placeMarks both test it.
    open = true;
    cursor.pause();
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
}

void StepWalkView::converted(std::u16string_view text)
{
    // Nothing is announced here. With the tab closed, the model is still replaced but the closed
    // screen is drawn.
    begin(text);
}

void StepWalkView::begin(std::u16string_view text)
{
    model.emplace(text);
    cursor = WalkCursor(model->stepCount());
    // Positions are step numbers counted from 1: a walk of 12 steps gets the range 1 to 12. The
    // range comes before showScreen because a trackbar clamps the position it is given to its
    // range.
    SendMessageW(timeline, TBM_SETRANGEMIN, FALSE, 1);
    SendMessageW(timeline, TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(model->stepCount()));
    SendMessageW(timeline, TBM_SETPAGESIZE, 0, 1);
    showScreen();
    placeMarks();
}

bool StepWalkView::command(int id)
{
    switch (id) {
    case idPrevious: followMove(cursor.move(WalkMove::Previous)); return true;
    case idPlay:
        if (cursor.playing()) {
            // Pausing leaves the step where it is, so the screen is redrawn to show the new state
            // and nothing is announced.
            cursor.pause();
            followMove(false);
        } else {
            followMove(cursor.play());
        }
        return true;
    case idCopyPicture: copyPicture(); return true;
    default: return false;
    }
}

bool StepWalkView::scrolled(HWND control)
{
    if (control != timeline)
        return false;
    const auto at = static_cast<std::size_t>(SendMessageW(timeline, TBM_GETPOS, 0, 0));
    // A trackbar can notify more than once at one position; skipping those keeps the step from
    // being announced again.
    if (at != cursor.current())
        followMove(cursor.moveTo(at));
    return true;
}

bool StepWalkView::timer(UINT_PTR id)
{
    if (copying.timer(id))
        return true;
    if (id != playTimer)
        return false;
    followMove(cursor.beat());
    return true;
}

// The step shown, drawn now, put on the clipboard once another program's
// hold on it lets go.
void StepWalkView::copyPicture()
{
    if (!model || !open)
        return;
    const WalkStep step = model->step(cursor.current());
    const WalkScreen screen = walkScreen(*model, step, cursor.playing());
    StepPictureBitmaps made = stepPictureBitmaps(stepPicture(*screen.stage, step, pictureDotsPerInch));
    if (made.dib.empty()) {
        sayCopy(CopyFailure::ClipboardRefused);
        return;
    }
    // The bitmaps move into the callback, which owns them for as long as the copy is retried, so
    // moving to another step meanwhile does not change what is copied.
    copying.start(window, [picture = std::move(made)](HWND owner) {
        return putPictureOnClipboard(owner, picture.dib, picture.png);
    });
}

void StepWalkView::sayCopy(std::optional<CopyFailure> failure)
{
    if (!model || !open)
        return;
    WalkScreen screen = walkScreen(*model, model->step(cursor.current()), cursor.playing());
    sayPictureCopy(screen, failure);
    applyScreen(stage.table, *screen.stage);
    announcer.announce(screen.own.announcement);
}

// After a move: the screen as the cursor stands, and the step said where
// it changed.
void StepWalkView::followMove(bool moved)
{
    showScreen();
    if (moved && model && open)
        announcer.announce(model->step(cursor.current()).announcement);
}

void StepWalkView::showScreen()
{
    // Declared out here because the drawing below takes pointers into it.
    std::optional<WalkStep> step;
    if (model && open)
        step = model->step(cursor.current());
    const WalkScreen screen =
        step ? walkScreen(*model, *step, cursor.playing(),
                          {focusIn<WalkScreenControl>(table), focusIn<StepStageControl>(stage.table)})
             : closedWalkScreen();
    // Setting a timer that already runs under this id restarts its countdown, so a redraw during
    // play gives the step a full interval.
    if (screen.player.running)
        SetTimer(window, playTimer, quickerBeat.value_or(static_cast<UINT>(screen.player.interval)), nullptr);
    else
        KillTimer(window, playTimer);
    // The step is dereferenced on the strength of screen.stage, so a closed screen has to leave
    // stage empty.
    if (screen.stage) {
        stage.drawColumn(stage.program, &step->program, step->reading);
        stage.drawColumn(stage.textbook, step->textbook ? &*step->textbook : nullptr, step->reading);
        // TBM_SETPOS sends no scroll notification, so this does not lead back into scrolled.
        SendMessageW(timeline, TBM_SETPOS, TRUE, static_cast<LPARAM>(step->number));
        setAccessibleName(timeline, model->timelineText(step->number));
    }
    applyScreen(table, screen.own);
    if (screen.stage)
        applyScreen(stage.table, *screen.stage);
}
