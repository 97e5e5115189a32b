#include "window/win32/quiz_view.h"

#include "words/captions.h"
#include "words/explain/copy_failure.h"
#include "words/u16text.h"
#include "window/win32/clipboard.h"
#include "window/win32/step_stage.h"
#include "window/win32/wide_text.h"

#include <optional>
#include <random>
#include <string>

QuizView::QuizView(HWND walkWindow, HINSTANCE instance, StepStage &shared, const Announcer &voice, LearningFrame &owner)
    : QuizTab(owner, std::random_device{}()), window(walkWindow), stage(shared), announcer(voice)
{
    controls.make(window, instance);
}

std::vector<HWND> QuizView::controlsInOrder() const
{
    std::vector<HWND> all{controls.setBox};
    all.insert(all.end(), controls.options.begin(), controls.options.end());
    all.push_back(controls.next);
    all.push_back(controls.copyResult);
    return all;
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void QuizView::present()
{
    stage.setShown(false);
    controls.show(true, &quiz.shown());
    frame.showBeside();
    frame.activate();
    SetFocus(controls.options[0]);
}

void QuizView::leave()
{
    controls.show(false, nullptr);
    frame.veilOutput(false);
}

void QuizView::entered(HWND)
{
    chooseSet(windowText(controls.setBox));
}

void QuizView::focusSetBox()
{
    SetFocus(controls.setBox);
    SendMessageW(controls.setBox, EM_SETSEL, 0, -1);
}

void QuizView::chosen(const QuizShown &shown)
{
    setWindowText(controls.setBox, shown.setNumber);
    if (shown.setRefused)
        SendMessageW(controls.setBox, EM_SETSEL, 0, -1);
    else
        SetFocus(controls.options[0]);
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
        display(quiz.saying(captions::copiedResult));
        return;
    }
    const CopyFailureNotice notice =
        copyFailureNotice(put == ClipboardPut::Busy ? CopyFailure::ClipboardBusy : CopyFailure::ClipboardRefused);
    display(quiz.saying(notice.message + u"\n" + notice.reason.plainText, notice.announcement));
}

void QuizView::layOut(const Placement &p)
{
    const RECT inset = p.placed({0, 0, layout::walk::quiz::optionTextInset, 0});
    controls.layOut([&](HWND control, const layout::Rect &r) { p.put(control, r); }, p.font, p.bold,
                    inset.right - inset.left);
}
