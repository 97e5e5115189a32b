#pragma once

// The learning window's quiz: the question over both columns, the four
// options under it, the grade under them. Each key and button goes to
// QuizSession, and what it answers is drawn and said. A question on a
// made-up problem has Form1 convert it first, as 换一题 does; Z opens the
// walk on the question's text where the chosen mistake shows.

#include "words/tabs/quiz_tab.h"
#include "window/win32/announcer.h"
#include "window/win32/placed_tab.h"
#include "window/win32/quiz_controls.h"

#include <windows.h>

#include <vector>

struct StepStage;

class QuizView : public QuizTab<PlacedTab> {
public:
    QuizView(HWND window, HINSTANCE instance, StepStage &stage, const Announcer &announcer, LearningFrame &frame);

    // The box 题组, the options, 下一题 and 复制成绩, in the window's tab
    // order.
    std::vector<HWND> controlsInOrder() const;

    void leave() override;
    bool command(int id) override;
    bool drawItem(const DRAWITEMSTRUCT &item) override { return controls.draw(item); }
    void layOut(const Placement &placement) override;
    std::vector<HWND> textBoxes() const override { return {controls.setBox}; }
    void entered(HWND box) override;

private:
    void present() override;
    void show(const QuizShown &shown) override;
    void focusSetBox() override;
    void chosen(const QuizShown &shown) override;
    void copyResult();

    HWND window;
    StepStage &stage;
    const Announcer &announcer;
    QuizControls controls;
};
