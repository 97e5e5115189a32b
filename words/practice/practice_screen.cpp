/*
 * Works out, from what the session says is shown, which practice controls appear, are enabled or
 * checked, what their changing texts say and where the focus goes. Each call fills a fresh
 * PracticeScreen, so nothing carries over from the call before. The focus goes through kinds:
 * kindOf reduces the focused control to a kind, practiceFocusAfter decides on that, and controlOf
 * turns the answer back into one control.
 */
#include "words/practice/practice_screen.h"

#include "words/captions.h"

#include <initializer_list>
#include <string>

namespace {

using C = PracticeScreenControl;

// The kind of control the focus is on, as practiceFocusAfter tells them.
PracticeControl kindOf(std::optional<C> focused)
{
    if (!focused)
        return PracticeControl::Other;
    switch (*focused) {
    case C::Next:
    case C::Output:
    case C::Push:
    case C::Pop:
    case C::Discard:
    case C::Undo: return PracticeControl::ConversionAction;
    case C::NewProblem: return PracticeControl::NewProblem;
    case C::ReadPush: return PracticeControl::ReadPush;
    case C::Result:
    case C::Compute: return PracticeControl::ReadingEntry;
    default: return PracticeControl::Other;
    }
}

// Undoes kindOf only in part: a kind comes back as the one control that stands for it, so Pop goes
// in and Output comes out. No value means the focus stays where it is.
std::optional<C> controlOf(PracticeControl kind)
{
    switch (kind) {
    case PracticeControl::NewProblem: return C::NewProblem;
    case PracticeControl::ReadPush: return C::ReadPush;
    case PracticeControl::ConversionAction: return C::Output;
    default: return std::nullopt;
    }
}

// Where the practice starts: its first action, or 换一题 where there is
// none to take.
C firstAction(const PracticeShown &shown)
{
    if (!shown.acting)
        return C::NewProblem;
    return shown.reading ? C::ReadPush : C::Output;
}

} // namespace

PracticeScreen practiceScreen(const PracticeShown &shown, std::optional<PracticeScreenControl> focused,
                              PracticeEvent event)
{
    PracticeScreen s;
    // Once the practice is finished or refused, both are false and both groups of actions hide.
    const bool converting = shown.acting && !shown.reading;
    const bool readingStep = shown.acting && shown.reading;
    for (C c : {C::Choices, C::TextbookChoice, C::ProgramChoice, C::ReadingChoice, C::NewProblem, C::Note, C::Position})
        s[c].shown = true;
    s[C::TextbookChoice].checked = !shown.reading && shown.method == PracticeMethod::Textbook;
    s[C::ProgramChoice].checked = !shown.reading && shown.method == PracticeMethod::Program;
    s[C::ReadingChoice].checked = shown.reading;
    for (C c : {C::ConversionActions, C::Output, C::Push, C::Pop, C::Discard, C::Undo})
        s[c].shown = converting;
    for (C c : {C::ReadingActions, C::ReadPush, C::ResultCaption, C::Result, C::Compute})
        s[c].shown = readingStep;
    // A refused entry stays in the box; every other answer clears it.
    if (!shown.entryKept)
        s[C::Result].text = u"";
    // The reading's heading names its form, over both columns.
    s[C::ReadingHeading].shown = shown.reading;
    s[C::ReadingHeading].text = shown.reading ? shown.heading : u"";
    s[C::ProgramHeading].shown = !shown.reading;
    // At the end two columns stand side by side, so this one takes the program's caption instead
    // of the learner's heading.
    s[C::ProgramHeading].text = shown.ending ? std::u16string(captions::programColumn) : shown.heading;
    s[C::TextbookColumn].shown = shown.ending.has_value();
    s[C::Next].shown = !shown.reading;
    s[C::Next].enabled = shown.acting;
    s[C::Note].text = shown.note;
    s[C::Position].text = shown.position;

    s.focus = controlOf(practiceFocusAfter(shown, kindOf(focused)));
    // A started text moves the focus only from 换一题, where the rules above leave it in place; with
    // the focus on none of the practice's controls it is not pulled away.
    if (event == PracticeEvent::Opened ||
        (event == PracticeEvent::Started && !s.focus && shown.acting && focused == C::NewProblem))
        s.focus = firstAction(shown);
    s.announcement = shown.announcement;
    return s;
}

PracticeScreen practiceLeftScreen()
{
    PracticeScreen s;
    for (C c : {C::Next, C::ProgramHeading, C::TextbookColumn, C::Note, C::Position})
        s[c].shown = true;
    return s;
}
