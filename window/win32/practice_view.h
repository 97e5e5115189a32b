#pragma once

// The learning window's practice: the learner converts the text by hand.
// The learner's column stands in this program's column's place and the
// actions in the textbook's; each key and button goes to PracticeSession,
// each step graded at 下一步, and what it answers is drawn on the step
// stage and said.

#include "window/practice/practice_tab.h"
#include "window/win32/announcer.h"
#include "window/win32/placed_tab.h"
#include "window/win32/practice_controls.h"

#include <windows.h>

#include <vector>

struct StepStage;

class PracticeView : public PracticeTab<PlacedTab> {
public:
    PracticeView(HWND window, HINSTANCE instance, StepStage &stage, const Announcer &announcer, LearningFrame &frame);

    // The method's choices and the actions, which stand above the walk's
    // moves in the window's tab order, and 换一题, which comes after them.
    std::vector<HWND> choicesAndActions() const;
    HWND newProblem() const { return controls.newProblem; }

    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    bool command(int id) override;
    void layOut(const Placement &placement) override;

private:
    void show(const PracticeShown &shown) override;

    StepStage &stage;
    const Announcer &announcer;
    PracticeControls controls;
};
