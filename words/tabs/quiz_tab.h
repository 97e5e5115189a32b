#pragma once

// The quiz as a tab of the learning window, the same in every window: its
// letter, its keys and moves, and the conversions it is told of, each
// answered by QuizSession and turned into the screen (quizScreen) that the
// window's view applies to the controls it owns. Base is the window's own
// kind of tab.

#include "words/tabs/learning_tab.h"
#include "words/quiz/quiz_keys.h"
#include "words/quiz/quiz_screen.h"
#include "words/quiz/quiz_session.h"

#include <cstdint>
#include <optional>
#include <string_view>

template <class Base> class QuizTab : public Base {
public:
    const QuizSession &session() const { return quiz; }

    bool opensBy(char16_t key) const override { return quizKey(key) == QuizKey::Quiz; }
    // The set under way resumed at its question, or a new one (QuizSession::resume).
    void enter(std::u16string_view text) override
    {
        present();
        display(quiz.resume(text), QuizEvent::Presented);
    }
    void converted(std::u16string_view text) override { display(quiz.converted(text)); }
    // Open, every conversion is asked about; closed, TH stays empty while
    // the question waiting is asked about it, and shows any other text.
    bool veilsConversionOf(std::u16string_view text, bool windowOpen) const override
    {
        return windowOpen ? quiz.asksAbout(text) : quiz.holdsBack(text);
    }
    // A question waiting keeps the quiz open, and says how to go on.
    bool holdsWindow() const override { return quiz.waits(); }
    void keptOpen() override
    {
        present();
        display(quiz.keptWaiting(), QuizEvent::Presented);
    }
    // → goes on to the next question; the walk's other moves do nothing
    // here.
    void move(WalkMove how) override
    {
        if (how == WalkMove::Next)
            route(QuizKey::Next);
    }
    // Here the tabs' letters are the quiz's: Z opens the walk on the
    // question's text at the step where the chosen mistake shows.
    bool keyPressed(char16_t key, bool control) override
    {
        const QuizKey asked = control ? QuizKey::None : quizKey(key);
        if (const std::optional<LearningTabId> tab = quizTabKey(asked))
            frame.openTab(*tab, quiz.shown().walkStep);
        else if (asked == QuizKey::SetBox)
            paint(quizScreen(quiz.shown(), QuizEvent::SetBoxAsked, focusedControl()));
        else if (asked != QuizKey::None)
            route(asked);
        return asked != QuizKey::None;
    }

protected:
    QuizTab(LearningFrame &owner, std::uint32_t seed) : frame(owner), quiz(seed) {}

    // A key's or a button's request, answered and drawn; the set on paper
    // copied by the window, which answers nothing.
    void route(QuizKey key)
    {
        if (key == QuizKey::CopySheet)
            copySheet();
        else if (const std::optional<QuizShown> shown = quiz.answer(key))
            display(*shown, key == QuizKey::Next ? QuizEvent::Next : QuizEvent::Shown);
    }
    // The walk's and the practice's parts given way, the window presented.
    virtual void present() = 0;
    // Applied and said by the view, TH veiled while the question waits; a
    // made-up problem, once its question is answered, then has Form1
    // convert it as if typed.
    void display(const QuizShown &shown, QuizEvent event = QuizEvent::Shown)
    {
        frame.veilOutput(shown.answering);
        const QuizScreen screen = quizScreen(shown, event, focusedControl());
        paint(screen);
        say(screen.announcement);
        if (!shown.problem.empty())
            frame.convertProblem(shown.problem);
    }
    // The screen applied through the view's table; a box given the focus
    // has its text selected.
    virtual void paint(const QuizScreen &screen) = 0;
    virtual void say(std::u16string_view announcement) = 0;
    // quizSheet(quiz, …) on the window's clipboard, HTML and text at once,
    // then captions::copiedSheet said, or why the copy failed.
    virtual void copySheet() = 0;
    // The control of the view's table that holds the focus, if one does.
    virtual std::optional<QuizScreenControl> focusedControl() const = 0;
    // Enter in the box: the set of that number, the focus then on its
    // first question's options; a text that is no set's number is refused
    // and the box shows the set's number again, selected.
    void chooseSet(std::u16string_view typed) { display(quiz.chooseSet(typed), QuizEvent::SetChosen); }

    LearningFrame &frame;
    QuizSession quiz;
};
