#include "window/win32/quiz_view.h"

#include "window/captions.h"
#include "window/explain/copy_failure.h"
#include "window/u16text.h"
#include "window/win32/clipboard.h"
#include "window/win32/step_stage.h"
#include "window/win32/wide_text.h"

#include <optional>
#include <random>
#include <string>

QuizView::QuizView(HWND walkWindow, HINSTANCE instance, StepStage &shared, const Announcer &voice, LearningFrame &owner)
    : window(walkWindow), stage(shared), announcer(voice), frame(owner), quiz(std::random_device{}())
{
    controls.make(window, instance);
}

std::vector<HWND> QuizView::controlsInOrder() const
{
    std::vector<HWND> all(controls.options.begin(), controls.options.end());
    all.push_back(controls.next);
    all.push_back(controls.copyResult);
    return all;
}

bool QuizView::opensBy(char16_t key) const
{
    return quizKey(key) == QuizKey::Quiz;
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void QuizView::enter(std::u16string_view text)
{
    stage.setShown(false);
    controls.show(true, &quiz.shown());
    frame.showBeside();
    frame.activate();
    SetFocus(controls.options[0]);
    show(quiz.start(text));
}

void QuizView::leave()
{
    controls.show(false, nullptr);
}

void QuizView::converted(std::u16string_view text)
{
    show(quiz.converted(text));
}

void QuizView::move(WalkMove how)
{
    if (how == WalkMove::Next)
        route(QuizKey::Next);
}

// Here the tabs' letters are the quiz's: Z opens the walk on the question's
// text at the step where the chosen mistake shows.
bool QuizView::keyPressed(char16_t key, bool control)
{
    const QuizKey asked = control ? QuizKey::None : quizKey(key);
    if (const std::optional<LearningTabId> tab = quizTabKey(asked))
        frame.openTab(*tab, quiz.shown().walkStep);
    else if (asked != QuizKey::None)
        route(asked);
    return asked != QuizKey::None;
}

bool QuizView::command(int id)
{
    if (id == QuizControls::idCopyResult) {
        copyResult();
        return true;
    }
    const QuizKey key = QuizControls::keyOf(id);
    if (key == QuizKey::None)
        return false;
    route(key);
    return true;
}

void QuizView::route(QuizKey key)
{
    if (const std::optional<QuizShown> shown = quiz.answer(key))
        show(*shown);
}

void QuizView::show(const QuizShown &shown)
{
    // The options hide at the set's end: the focus goes to 下一题 first.
    const HWND focused = GetFocus();
    for (HWND option : controls.options)
        if (shown.finished && focused == option)
            SetFocus(controls.next);
    controls.show(true, &shown);
    setWindowText(stage.position, shown.position);
    announcer.announce(shown.announcement);
    // A made-up problem is converted as if typed, then asked about.
    if (!shown.problem.empty())
        frame.convertProblem(shown.problem);
}

// The set's result as one line of text; a clipboard that refuses it is
// said, never passed over.
void QuizView::copyResult()
{
    const std::u16string line = quiz.resultLine();
    std::string html;
    appendHtmlUtf8(html, line);
    const ClipboardPut put = putOnClipboard(window, line, html);
    if (put == ClipboardPut::Done) {
        announcer.announce(captions::copiedResult);
        return;
    }
    const CopyFailureNotice notice =
        copyFailureNotice(put == ClipboardPut::Busy ? CopyFailure::ClipboardBusy : CopyFailure::ClipboardRefused);
    setWindowText(controls.note, notice.message + u"\n" + notice.reason.plainText);
    announcer.announce(notice.announcement);
}

void QuizView::layOut(const Placement &p)
{
    controls.layOut([&](HWND control, const layout::Rect &r) { p.put(control, r); });
}
