/*
 * Puts the quiz session's screens onto the quiz controls and takes clicks, Enter and copy results
 * back to it. Most clicks become keys that command routes to the base class, while copying the
 * result is done here directly. Both copies go through one PatientCopy, whose outcome arrives
 * later by callback and is displayed as a saying of the quiz.
 */
#include "window/win32/quiz_view.h"

#include "words/captions.h"
#include "words/explain/copy_failure.h"
#include "words/quiz/quiz_result_row.h"
#include "words/quiz/quiz_sheet.h"
#include "window/win32/clipboard.h"
#include "window/win32/step_stage.h"
#include "window/win32/wide_text.h"

#include <optional>
#include <random>
#include <string>
#include <utility>

// The callbacks capture this, so the view must stay at one address while a copy can still finish.
// The stage's position label has to exist already, since make puts its handle into the controls'
// table.
QuizView::QuizView(HWND walkWindow, HINSTANCE instance, StepStage &shared, const Announcer &voice, LearningFrame &owner)
    : QuizTab(owner, std::random_device{}()), window(walkWindow), stage(shared), announcer(voice),
      copying(
          copyRetryTimer, [this](ClipboardPut put) { copyFailed(put); }, [this] { display(quiz.saying(copiedSaying)); })
{
    controls.make(window, instance, stage.position);
}

std::vector<HWND> QuizView::controlsInOrder() const
{
    std::vector<HWND> all;
    // The tab order is a list of its own, apart from the table's order; entries without a window
    // are skipped.
    for (const QuizScreenControl c : quizTabOrder)
        if (const HWND control = controls.table[static_cast<std::size_t>(c)])
            all.push_back(control);
    return all;
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void QuizView::present()
{
    stage.setShown(false);
    frame.showBeside();
    frame.activate();
}

void QuizView::leave()
{
    controls.apply(quizLeftScreen());
    // Lifts the veil on leaving, so the output does not stay covered once the quiz is gone.
    frame.veilOutput(false);
}

// The set's name is the quiz's one text box, so the handle passed in is not needed.
void QuizView::entered(HWND)
{
    chooseSet(windowText(controls.setBox));
}

bool QuizView::command(int id)
{
    if (id == QuizControls::idCopyResult) {
        QuizResultRow row = quizResultRow(quiz);
        // Set before the copy starts, because the success callback reads it when the copy is done.
        // It is only a view, so the text behind it has to outlive the copy.
        copiedSaying = captions::copiedResult;
        copying.start(window, std::move(row.plainText), std::move(row.htmlFragment));
        return true;
    }
    const QuizKey key = QuizControls::keyOf(id);
    if (key == QuizKey::None)
        return false;
    route(key);
    return true;
}

void QuizView::paint(const QuizScreen &screen)
{
    controls.apply(screen);
}

void QuizView::copySheet()
{
    QuizSheet sheet = quizSheet(quiz, LineEnd::CrLf);
    copiedSaying = captions::copiedSheet;
    copying.start(window, std::move(sheet.plainText), std::move(sheet.htmlFragment));
}

void QuizView::say(std::u16string_view announcement)
{
    announcer.announce(announcement);
}

// The set's result or the set on paper, once the clipboard is free; a
// clipboard that refuses it is said, never passed over.
void QuizView::copyFailed(ClipboardPut put)
{
    // Every outcome other than Busy that arrives here is reported as a refusal.
    const CopyFailureNotice notice =
        copyFailureNotice(put == ClipboardPut::Busy ? CopyFailure::ClipboardBusy : CopyFailure::ClipboardRefused);
    // The message and its reason are displayed on two lines, while the announcement is passed
    // separately.
    display(quiz.saying(notice.message + u"\n" + notice.reason.plainText, notice.announcement));
}

void QuizView::layOut(const Placement &p)
{
    // Converts the layout's inset to pixels by placing a rectangle of that width. Taking the
    // difference of its edges drops any offset the placement adds: edges at 20 and 38 give 18.
    const RECT inset = p.placed({0, 0, layout::walk::quiz::optionTextInset, 0});
    controls.layOut([&](HWND control, const layout::Rect &r) { p.put(control, r); }, p.font, p.bold,
                    inset.right - inset.left);
}
