/*
 * Connects the practice session to its controls and to the step stage shared with the rest of the
 * learning window. Clicks reach command and Enter in the result box reaches entered; both pass on
 * to the base class. States to be drawn arrive in show, which moves the focus, fills the stage,
 * switches the controls and speaks, in that order. enter and leave take over the stage's note and
 * give it back.
 */
#include "window/win32/practice_view.h"

#include "words/captions.h"
#include "words/walk_layout.h"
#include "window/win32/step_stage.h"
#include "window/win32/wide_text.h"

#include <algorithm>
#include <optional>
#include <random>

// The stage and the announcer are kept as references, so both have to outlive this view. The base
// is seeded from random_device, so runs do not share a fixed seed.
PracticeView::PracticeView(HWND window, HINSTANCE instance, StepStage &shared, const Announcer &voice,
                           LearningFrame &owner)
    : PracticeTab(owner, std::random_device{}()), stage(shared), announcer(voice)
{
    controls.make(window, instance);
}

// Gives nine handles: the group, five conversion actions and three reading ones. The group stands
// in for its three choices, which are its own children, and the new problem button is left to
// newProblem().
std::vector<HWND> PracticeView::choicesAndActions() const
{
    std::vector<HWND> all{controls.choices};
    for (HWND action : controls.actions())
        all.push_back(action);
    for (HWND action : controls.readingActions())
        all.push_back(action);
    return all;
}

void PracticeView::enter(std::u16string_view text)
{
    stage.setShown(true);
    stage.placeNote(layout::walk::practice::note);
    setWindowText(stage.program.heading, captions::programColumn);
    // Starts with the actions hidden; converted then draws the state that the text really gives.
    controls.show(true, false, false, practice.method());
    converted(text);
    frame.showBeside();
    frame.activate();
    // The focus is set last because IsWindowVisible also depends on the parents being visible. It
    // goes to the first action on show, or to the new problem button when the state offers no
    // action.
    SetFocus(IsWindowVisible(controls.output)     ? controls.output
             : IsWindowVisible(controls.readPush) ? controls.readPush
                                                  : controls.newProblem);
}

// The stage is shared, so the note goes back to the walk's place before the practice's controls
// are hidden.
void PracticeView::leave()
{
    stage.placeNote(layout::walk::note);
    controls.show(false, false, false, practice.method());
}

void PracticeView::focusResult()
{
    SetFocus(controls.result);
    // Selects the whole entry, so that typing replaces it.
    SendMessageW(controls.result, EM_SETSEL, 0, -1);
}

// The handle is not needed, since textBoxes lists one box only. The compute button comes through
// here as well, so clicking it and pressing Enter grade alike.
void PracticeView::entered(HWND)
{
    enterResult(windowText(controls.result));
}

void PracticeView::converted(std::u16string_view text)
{
    // Drawn first, because the test below depends on the new state and on where show has left the
    // focus.
    show(practice.start(text));
    // A new problem's practice starts at its first action.
    if (practice.shown().acting && GetFocus() == controls.newProblem)
        SetFocus(practice.shown().reading ? controls.readPush : controls.output);
}

bool PracticeView::command(int id)
{
    // Tested ahead of keyOf, which answers None for this id and would leave the click unclaimed.
    if (id == PracticeControls::idCompute) {
        entered(controls.result);
        return true;
    }
    const PracticeKey key = PracticeControls::keyOf(id);
    if (key == PracticeKey::None)
        return false;
    route(key);
    return true;
}

void PracticeView::show(const PracticeShown &shown)
{
    // The focus handed on before its control hides or is disabled
    // (practiceFocusAfter).
    const HWND focused = GetFocus();
    const auto among = [focused](const auto &group) {
        return std::find(group.begin(), group.end(), focused) != group.end();
    };
    // readPush is tested before the reading actions because it is also a member of that group; the
    // other way round it would count as an entry control. The stage's next button counts as a
    // conversion action.
    const PracticeControl on = focused == stage.next || among(controls.actions()) ? PracticeControl::ConversionAction
                               : focused == controls.readPush                     ? PracticeControl::ReadPush
                               : among(controls.readingActions())                 ? PracticeControl::ReadingEntry
                                                                                  : PracticeControl::Other;
    HWND handTo = nullptr;
    switch (practiceFocusAfter(shown, on)) {
    case PracticeControl::NewProblem: handTo = controls.newProblem; break;
    case PracticeControl::ReadPush: handTo = controls.readPush; break;
    case PracticeControl::ConversionAction: handTo = controls.output; break;
    default: break;
    }
    if (handTo) {
        // The target may still be hidden from the state before, since controls.show runs only
        // further down, so it is shown before it takes the focus.
        ShowWindow(handTo, SW_SHOWNA);
        SetFocus(handTo);
    }
    if (!shown.entryKept)
        SetWindowTextW(controls.result, L"");

    stage.showText(shown.text.before, shown.text.read, shown.text.after);
    if (shown.ending) {
        StepStage::setColumnShown(stage.textbook, true);
        setWindowText(stage.program.heading, captions::programColumn);
        stage.showColumn(stage.program, &shown.ending->program, {}, false);
        // An ending may come without a textbook column; null is passed then, together with the
        // note that belongs to it.
        stage.showColumn(stage.textbook, shown.ending->textbook ? &*shown.ending->textbook : nullptr,
                         shown.ending->textbookNote, false);
    } else {
        // The textbook's column makes room here, as the actions stand in its place until the
        // ending.
        StepStage::setColumnShown(stage.textbook, false);
        setWindowText(stage.program.heading, shown.heading);
        stage.showColumn(stage.program, shown.learnerShown ? &shown.learner : nullptr, {}, shown.reading);
    }
    // The reading's heading names its form, over both columns.
    ShowWindow(stage.program.heading, shown.reading ? SW_HIDE : SW_SHOWNA);
    setWindowText(controls.readingHeading, shown.heading);
    setWindowText(stage.note, shown.note);
    setWindowText(stage.position, shown.position);
    controls.show(true, shown.acting, shown.reading, shown.method);
    ShowWindow(stage.next, shown.reading ? SW_HIDE : SW_SHOWNA);
    // Windows leaves the focus on a control that gets disabled, and its keys then go nowhere; this
    // is why the focus was handed on above.
    EnableWindow(stage.next, shown.acting);
    // Spoken last, when the controls already show what is announced.
    announcer.announce(shown.announcement);
}

void PracticeView::layOut(const Placement &p)
{
    controls.layOut(p);
}
