#pragma once

// The learning window's tabs in the page: the words' own tabs, run here in
// the learning module, each drawing through its view in the page's script
// (walk.js, practice.js, quiz.js), which is sent the values to draw with
// the tab's screen, the same screen the other windows build, and hands back
// its buttons' and boxes' events. Where a screen needs the control that
// held the focus before the event, the tab asks the page (pageFocus).

#include "words/practice/practice_screen.h"
#include "words/tabs/learning_tab.h"
#include "words/tabs/practice_tab.h"
#include "words/tabs/quiz_tab.h"
#include "words/tabs/walk_tab.h"
#include "words/walk/step_walk.h"
#include "words/walk/walk_screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class WebTab : public LearningTab {
public:
    // A button's or the play timer's request, by its name in the view; a
    // number where it has one (the timeline's step).
    virtual void ask(std::u16string_view name, double number) = 0;
    // Enter in the tab's box, or the button that takes the box's text.
    virtual void enterText(std::u16string_view) {}
};

class WebWalk final : public WalkTab<WebTab> {
public:
    explicit WebWalk(LearningFrame &owner) : frame(owner) {}

    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    // "previous", "play" (or pause, while playing), "beat", "step" to
    // that number, "copyPicture" (复制图片), or how the copy of the step's
    // picture went: "copiedPicture" or "copyRefused".
    void ask(std::u16string_view name, double number) override;

private:
    void followMove(bool moved) override;
    // The step shown sent to the view as a picture to put on the clipboard;
    // the view asks again with how it went.
    void copyPicture() override;
    // The step's screen with the copy said under its note, or why it failed.
    void sayCopy(std::optional<CopyFailure> failure);
    // The walk through the text at its first step, as the view is sent it.
    std::string opened(std::u16string_view text);
    // The screen at the cursor's step (none where the walk is closed), the
    // focus handed on from the control of the page's that held it.
    WalkScreen screenAt(const WalkStep *step) const;

    LearningFrame &frame;
    std::optional<StepWalk> walk;
    bool open = false;
};

class WebPractice final : public PracticeTab<WebTab> {
public:
    WebPractice(LearningFrame &owner, std::uint32_t seed) : PracticeTab(owner, seed) {}

    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    // An action's button by its key's name ("output", "push", …,
    // "newProblem", "textbook", "program", "readBack").
    void ask(std::u16string_view name, double number) override;
    void enterText(std::u16string_view typed) override { enterResult(typed); }

private:
    void show(const PracticeShown &shown) override;
    void focusResult() override;
    // What the view is sent: the shown state with its screen after the
    // event.
    std::string_view answer(const PracticeShown &shown, PracticeEvent event) const;
};

class WebQuiz final : public QuizTab<WebTab> {
public:
    WebQuiz(LearningFrame &owner, std::uint32_t seed) : QuizTab(owner, seed) {}

    // A class's link: the next time the quiz opens, the set of that number,
    // chosen as the box 题组 chooses it (0: none).
    void linkSet(std::uint32_t set) { linked = set; }

    void enter(std::u16string_view text) override;
    void leave() override;
    void keptOpen() override;
    // An option's button ("option1" to "option4"), "next", "copySheet", or
    // the copy's outcome said in the note ("copiedResult", "copiedSheet",
    // "copiedLink", "copyRefused").
    void ask(std::u16string_view name, double number) override;
    void enterText(std::u16string_view typed) override { chooseSet(typed); }

private:
    void present() override;
    void paint(const QuizScreen &screen) override;
    void say(std::u16string_view announcement) override;
    std::optional<QuizScreenControl> focusedControl() const override;
    // The sheet sent to the view, which copies it while the key's or the
    // click's user activation lasts and hands back the copy's outcome.
    void copySheet() override;

    std::uint32_t linked = 0;
};
