#pragma once

// The learning window's quiz: the question over both columns, the four
// options under it, the grade under them. Each key and button goes to
// QuizSession, and what it answers is drawn and said. A question on a
// made-up problem has Form1 convert it first, as 换一题 does; Z opens the
// walk on the question's text where the chosen mistake shows.

#include "words/tabs/quiz_tab.h"
#include "window/win32/announcer.h"
#include "window/win32/patient_copy.h"
#include "window/win32/placed_tab.h"
#include "window/win32/quiz_controls.h"

#include <windows.h>

#include <string_view>
#include <vector>

struct StepStage;

class QuizView : public QuizTab<PlacedTab> {
public:
    QuizView(HWND window, HINSTANCE instance, StepStage &stage, const Announcer &announcer, LearningFrame &frame);

    // The box 题组, the options, 下一题, 复制成绩 and 复制试卷, in the
    // window's tab order.
    std::vector<HWND> controlsInOrder() const;

    void leave() override;
    bool command(int id) override;
    bool drawItem(const DRAWITEMSTRUCT &item) override { return controls.draw(item); }
    bool timer(UINT_PTR id) override { return copying.timer(id); }
    void layOut(const Placement &placement) override;
    std::vector<HWND> textBoxes() const override { return {controls.setBox}; }
    void entered(HWND box) override;

private:
    void present() override;
    void paint(const QuizScreen &screen) override;
    void say(std::u16string_view announcement) override;
    void copySheet() override;
    std::optional<QuizScreenControl> focusedControl() const override { return controls.focused(); }
    void copyFailed(ClipboardPut put);

    // The learning window's timers: the walk's play timer is 1.
    static constexpr UINT_PTR copyRetryTimer = 2;

    HWND window;
    StepStage &stage;
    const Announcer &announcer;
    QuizControls controls;
    PatientCopy copying;
    // What the copy under way says once made: 成绩已复制 or 试卷已复制.
    std::u16string_view copiedSaying;
};
