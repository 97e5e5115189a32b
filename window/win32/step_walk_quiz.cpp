// The walk's third tab: the quiz. The question over both columns, the four
// options under it, the grade under them; each key and button goes to the
// session, and what it answers is drawn and said. A question on a made-up
// problem has the owner convert it first, as 换一题 does.

#include "window/captions.h"
#include "window/explain/copy_failure.h"
#include "window/u16text.h"
#include "window/win32/clipboard.h"
#include "window/win32/step_walk_window.h"
#include "window/win32/wide_text.h"

#include <optional>
#include <string>

void StepWalkWindow::quiz(std::u16string_view converted, UINT ownerDpi, std::optional<std::uint32_t> set)
{
    showQuizMode();
    if (!font || ownerDpi != dpi)
        applyDpi(ownerDpi);
    walked = converted;
    if (!isOpen())
        place();
    ShowWindow(window, SW_SHOW);
    SetActiveWindow(window);
    SetFocus(quizControls.options[0]);
    showQuiz(quizSession.start(converted, set));
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void StepWalkWindow::showQuizMode()
{
    inPractice = false;
    inQuiz = true;
    cursor.pause();
    followMove(false);
    for (HWND control : {before, read, after, note, timeline, previous, playButton, next, mark, readingMark})
        ShowWindow(control, SW_HIDE);
    setColumnShown(program, false);
    setColumnShown(textbook, false);
    practiceControls.show(false, false, session.method());
    SendMessageW(practiceControls.walkTab, BM_SETCHECK, BST_UNCHECKED, 0);
    quizControls.show(true, &quizSession.shown());
}

// Back to walking or practising: what the quiz hid is shown again.
void StepWalkWindow::leaveQuiz()
{
    if (!inQuiz)
        return;
    inQuiz = false;
    quizControls.show(false, nullptr);
    for (HWND control : {before, after, note, next})
        ShowWindow(control, SW_SHOWNA);
    setColumnShown(program, true);
}

void StepWalkWindow::routeQuiz(QuizKey key)
{
    switch (key) {
    case QuizKey::None: return;
    case QuizKey::Walk:
        // The walk opens on the question's text at the step where the
        // chosen mistake shows.
        if (!walked.empty()) {
            const std::size_t step = quizSession.shown().walkStep;
            open(walked, dpi);
            moveTo(step);
        }
        return;
    case QuizKey::Practise: practise(walked, dpi); return;
    case QuizKey::Quiz:
        if (!inQuiz)
            quiz(walked, dpi);
        else
            quizControls.show(true, &quizSession.shown());
        return;
    default: break;
    }
    if (inQuiz)
        if (const std::optional<QuizShown> shown = quizSession.answer(key))
            showQuiz(*shown);
}

void StepWalkWindow::showQuiz(const QuizShown &shown)
{
    // The options hide at the set's end: the focus goes to 下一题 first.
    const HWND focused = GetFocus();
    for (HWND option : quizControls.options)
        if (shown.finished && focused == option)
            SetFocus(quizControls.next);
    quizControls.show(true, &shown);
    setWindowText(position, shown.position);
    announcer.announce(shown.announcement);
    // A made-up problem is converted as if typed, then asked about.
    if (!shown.problem.empty())
        onNewProblem(shown.problem);
}

// The set's result as one line of text; a clipboard that refuses it is
// said, never passed over.
void StepWalkWindow::copyQuizResult()
{
    const std::u16string line = quizSession.resultLine();
    std::string html;
    appendHtmlUtf8(html, line);
    const ClipboardPut put = putOnClipboard(window, line, html);
    if (put == ClipboardPut::Done) {
        announcer.announce(captions::copiedResult);
        return;
    }
    const CopyFailureNotice notice =
        copyFailureNotice(put == ClipboardPut::Busy ? CopyFailure::ClipboardBusy : CopyFailure::ClipboardRefused);
    setWindowText(quizControls.note, notice.message + u"\n" + notice.reason.plainText);
    announcer.announce(notice.announcement);
}
