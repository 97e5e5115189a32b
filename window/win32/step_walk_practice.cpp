// The walk's other tab: the practice. The learner's column in this
// program's column's place, the actions in the textbook's; each key and
// button goes to the session, and what it answers is drawn and said.

#include "window/captions.h"
#include "window/win32/step_walk_window.h"
#include "window/win32/wide_text.h"

#include <algorithm>
#include <optional>

void StepWalkWindow::practise(std::u16string_view converted, UINT ownerDpi)
{
    showMode(true);
    showBeside(converted, ownerDpi);
    SetFocus(IsWindowVisible(practiceControls.output) ? practiceControls.output : practiceControls.newProblem);
}

// The walk's moves and timeline give way to the practice's controls, and
// back.
void StepWalkWindow::showMode(bool practice)
{
    leaveQuiz();
    inPractice = practice;
    cursor.pause();
    followMove(false);
    for (HWND control : {timeline, previous, playButton})
        ShowWindow(control, practice ? SW_HIDE : SW_SHOWNA);
    if (practice) {
        ShowWindow(mark, SW_HIDE);
        ShowWindow(readingMark, SW_HIDE);
    }
    setColumnShown(textbook, true);
    setWindowText(program.heading, captions::programColumn);
    practiceControls.show(practice, false, session.method());
}

void StepWalkWindow::routePractice(PracticeKey key)
{
    switch (key) {
    case PracticeKey::None: return;
    case PracticeKey::Walk:
        // There is no walk through nothing: the practice stays.
        if ((inPractice || inQuiz) && !walked.empty())
            open(walked, dpi);
        else
            practiceControls.show(inPractice, session.shown().acting, session.method());
        return;
    case PracticeKey::Practise:
        if (!inPractice)
            practise(walked, dpi);
        else
            practiceControls.show(true, session.shown().acting, session.method());
        return;
    case PracticeKey::NewProblem: onNewProblem(session.newProblem()); return;
    default: break;
    }
    if (!inPractice)
        return;
    if (const std::optional<PracticeShown> shown = session.answer(key))
        showPractice(*shown);
}

void StepWalkWindow::showPractice(const PracticeShown &shown)
{
    // A control about to hide or be disabled hands the focus on first: to
    // 换一题, there while the practice is shown.
    const HWND focused = GetFocus();
    const auto actions = practiceControls.actions();
    const bool focusHides = focused == next || std::find(actions.begin(), actions.end(), focused) != actions.end();
    if (focusHides && !shown.acting)
        SetFocus(practiceControls.newProblem);

    setWindowText(before, shown.text.before);
    setWindowText(read, shown.text.read);
    ShowWindow(read, shown.text.read.empty() ? SW_HIDE : SW_SHOWNA);
    setWindowText(after, shown.text.after);
    if (shown.ending) {
        setColumnShown(textbook, true);
        setWindowText(program.heading, captions::programColumn);
        showColumn(program, &shown.ending->program, {}, false);
        showColumn(textbook, shown.ending->textbook ? &*shown.ending->textbook : nullptr, shown.ending->textbookNote,
                   false);
    } else {
        setColumnShown(textbook, false);
        setWindowText(program.heading, shown.heading);
        showColumn(program, shown.acting ? &shown.learner : nullptr, {}, false);
    }
    setWindowText(note, shown.note);
    setWindowText(position, shown.position);
    practiceControls.show(true, shown.acting, shown.method);
    EnableWindow(next, shown.acting);
    announcer.announce(shown.announcement);
}
