#pragma once

// The learning window's practice: the learner converts the text by hand,
// each step graded at 下一步, or reads its form back, each step graded as
// it is taken. The learner's column stands in this program's column's
// place and the actions in the textbook's; each key and button goes to
// PracticeSession, and what it answers is drawn on the step stage and
// said. The box 结果 keeps the keys it types with; Enter in it grades.

#include "words/tabs/practice_tab.h"
#include "window/win32/announcer.h"
#include "window/win32/placed_tab.h"
#include "window/win32/practice_controls.h"

#include <windows.h>

#include <vector>

struct StepStage;

class PracticeView : public PracticeTab<PlacedTab> {
public:
    PracticeView(HWND window, HINSTANCE instance, StepStage &stage, const Announcer &announcer, LearningFrame &frame);

    // The choices' group and the actions (the conversion's, then reading back's),
    // which stand above the walk's moves in the window's tab order, and
    // 换一题, which comes after them.
    std::vector<HWND> choicesAndActions() const;
    HWND newProblem() const { return controls.newProblem; }

    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    bool command(int id) override;
    void layOut(const Placement &placement) override;
    std::vector<HWND> textBoxes() const override { return {controls.result}; }
    void entered(HWND box) override;

private:
    void show(const PracticeShown &shown) override;
    void focusResult() override;

    StepStage &stage;
    const Announcer &announcer;
    PracticeControls controls;
};
