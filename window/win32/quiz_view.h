#pragma once

// The learning window's quiz: the question over both columns, the four
// options under it, the grade under them. Each key and button goes to
// QuizSession, and what it answers is drawn and said. A question on a
// made-up problem has Form1 convert it first, as 换一题 does; Z opens the
// walk on the question's text where the chosen mistake shows.

#include "window/quiz/quiz_session.h"
#include "window/win32/announcer.h"
#include "window/win32/placed_tab.h"
#include "window/win32/quiz_controls.h"

#include <windows.h>

#include <vector>

struct StepStage;

class QuizView : public PlacedTab {
public:
    QuizView(HWND window, HINSTANCE instance, StepStage &stage, const Announcer &announcer, LearningFrame &frame);

    const QuizSession &session() const { return quiz; }
    // The options, 下一题 and 复制成绩, in the window's tab order.
    std::vector<HWND> controlsInOrder() const;

    bool opensBy(char16_t key) const override;
    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    // → goes on to the next question; the walk's other moves do nothing
    // here.
    void move(WalkMove how) override;
    bool keyPressed(char16_t key, bool control) override;
    bool command(int id) override;
    void layOut(const Placement &placement) override;

private:
    void route(QuizKey key);
    void show(const QuizShown &shown);
    void copyResult();

    HWND window;
    StepStage &stage;
    const Announcer &announcer;
    LearningFrame &frame;
    QuizControls controls;
    QuizSession quiz;
};
