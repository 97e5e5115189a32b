#include "window/win32/practice_view.h"

#include "window/captions.h"
#include "window/win32/step_stage.h"
#include "window/win32/wide_text.h"

#include <algorithm>
#include <optional>
#include <random>

PracticeView::PracticeView(HWND window, HINSTANCE instance, StepStage &shared, const Announcer &voice,
                           LearningFrame &owner)
    : PracticeTab(owner, std::random_device{}()), stage(shared), announcer(voice)
{
    controls.make(window, instance);
}

std::vector<HWND> PracticeView::choicesAndActions() const
{
    std::vector<HWND> all{controls.textbookChoice, controls.programChoice};
    for (HWND action : controls.actions())
        all.push_back(action);
    return all;
}

void PracticeView::enter(std::u16string_view text)
{
    stage.setShown(true);
    setWindowText(stage.program.heading, captions::programColumn);
    controls.show(true, false, practice.method());
    converted(text);
    frame.showBeside();
    frame.activate();
    SetFocus(IsWindowVisible(controls.output) ? controls.output : controls.newProblem);
}

void PracticeView::leave()
{
    controls.show(false, false, practice.method());
}

void PracticeView::converted(std::u16string_view text)
{
    show(practice.start(text));
    // A new problem's practice starts at its first action.
    if (practice.shown().acting && GetFocus() == controls.newProblem)
        SetFocus(controls.output);
}

bool PracticeView::command(int id)
{
    const PracticeKey key = PracticeControls::keyOf(id);
    if (key == PracticeKey::None)
        return false;
    route(key);
    return true;
}

void PracticeView::show(const PracticeShown &shown)
{
    // A control about to hide or be disabled hands the focus on first: to
    // 换一题, there while the practice is shown.
    const HWND focused = GetFocus();
    const auto actions = controls.actions();
    const bool focusHides =
        focused == stage.next || std::find(actions.begin(), actions.end(), focused) != actions.end();
    if (focusHides && !shown.acting)
        SetFocus(controls.newProblem);

    stage.showText(shown.text.before, shown.text.read, shown.text.after);
    if (shown.ending) {
        StepStage::setColumnShown(stage.textbook, true);
        setWindowText(stage.program.heading, captions::programColumn);
        stage.showColumn(stage.program, &shown.ending->program, {}, false);
        stage.showColumn(stage.textbook, shown.ending->textbook ? &*shown.ending->textbook : nullptr,
                         shown.ending->textbookNote, false);
    } else {
        StepStage::setColumnShown(stage.textbook, false);
        setWindowText(stage.program.heading, shown.heading);
        stage.showColumn(stage.program, shown.acting ? &shown.learner : nullptr, {}, false);
    }
    setWindowText(stage.note, shown.note);
    setWindowText(stage.position, shown.position);
    controls.show(true, shown.acting, shown.method);
    EnableWindow(stage.next, shown.acting);
    announcer.announce(shown.announcement);
}

void PracticeView::layOut(const Placement &p)
{
    controls.layOut([&](HWND control, const layout::Rect &r) { p.put(control, r); });
}
