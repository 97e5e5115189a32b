/*
 * Maps what the session shows, the event just handled and the focused control to the state of the
 * quiz's controls, keeping nothing between calls. quizScreen fills in texts and visibility first,
 * then drops the box's text where it must stay untouched, and last picks the focus and the
 * announcement from the event.
 */
#include "words/quiz/quiz_screen.h"

#include "words/captions.h"

namespace {

ControlMark markOf(const QuizShown &shown, std::size_t option)
{
    switch (shown.marks[option]) {
    case QuizMark::Right: return shown.chosen == option ? ControlMark::Chosen : ControlMark::Right;
    case QuizMark::Wrong: return ControlMark::ChosenWrong;
    case QuizMark::None: break;
    }
    return ControlMark::None;
}

// Relies on Option1 to Option4 standing together in the enum, as quizOptionControl does.
bool isOption(QuizScreenControl c)
{
    return c >= QuizScreenControl::Option1 && c <= QuizScreenControl::Option4;
}

} // namespace

QuizScreen quizScreen(const QuizShown &shown, QuizEvent event, std::optional<QuizScreenControl> focused)
{
    using C = QuizScreenControl;
    QuizScreen screen;
    const auto set = [&](C c, std::u16string_view text) {
        screen[c].shown = true;
        screen[c].text = std::u16string(text);
    };
    set(C::SetCaption, captions::quizSet);
    set(C::Question, shown.finished ? std::u16string_view() : std::u16string_view(shown.question));
    // set() turns each option on, so hiding it at the set's end has to come after that call.
    for (std::size_t i = 0; i < quizOptionCount; ++i) {
        const C option = quizOptionControl(i);
        set(option, shown.options[i]);
        // Answered, the right option and a wrong choice keep their look;
        // their text says which is which. Never disabled: the focus stays
        // put.
        screen[option].shown = !shown.finished;
        screen[option].mark = markOf(shown, i);
    }
    set(C::Note, shown.note);
    set(C::Next, captions::nextQuestion);
    set(C::CopyResult, captions::copyResult);
    set(C::CopyLink, captions::copyLink);
    // A teacher copies the set before anyone answers, as well as after.
    set(C::CopySheet, captions::copySheet);
    set(C::Position, shown.position);
    set(C::SetBox, shown.setNumber);
    // What the learner is typing stays until Enter.
    const bool typing = focused == C::SetBox && (event == QuizEvent::Shown || event == QuizEvent::Next);
    // A reset text, unlike an empty one, leaves the box alone. SetChosen is not among these
    // events, so Enter writes the current set's number back, even after a refusal.
    if (typing || event == QuizEvent::SetBoxAsked)
        screen[C::SetBox].text.reset();

    switch (event) {
    case QuizEvent::Presented: screen.focus = C::Option1; break;
    case QuizEvent::SetBoxAsked: screen.focus = C::SetBox; break;
    case QuizEvent::SetChosen: screen.focus = shown.setRefused ? C::SetBox : C::Option1; break;
    case QuizEvent::Shown:
    case QuizEvent::Next:
        // Where the focus is known, it moves only off an option, which has just been hidden; on
        // 复制成绩 it stays. Where it is unknown, only Next moves it.
        if (shown.finished && (focused ? isOption(*focused) : event == QuizEvent::Next))
            screen.focus = C::Next;
        break;
    }
    if (event != QuizEvent::SetBoxAsked)
        screen.announcement = shown.announcement;
    return screen;
}

QuizScreen quizLeftScreen()
{
    QuizScreen screen;
    screen[QuizScreenControl::Position].shown = true;
    return screen;
}
